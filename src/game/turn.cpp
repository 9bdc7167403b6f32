// The turn: the human's click, every player's move, the wonder abilities between turns, the end
// of the age or the passing of the packs, then the save and the opponents' next choice.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "game/game.h"
#include "game/soundness.h"

namespace karvelon {

namespace {

#ifdef NDEBUG
struct SoundAfterTurn {
    explicit SoundAfterTurn(const Game&) {}
};
#else
// Debug builds hold every turn to the soundness check: a turn that starts from a position a game
// reaches must leave one. A position made by hand, as in a test, is not judged.
class SoundAfterTurn {
  public:
    explicit SoundAfterTurn(const Game& game)
        : game_(game), was_sound_(position_fault(game.state(), game.catalogue()).empty()) {}
    SoundAfterTurn(const SoundAfterTurn&) = delete;
    SoundAfterTurn& operator=(const SoundAfterTurn&) = delete;
    ~SoundAfterTurn() {
        if (!was_sound_ || game_.ended() || std::uncaught_exceptions() > 0) {
            return;
        }
        const std::string fault = position_fault(game_.state(), game_.catalogue());
        if (!fault.empty()) {
            std::fprintf(stderr, "A turn left a position that no game reaches: %s\n",
                         fault.c_str());
            std::abort();
        }
    }

  private:
    const Game& game_;
    bool was_sound_;
};
#endif

}  // namespace

void Game::imgDraft_click(int index) {
    if (ended_) {
        return;
    }
    [[maybe_unused]] const SoundAfterTurn sound(*this);
    // A slot that holds no card is not a move: the click does nothing at all.
    if (index != -1 && (index < 0 || index >= row_length(s_.packs, s_.human_pack))) {
        return;
    }

    if (index == -1) {
        s_.selection[0] = kNoMove;
    } else {
        switch (table_.chosen_action()) {
            case Action::kBuild:
                s_.selection[0] = static_cast<std::int16_t>(index);
                if (get_payment_solutions(click_solutions_, 0, -1,
                                          s_.packs[static_cast<std::size_t>(s_.human_pack)]
                                                  [static_cast<std::size_t>(index)]) == 0) {
                    return;
                }
                break;
            case Action::kDiscard:
                s_.selection[0] = static_cast<std::int16_t>(index + kDiscardCode);
                break;
            case Action::kBuildWonder:
                s_.selection[0] = static_cast<std::int16_t>(index + kWonderCode);
                if (get_payment_solutions(click_solutions_, 0, s_.wonder_stages_built[0],
                                          s_.player_wonder[0]) == 0) {
                    return;
                }
                break;
        }
    }
    // Only a move that is played gives up the free build being chosen: a refused click leaves
    // the discard-pile window open.
    if (s_.phase == kPhaseFreeBuild) {
        table_.hide_discard_pile();
        s_.phase = kPhaseNormal;
    }

    s_.halik = -1;
    const int held = s_.delayed_halik >= 0 ? s_.delayed_halik : -1;
    s_.delayed_halik = -1;
    for (int p = 0; p < s_.num_players; ++p) {
        play_selection(p);
    }
    if (held >= 0) {
        s_.halik = static_cast<std::int16_t>(held);
    }

    const int r = get_babylon_pack();
    if (r >= 0) {
        // A free build earned now waits until the seventh card has been played.
        s_.delayed_halik = s_.halik;
        const bool human_plays = r == s_.human_pack;
        // Before a computer's seventh card the human has nothing to decide, so that position is
        // not saved: the one-turn undo must land where the human can click.
        if (human_plays) {
            save_game();
        }
        make_ai_selections();
        refresh_screen();
        show_packs();
        if (!human_plays) {
            imgDraft_click(-1);
        }
        return;
    }

    if (s_.halik == 0) {
        open_free_build();
    } else if (s_.halik > 0) {
        const int h = s_.halik;
        const int n = list_length(s_.discards);
        for (int i = 0; i < n; ++i) {
            const CardId c = s_.discards[static_cast<std::size_t>(i)];
            if (is_duplicate(h, c) == 0) {
                add_card_to_picks(h, c);
                log(s_.player_name[static_cast<std::size_t>(h)], " builds ",
                    cat_.card_name[static_cast<std::size_t>(c)]);
                remove_at(s_.discards, i);
                refresh_screen();
                update_discard_counts();
                break;
            }
        }
    }

    if (row_length(s_.packs, 0) == 0) {
        if (s_.halik != 0) {
            next_age();
            if (ended_) {
                return;
            }
            deal_cards();
        }
    } else {
        s_.human_pack = static_cast<std::int16_t>((s_.human_pack + 1) % s_.num_players);
    }

    save_game();
    make_ai_selections();
    refresh_screen();
    // Also while the human chooses a free build: the strip shows the pack now held, so that a
    // click on it plays the card it shows.
    show_packs();
}

int Game::get_babylon_pack() const {
    if (row_length(s_.packs, 0) + row_length(s_.packs, 1) > 1) {
        return -1;
    }
    int found = -1;
    for (int k = 0; k < s_.num_players; ++k) {
        if (row_length(s_.packs, k) == 1) {
            found = k;
        }
    }
    return found;
}

void Game::open_free_build() {
    s_.phase = kPhaseFreeBuild;
    table_.open_discard_pile(kFreeBuildCaption);
}

// Ends the age that the turn left open for the human's free build; false once the program ends.
bool Game::end_age_after_free_build() {
    if (s_.packs[0][0] != kEnd) {
        return true;
    }
    next_age();
    if (ended_) {
        return false;
    }
    deal_cards();
    make_ai_selections();
    return true;
}

void Game::take_free_build(int position) {
    if (ended_ || s_.phase != kPhaseFreeBuild || position < 0 ||
        position >= list_length(s_.discards)) {
        return;
    }
    [[maybe_unused]] const SoundAfterTurn sound(*this);
    const CardId c = s_.discards[static_cast<std::size_t>(position)];
    if (is_duplicate(0, c) != 0) {
        return;
    }
    // The choice is made: the window goes now, before the end of the age can bring up a message
    // or the final scores beside it.
    table_.hide_discard_pile();
    log(s_.player_name[0], " builds ", cat_.card_name[static_cast<std::size_t>(c)]);
    add_card_to_picks(0, c);
    remove_at(s_.discards, position);
    update_discard_counts();
    if (!end_age_after_free_build()) {
        return;
    }
    show_packs();
    refresh_screen();
    s_.phase = kPhaseNormal;
}

void Game::give_up_free_build() {
    if (ended_ || s_.phase != kPhaseFreeBuild) {
        return;
    }
    [[maybe_unused]] const SoundAfterTurn sound(*this);
    s_.phase = kPhaseNormal;
    const bool age_over = s_.packs[0][0] == kEnd;
    if (!end_age_after_free_build()) {
        return;
    }
    show_packs();
    if (age_over) {
        refresh_screen();
    }
}

}  // namespace karvelon
