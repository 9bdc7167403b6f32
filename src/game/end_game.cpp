// The end of a game: the winners, the score message and the question of a new game.
#include <cmath>

#include "game/game.h"

namespace karvelon {

void Game::end_game() {
    s_.phase = kPhaseEnd;

    std::array<int, kMaxPlayers> winners{};
    int num_winners = 0;
    double best = 0;
    int best_coins = 0;
    std::string lines;
    for (int p = 0; p < s_.num_players; ++p) {
        const auto i = static_cast<std::size_t>(p);
        const double total = get_total_score(p);
        const int c = s_.coins[i];
        // With no winner yet the first player takes the lead, so that the list is never empty,
        // even should every total fall below 0; otherwise the lead starts at 0 points and 0 coins.
        if (num_winners == 0 || total > best || (total == best && c > best_coins)) {
            winners[0] = p;
            num_winners = 1;
            best = total;
            best_coins = c;
        } else if (total == best && c == best_coins) {
            winners[static_cast<std::size_t>(num_winners++)] = p;
        }

        const int civilian = get_civilian_score(p);
        const double science = get_science_score(p);
        const int military = get_military_score(p);
        const int commerce = get_commerce_score(p);
        const int guild = get_guild_score(p);
        const int wonder = get_wonder_score(p);
        const auto coin_points = static_cast<int>(std::floor(c / 3.0));
        lines += concat(s_.player_name[i], "'s Score: ", whole_number(total), " (",
                        "Blue: ", civilian, ", ", "Green: ", whole_number(science), ", ",
                        "Red: ", military, ", ", "Yellow: ", commerce, ", ", "Purple: ", guild,
                        ", ", "Wonder: ", wonder, ", ", "Coins: ", coin_points, ")", '\r');
    }
    lines += concat('\r', "Play Again?");

    std::string message;
    if (num_winners == 1) {
        message = concat(s_.player_name[static_cast<std::size_t>(winners[0])], " wins with ",
                         whole_number(best), " points.", '\r', '\r');
    } else {
        message = s_.player_name[static_cast<std::size_t>(winners[0])];
        for (int k = num_winners - 1; k >= 1; --k) {
            message += concat(
                " and ",
                s_.player_name[static_cast<std::size_t>(winners[static_cast<std::size_t>(k)])]);
        }
        message += concat(" win with ", whole_number(best), " points.", '\r');
    }
    message += lines;

    if (table_.ask_yes_no(message)) {
        new_game();
    } else {
        end_program();
    }
}

}  // namespace karvelon
