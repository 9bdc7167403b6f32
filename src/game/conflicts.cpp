// Military strength, the conflicts at the end of each age, and the change of age.
#include <algorithm>

#include "game/game.h"

namespace karvelon {

// Adds up the shields of the cards in the player's row, up to its end mark, and then those of the
// wonder stages built.
int Game::get_shields(int player) const {
    const auto p = static_cast<std::size_t>(player);
    const ConstList row(s_.picks[p]);
    int shields = 0;
    for (const CardId c : row.first(static_cast<std::size_t>(list_length(row)))) {
        shields += cat_.card_shields[static_cast<std::size_t>(c)];
    }
    const WonderId w = s_.player_wonder[p];
    const int stages = s_.wonder_stages_built[p];
    // The branches give totals, not increments: side B is worth 1 after one stage and 2 from the
    // second on, not 3. Side A gives nothing before its second stage.
    if (w == kRhodesA && stages >= 2) {
        shields += 2;
    } else if (w == kRhodesB && stages >= 2) {
        shields += 2;
    } else if (w == kRhodesB && stages == 1) {
        shields += 1;
    }
    return shields;
}

// Each finished age owns two slots, one per neighbour: in age 3, ages 1 and 2 are counted, which
// are slots 0 to 3. Defeats are stored as -1, so the sum can be negative.
int Game::count_military_tokens(int player) const {
    const auto& tokens = s_.military_tokens[static_cast<std::size_t>(player)];
    // Only three ages are ever fought; an age beyond them has no slots to read.
    const int ages_fought = std::min(s_.current_age - 1, kLastAge);
    int points = 0;
    for (int k = 0; k < ages_fought; ++k) {
        points +=
            tokens[static_cast<std::size_t>(2 * k)] + tokens[static_cast<std::size_t>(2 * k + 1)];
    }
    return points;
}

void Game::next_age() {
    s_.free_build_used = 0;
    const int a = s_.current_age;
    // Only ages 1 to 3 have conflict slots and points.
    if (a >= 1 && a <= kLastAge) {
        const auto win = s_.military_points[static_cast<std::size_t>(a)];
        const auto against_next = static_cast<std::size_t>(2 * a - 2);
        const auto against_previous = static_cast<std::size_t>(2 * a - 1);
        // Each player fights only the next one, and both results are written at once: in age 2 the
        // player's own goes to slot 2 and the neighbour's to slot 3. A victory is worth the age's
        // points, a defeat -1 in any age, a tie 0 to both.
        for (int i = 0; i < s_.num_players; ++i) {
            const int b = s_.next_player(i);
            auto& own = s_.military_tokens[static_cast<std::size_t>(i)][against_next];
            auto& theirs = s_.military_tokens[static_cast<std::size_t>(b)][against_previous];
            const int shields = get_shields(i);
            const int other = get_shields(b);
            const std::string& name = s_.player_name[static_cast<std::size_t>(i)];
            const std::string& other_name = s_.player_name[static_cast<std::size_t>(b)];
            if (shields > other) {
                log(name, " beats ", other_name, " in conflict.");
                own = win;
                theirs = -1;
            } else if (shields < other) {
                log(name, " loses to ", other_name, " in conflict.");
                own = -1;
                theirs = win;
            } else {
                own = 0;
                theirs = 0;
            }
        }
    }
    // count_military_tokens reads only ages below current_age, so the tokens just written start to
    // count here, before end_game adds up the scores.
    ++s_.current_age;
    if (s_.current_age == kLastAge + 1) {
        // The screen and packs are brought up to date first, since end_game asks its question and
        // may start a new game.
        refresh_screen();
        show_packs();
        end_game();
    }
}

}  // namespace karvelon
