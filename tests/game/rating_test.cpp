// The position rating: the score and the gains the score does not show yet.
#include <gtest/gtest.h>

#include "game/position.h"

namespace karvelon {
namespace {

// Checks evaluate_position in two ways. The first test compares a whole rating, score included,
// for an opening position; the second walks a table of cases and compares only what the rating
// adds to get_total_score. Each case gets a fresh Position, its setup changes that position, and
// the rating is then taken for one chosen player.
TEST(Rating, StartOfGame) {
    // Ore board between Glass and Wood: 3 coins give 1 point, Wood 2, Ore 2, Glass 2.
    Position pos(3);
    pos.wonder(0, 0).wonder(1, 2).wonder(2, 8);
    EXPECT_DOUBLE_EQ(pos.game.evaluate_position(0), 7.0);
}

// What the rating adds to the score.
struct Case {
    const char* name;
    int players;
    int age;
    // A lambda without captures, run after the Position is built, so it states only what differs
    // from the common start.
    void (*setup)(Position& pos);
    int player;
    // Written as the sum of its parts. In the rows below a good within reach once gives 2.0, twice
    // 3.5, three times 4.5, and a fourth time nothing more; Ore twice and Stone once thus give
    // 5.5.
    double bonus;
};

// Every player starts on the Pyramids (A), so each counts Stone three times: 4.5.
const Case kCases[] = {
    {"Stone counted three times", 3, 1, [](Position&) {}, 0, 4.5},
    {"counted four times", 3, 1, [](Position& pos) { pos.build(0, {"Stone Pit"}); }, 0, 4.5},
    {"counted twice and once", 3, 1, [](Position& pos) { pos.wonder(1, 0).wonder(2, 1); }, 0,
     2.0 + 3.5},
    {"each alternative counts", 3, 1, [](Position& pos) { pos.build(0, {"Tree Farm"}); }, 0,
     4.5 + 2.0 + 2.0},
    {"a good counts once however often", 3, 1,
     [](Position& pos) {
         // Three cards, two of them the player's own and one a neighbour's, still add a single
         // 2.0.
         pos.build_ids(0, {24, 25}).build_ids(1, {24});
     },
     0, 4.5 + 2.0},
    {"neighbours' goods count", 3, 1, [](Position& pos) { pos.build(2, {"Press"}); }, 0, 4.5 + 2.0},

    {"weaker than both", 3, 1,
     [](Position& pos) { pos.build(1, {"Stockade"}).build(2, {"Stockade"}); }, 0, 4.5 - 2.0},
    {"stronger than both in age 3", 3, 3, [](Position& pos) { pos.build(0, {"Stockade"}); }, 0,
     4.5 + 10.0},
    {"stronger than the next, weaker than the previous in age 2", 3, 2,
     [](Position& pos) {
         // In a game of three, player 1 is next and player 2 previous: 3.0 for the win, 1.0 off
         // for the loss, 6.5 in all.
         pos.build(0, {"Stockade"}).build(2, {"Barracks", "Guard Tower"});
     },
     0, 4.5 + 3.0 - 1.0},
    {"as strong as both", 3, 1,
     [](Position& pos) {
         pos.build(0, {"Stockade"}).build(1, {"Barracks"}).build(2, {"Guard Tower"});
     },
     0, 4.5},

    {"both chains of the age", 3, 1, [](Position& pos) { pos.build(0, {"Workshop"}); }, 0,
     4.5 + 2.0},
    {"one chain of the age", 3, 1, [](Position& pos) { pos.build(0, {"Baths"}); }, 0, 4.5 + 1.0},
    {"chains of an earlier age", 3, 2,
     [](Position& pos) {
         // The two cases above give these cards 2.0 and 1.0 in age 1; in age 2 they add nothing.
         pos.build(0, {"Workshop", "Baths"});
     },
     0, 4.5},
    {"chains of the age in age 2", 3, 2,
     [](Position& pos) {
         // Workshop is of age 1 and adds nothing. The first 2.0 + 1.0 are for chains of the other
         // two cards, the last three 2.0 for the Forum's goods, as in the Forum cases below: 13.5
         // in all.
         pos.build(0, {"Workshop", "Library", "Forum"});
     },
     0, 4.5 + 2.0 + 1.0 + 2.0 + 2.0 + 2.0},

    {"Halicarnassus A, one stage", 3, 1, [](Position& pos) { pos.wonder(0, 10, 1); }, 0, 2.0 + 3.5},
    {"Halicarnassus A, two stages", 3, 1, [](Position& pos) { pos.wonder(0, 10, 2); }, 0,
     2.0 + 3.5 + 5.0},
    {"Halicarnassus A, three stages", 3, 1, [](Position& pos) { pos.wonder(0, 10, 3); }, 0,
     2.0 + 3.5},
    {"Halicarnassus B, no stage", 3, 1, [](Position& pos) { pos.wonder(0, 11, 0); }, 0,
     2.0 + 3.5 + 5.0},
    {"Babylon B, one stage", 3, 1, [](Position& pos) { pos.wonder(0, 7, 1); }, 0, 2.0 + 3.5},
    {"Babylon B, two stages", 3, 1, [](Position& pos) { pos.wonder(0, 7, 2); }, 0, 2.0 + 3.5 + 5.0},
    {"Olympia A, one stage", 3, 1, [](Position& pos) { pos.wonder(0, 8, 1); }, 0, 2.0 + 3.5},
    {"Olympia A, three stages", 3, 1, [](Position& pos) { pos.wonder(0, 8, 3); }, 0,
     2.0 + 3.5 + 5.0},
    {"Olympia B, no stage", 3, 1, [](Position& pos) { pos.wonder(0, 9, 0); }, 0, 2.0 + 3.5},
    {"Olympia B, one stage", 3, 1, [](Position& pos) { pos.wonder(0, 9, 1); }, 0, 2.0 + 3.5 + 2.0},
    {"Babylon A, two stages: no ability", 3, 1, [](Position& pos) { pos.wonder(0, 6, 2); }, 0,
     2.0 + 3.5},

    {"Lighthouse A, one stage", 3, 1, [](Position& pos) { pos.wonder(0, 2, 1); }, 0, 2.0 + 3.5},
    {"Lighthouse A, two stages: every raw material", 3, 1,
     [](Position& pos) { pos.wonder(0, 2, 2); }, 0, 2.0 + 4.5 + 3 * 2.0},
    {"Lighthouse A, three stages", 3, 1, [](Position& pos) { pos.wonder(0, 2, 3); }, 0,
     2.0 + 4.5 + 3 * 2.0},
    {"Lighthouse B, one stage: every raw material", 3, 1,
     [](Position& pos) { pos.wonder(0, 3, 1); }, 0, 2.0 + 4.5 + 3 * 2.0},
    {"Lighthouse B, two stages: every good too", 3, 1, [](Position& pos) { pos.wonder(0, 3, 2); },
     0, 4.5 + 3 * 2.0 + 3 * 2.0},

    // The Forum of player 1 in a game of five counts for its owner and both its neighbours.
    {"Forum of the next player", 5, 1, [](Position& pos) { pos.build(1, {"Forum"}); }, 0,
     4.5 + 6.0},
    {"own Forum", 5, 1, [](Position& pos) { pos.build(1, {"Forum"}); }, 1, 4.5 + 6.0},
    {"Forum of the previous player", 5, 1, [](Position& pos) { pos.build(1, {"Forum"}); }, 2,
     4.5 + 6.0},
    {"Forum two seats away", 5, 1, [](Position& pos) { pos.build(1, {"Forum"}); }, 3, 4.5},
};

TEST(Rating, AddsWhatTheScoreDoesNotShow) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Position pos(c.players, c.age);
        c.setup(pos);
        // A full copy of the state, to show that rating a position changes no field of it.
        const GameState before = pos.s;
        const double rating = pos.game.evaluate_position(c.player);
        EXPECT_TRUE(pos.s == before);
        // A setup can change the score as well; taking it away leaves the bonus alone. The score
        // is read after the rating, from the state just compared.
        EXPECT_DOUBLE_EQ(rating - pos.game.get_total_score(c.player), c.bonus);
    }
}

}  // namespace
}  // namespace karvelon
