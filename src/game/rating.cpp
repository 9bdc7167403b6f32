// The rating of a player's position that the computer opponents compare: the score as it stands,
// and what the score does not show yet.
#include "game/game.h"

namespace karvelon {

// Starts from the current score and adds estimates for military standing, chains, reachable
// resources and wonder abilities. The weights are fixed heuristics in points, so results serve for
// comparing positions, not for predicting a final score.
double Game::evaluate_position(int player) {
    const auto p = static_cast<std::size_t>(player);
    const int q1 = s_.next_player(player);
    const int q2 = s_.previous_player(player);

    double r = get_total_score(player);

    const int shields = get_shields(player);
    // Each neighbour is judged apart: 3 shields against 2 and 5 gain the age's points once and
    // lose 1; a tie changes nothing.
    for (const int q : {q1, q2}) {
        const int theirs = get_shields(q);
        if (shields > theirs) {
            r += s_.military_points[static_cast<std::size_t>(s_.current_age)];
        } else if (shields < theirs) {
            r -= 1.0;
        }
    }

    for (const CardId x : s_.picks[p]) {
        if (x == kEnd) {
            break;
        }
        const auto c = static_cast<std::size_t>(x);
        if (cat_.card_age[c] == s_.current_age) {
            if (!cat_.card_chain[c][1].empty()) {
                r += 1.0;
            }
            if (!cat_.card_chain[c][2].empty()) {
                r += 1.0;
            }
        }
    }

    // Each alternative of a choice card counts in full: the rating values reach, not exact supply.
    std::array<int, kNumResources> count{};
    // Neighbours' units weigh as much as the player's own, with no regard to price.
    for (const int owner : {player, q2, q1}) {
        for (const CardId x : s_.picks[static_cast<std::size_t>(owner)]) {
            if (x == kEnd) {
                break;
            }
            const ResourceRow& production = cat_.card_production[static_cast<std::size_t>(x)];
            for (int k = 0; k < kNumResources; ++k) {
                count[static_cast<std::size_t>(k)] += production[static_cast<std::size_t>(k)];
            }
        }
    }

    const WonderId w = s_.player_wonder[p];
    const int stages = s_.wonder_stages_built[p];
    // The same stage conditions give the payment search its extra supply row, which yields one
    // unit per build; here every alternative is counted.
    if ((w == kLighthouseA && stages >= 2) || (w == kLighthouseB && stages >= 1)) {
        for (int k = kWood; k <= kOre; ++k) {
            ++count[static_cast<std::size_t>(k)];
        }
    }
    if (w == kLighthouseB && stages >= 2) {
        for (int k = kCloth; k <= kPapyrus; ++k) {
            ++count[static_cast<std::size_t>(k)];
        }
    }

    // Further units are worth less: 2 points for the first, 1.5 for the second, 1 for the third,
    // then nothing. Counts of 4, 2, 1 and 0 add 10.
    for (int k = kWood; k <= kOre; ++k) {
        const int units = count[static_cast<std::size_t>(k)];
        if (units >= 3) {
            r += 4.5;
        } else if (units == 2) {
            r += 3.5;
        } else if (units == 1) {
            r += 2.0;
        }
    }
    for (int k = kCloth; k <= kPapyrus; ++k) {
        if (count[static_cast<std::size_t>(k)] > 0) {
            r += 2.0;
        }
    }

    // The test is for exactly two stages, so this bonus disappears once a third is built.
    if (w == kHalicarnassusA && stages == 2) {
        r += 5.0;
    }
    if (w == kHalicarnassusB) {
        r += 5.0;
    }
    if (w == kBabylonB && stages >= 2) {
        r += 5.0;
    }
    if (w == kOlympiaA && stages >= 2) {
        r += 5.0;
    }
    // From this stage the payment search charges 1 instead of 2 for both neighbours' raw
    // materials, a saving the unit counts above cannot show.
    if (w == kOlympiaB && stages >= 1) {
        r += 2.0;
    }
    return r;
}

}  // namespace karvelon
