// The headless games.
#include "game/autoplay.h"

namespace karvelon {

Autoplay::Autoplay(const Catalogue& catalogue, int players, std::uint64_t seed,
                   std::filesystem::path folder, HumanPolicy policy)
    : game_(catalogue, table_, Random::seeded(seed), std::move(folder)), policy_(policy) {
    table_.settings_given.num_players = std::to_string(players);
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
    if (game_.state().phase == kPhaseFreeBuild) {
        free_build();
    } else {
        click();
    }
    return !game_.ended();
}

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
    for (int i = 0; i < held && build_slot < 0; ++i) {
        if (game_.get_payment_solutions(solutions_, 0, -1, s.packs[s.human_pack][i]) > 0) {
            build_slot = i;
        }
    }
    const bool stage = game_.get_payment_solutions(solutions_, 0, s.wonder_stages_built[0],
                                                   s.player_wonder[0]) > 0;

    table_.payment = 0;
    table_.wonder_payment = 0;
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

void Autoplay::free_build() {
    const GameState& s = game_.state();
    const int pile = list_length(s.discards);
    for (int i = 0; i < pile; ++i) {
        if (game_.is_duplicate(0, s.discards[static_cast<std::size_t>(i)]) == 0) {
            game_.take_free_build(i);
            return;
        }
    }
    game_.give_up_free_build();
}

}  // namespace karvelon
