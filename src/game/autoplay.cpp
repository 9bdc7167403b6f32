// The headless games.
#include "game/autoplay.h"

namespace karvelon {

namespace {
// R and U go back in the game; a few of them are enough to try, and the game still ends.
constexpr int kMostReloads = 3;
}  // namespace

// The header declares table_ before game_, so the table exists when the game's constructor
// receives it. The seed feeds both the game's random numbers and events_, a separate generator, so
// picking events does not draw from the game's sequence.
Autoplay::Autoplay(const Catalogue& catalogue, int players, std::uint64_t seed,
                   std::filesystem::path folder, HumanPolicy policy)
    : game_(catalogue, table_, Random::seeded(seed), std::move(folder)),
      policy_(policy),
      events_(seed) {
    table_.settings_given.num_players = std::to_string(players);
    // Seeds in a row go through wonder types 0, 1 and 2: seed 7 gives 7 % 3 = 1.
    table_.settings_given.wonder_type = static_cast<int>(seed % 3);
    // At the final scores the game asks for another; the simulation stops there.
    table_.answer_yes = false;
}

void Autoplay::start() {
    game_.start();
}

bool Autoplay::step() {
    if (game_.ended()) {
        return false;
    }
    if (policy_ == HumanPolicy::kAnyEvent) {
        any_event();
    } else if (game_.state().phase == kPhaseFreeBuild) {
        free_build();
    } else {
        click();
    }
    return !game_.ended();
}

// The step that ends the game returns false, so after_step runs only while the game is still
// going.
void Autoplay::play_to_end(const std::function<void()>& after_step) {
    while (step()) {
        if (after_step) {
            after_step();
        }
    }
}

void Autoplay::click() {
    GameState& s = game_.state();
    const int held = row_length(s.packs, s.human_pack);
    int build_slot = -1;
    // Stops at the first slot with at least one way to pay; build_slot stays -1 when there is
    // none.
    for (int i = 0; i < held && build_slot < 0; ++i) {
        if (game_.get_payment_solutions(solutions_, 0, -1, s.packs[s.human_pack][i]) > 0) {
            build_slot = i;
        }
    }
    const bool stage = game_.get_payment_solutions(solutions_, 0, s.wonder_stages_built[0],
                                                   s.player_wonder[0]) > 0;

    table_.payment = 0;
    table_.wonder_payment = 0;
    // A stage uses up a card of the pack: the last one here, slot 0 in the fallback below.
    if (policy_ == HumanPolicy::kWonderFirst && stage) {
        table_.action = Action::kBuildWonder;
        game_.imgDraft_click(held - 1);
    } else if (build_slot >= 0) {
        table_.action = Action::kBuild;
        game_.imgDraft_click(build_slot);
    } else if (stage) {
        table_.action = Action::kBuildWonder;
        game_.imgDraft_click(0);
    } else {
        table_.action = Action::kDiscard;
        game_.imgDraft_click(0);
    }
}

// Takes the first card of the pile that is_duplicate does not reject, and returns at once, because
// s is the live state and the move may change the pile.
void Autoplay::free_build() {
    const GameState& s = game_.state();
    const int pile = list_length(s.discards);
    for (int i = 0; i < pile; ++i) {
        if (game_.is_duplicate(0, s.discards[static_cast<std::size_t>(i)]) == 0) {
            game_.take_free_build(i);
            return;
        }
    }
    // Reached with an empty pile or with duplicates only.
    game_.give_up_free_build();
}

// n must be above 0; the result runs from 0 to n - 1.
int Autoplay::below(int n) {
    return static_cast<int>(events_() % static_cast<std::uint64_t>(n));
}

// One roll of 0 to 99 picks the event. In the free-build phase 0 to 39 take a card and 40 to 49
// give up; in either phase 96 to 99 load a save while reloads remain. Every other roll is a click
// on the strip, even during a free build.
void Autoplay::any_event() {
    const GameState& s = game_.state();
    const int roll = below(100);
    if (s.phase == kPhaseFreeBuild && roll < 40) {
        // A card of the window, or a place just before or after the pile.
        game_.take_free_build(below(list_length(s.discards) + 2) - 1);
    } else if (s.phase == kPhaseFreeBuild && roll < 50) {
        game_.give_up_free_build();
    } else if (roll >= 96 && reloads_ < kMostReloads) {
        ++reloads_;
        game_.load_game(roll >= 98 ? kSaveFile : kPreviousSaveFile);
    } else {
        table_.action = static_cast<Action>(below(3));
        // Choice lists may have nothing chosen (-1) or be longer than the solutions.
        table_.payment = below(4) - 1;
        table_.wonder_payment = below(4) - 1;
        game_.imgDraft_click(below(kPackSlots));
    }
    if (!game_.ended()) {
        read_screen();
    }
}

// The answers are thrown away; the calls only exercise the reading code on the state the event
// left. Each payment query reuses solutions_, so show must finish with one card's solutions before
// the next query.
void Autoplay::read_screen() {
    const GameState& s = game_.state();
    const auto show = [&](int count) {
        if (count > 1) {
            sort_solutions(solutions_, count);
        }
        for (int i = 0; i < count; ++i) {
            game_.format_solution(solutions_[static_cast<std::size_t>(i)]);
        }
    };
    const auto& pack = s.packs[static_cast<std::size_t>(s.human_pack)];
    for (int i = 0; i < row_length(s.packs, s.human_pack); ++i) {
        show(game_.get_payment_solutions(solutions_, 0, -1, pack[static_cast<std::size_t>(i)]));
    }
    show(game_.get_payment_solutions(solutions_, 0, s.wonder_stages_built[0], s.player_wonder[0]));
    for (int p = 0; p < s.num_players; ++p) {
        game_.get_total_score(p);
        game_.count_military_tokens(p);
        game_.get_shields(p);
    }
}

}  // namespace karvelon
