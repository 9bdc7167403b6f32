// The computer opponents' choice of move: each possible build is tried on the live game, rated,
// and taken back from the snapshot in row 1 of the game-state image.
#include <cmath>
#include <limits>

#include "game/game.h"

namespace karvelon {

namespace {

constexpr int kSnapshotRow = 1;

// The nearest integer, halves to the even one, kept within 16 bits; independent of the rounding
// mode that anything else may have set.
std::int16_t rounded(double rating) {
    const double below = std::floor(rating);
    const double fraction = rating - below;
    double r = below + 1.0;
    if (fraction < 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) == 0.0)) {
        r = below;
    }
    constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(r < kLowest ? kLowest : (r > kHighest ? kHighest : r));
}

}  // namespace

void Game::make_ai_selections() {
    if (s_.ai_mode == 1) {
        return;
    }
    // Only the counts are read; the payments themselves are settled again by play_selection.
    Solutions solutions;
    std::array<std::int16_t, 11> ai_choice{};

    // Plays `code` for player i on the live game and rates the result; the game, and halik,
    // are put back whatever happens inside.
    const auto trial = [&](int i, std::int16_t code) {
        s_.ai_mode = 1;
        const std::int16_t halik = s_.halik;
        copy_game_state(kSnapshotRow);
        const auto put_back = [&] {
            restore_game_state(kSnapshotRow);
            s_.halik = halik;
            s_.ai_mode = 0;
        };
        std::int16_t v = 0;
        try {
            s_.selection[static_cast<std::size_t>(i)] = code;
            play_selection(i);
            v = rounded(evaluate_position(i));
        } catch (...) {
            put_back();
            throw;
        }
        put_back();
        return v;
    };

    for (int i = 1; i < s_.num_players; ++i) {
        const auto pi = static_cast<std::size_t>(i);
        const int pack = s_.pack_of(i);
        const auto& held = s_.packs[static_cast<std::size_t>(pack)];
        const int length = row_length(s_.packs, pack);

        std::int16_t best_code = kDiscardCode;
        double best = evaluate_position(i) + 1.0;
        for (int s = 0; s < length; ++s) {
            if (get_payment_solutions(solutions, i, -1, held[static_cast<std::size_t>(s)]) > 0) {
                const std::int16_t v = trial(i, static_cast<std::int16_t>(s));
                if (v > best) {
                    best = v;
                    best_code = static_cast<std::int16_t>(s);
                }
            }
        }
        const WonderId w = s_.player_wonder[pi];
        if (s_.wonder_stages_built[pi] < cat_.wonder_stages[static_cast<std::size_t>(w)] &&
            get_payment_solutions(solutions, i, s_.wonder_stages_built[pi], w) > 0) {
            const std::int16_t v = trial(i, kWonderCode);
            if (v > best) {
                best = v;
                best_code = kWonderCode;
            }
        }
        ai_choice[pi] = best_code;

        // The card given up is the one the human could build and would gain most from.
        if (ai_choice[pi] == kDiscardCode || ai_choice[pi] == kWonderCode) {
            int best_given = -1;
            int slot_given = 0;
            for (int s = 0; s < length; ++s) {
                const CardId x = held[static_cast<std::size_t>(s)];
                if (get_payment_solutions(solutions, 0, -1, x) > 0) {
                    add_to_row(s_.picks, 0, x);
                    const int v = rounded(evaluate_position(0));
                    remove_from_row(s_.picks, 0, row_length(s_.picks, 0) - 1);
                    if (v > best_given) {
                        best_given = v;
                        slot_given = s;
                    }
                }
            }
            ai_choice[pi] = static_cast<std::int16_t>(ai_choice[pi] + slot_given);
        }

        if (length == 0) {
            ai_choice[pi] = kNoMove;
        }
    }

    // Collected first: every trial wrote selection(i) for the move it played.
    for (int i = 1; i < s_.num_players; ++i) {
        s_.selection[static_cast<std::size_t>(i)] = ai_choice[static_cast<std::size_t>(i)];
    }
}

}  // namespace karvelon
