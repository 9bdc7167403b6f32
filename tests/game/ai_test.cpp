// The computer opponents' choice: trials on the live game, their comparison, and the card given
// up.
#include <gtest/gtest.h>

#include <vector>

#include "game/position.h"

namespace karvelon {
namespace {

// Three players on the Pyramids (A) in age 1. Player 1 has built all three stages (15 points)
// and has no coins: with Stone counted three times it rates 19.5, and a trial must round above
// 20.5 to win. Player 1 holds pack 1 and player 2 pack 2, which stays empty unless a case
// fills it.
struct Case {
    const char* name;
    void (*setup)(Position& pos);
    std::int16_t choice1;
    std::int16_t choice2;
};

const Case kCases[] = {
    {"the best build wins",
     [](Position& pos) {
         pos.pack(1, {"Stone Pit", "Lumber Yard"});
     },  // 19.5 and 21.5
     1, kNoMove},
    {"a trial of 20.5 rounds to 20 and does not beat 20.5",
     [](Position& pos) { pos.pack(1, {"East Trading Post"}); }, 10, kNoMove},
    {"a later trial must beat the rounded rating of the winner",
     [](Position& pos) {
         pos.pack(1, {"Lumber Yard", "Altar"});
     },  // 21.5 gives 22, 22.5 gives 22
     0, kNoMove},
    {"a trial equal to the present rating + 1 does not win",
     [](Position& pos) {
         // Ore twice: 19.5 + 3.5 = 23; the chain of the trading post gives exactly 24.
         pos.build(1, {"Foundry"}).pack(1, {"East Trading Post"});
     },
     10, kNoMove},
    {"a trial above the present rating + 1 wins",
     [](Position& pos) {
         pos.build(1, {"Foundry"}).pack(1, {"East Trading Post", "Pawnshop"});
     },
     1, kNoMove},
    {"nothing to build: the discard takes the card the human gains most from",
     [](Position& pos) {
         // Player 1 has no coins and no Clay; the human can pay for both Brown cards, and the
         // Tree Farm gives it Wood and Clay.
         pos.pack(1, {"Guard Tower", "Excavation", "Tree Farm"});
     },
     12, kNoMove},
    {"the start is not rounded: a trial of 22 beats 21.5",
     [](Position& pos) {
         // The trading post's chain lifts the present rating to 20.5; the Lumber Yard to 22.5.
         pos.build(1, {"East Trading Post"}).pack(1, {"Lumber Yard"});
     },
     0, kNoMove},
    {"of two cards the human gains alike from, the first is given up",
     [](Position& pos) {
         // Player 1 owns both names already; either would give the human 2 points.
         pos.build(1, {"Altar", "Theater"}).pack(1, {"Altar", "Theater"});
     },
     10, kNoMove},
    {"the human can build none either: slot 0 is given up",
     [](Position& pos) {
         pos.coins(0, 0).pack(1, {"Guard Tower", "Excavation", "Tree Farm"});
     },
     10, kNoMove},
    {"a wonder stage wins and gives up the card the human could build",
     [](Position& pos) {
         // No stage built yet, 4.5: two Stone of its own pay the first stage (3 points). Player
         // 1 cannot buy the human's Ore for the Barracks; the human can build it.
         pos.wonder(1, 12, 0).build(1, {"Stone Pit"}).build(0, {"Ore Vein"});
         pos.pack(1, {"Guard Tower", "Stockade", "Barracks"});
     },
     22, kNoMove},
    {"an empty pack gets no move, even after a stage trial",
     [](Position& pos) {
         pos.build(2, {"Stone Pit"}).pack(1, {"Lumber Yard"});  // player 2 can pay a stage
     },
     0, kNoMove},
    {"every opponent chooses on its own pack",
     [](Position& pos) {
         pos.pack(1, {"Stockade", "Lumber Yard"}).pack(2, {"Clay Pool", "Guard Tower"});
     },
     1, 0},
};

TEST(Ai, ChoosesByRoundedRating) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Position pos(3);
        pos.wonder(1, 12, 3).coins(1, 0);
        c.setup(pos);
        pos.s.selection[0] = 4;
        const GameState before = image_items(pos.s);
        pos.game.make_ai_selections();
        EXPECT_EQ(pos.s.selection[1], c.choice1);
        EXPECT_EQ(pos.s.selection[2], c.choice2);
        EXPECT_EQ(pos.s.selection[0], 4);
        EXPECT_EQ(pos.s.ai_mode, 0);
        EXPECT_EQ(pos.s.halik, -1);
        EXPECT_TRUE(image_items(pos.s) == before);
        EXPECT_TRUE(pos.table.log.empty());
        EXPECT_TRUE(pos.table.discard_label.empty());
    }
}

TEST(Ai, TrialsLeaveTheGameAsItWas) {
    // The first turn of a game of seven: six opponents, each with seven cards to try.
    Position pos(7);
    pos.table.settings_given.num_players = "7";
    pos.game.new_game();
    pos.game.append("Human builds Altar");
    const GameState before = pos.s;
    const HeadlessTable table = pos.table;

    // The same trials as new_game's own call: they leave the same traces behind the lists' end
    // marks and choose the same moves.
    pos.game.make_ai_selections();
    GameState after = pos.s;
    after.solution_count = before.solution_count;
    EXPECT_TRUE(after == before);
    EXPECT_EQ(pos.table.log, table.log);
    EXPECT_EQ(pos.table.discard_label, table.discard_label);
    EXPECT_EQ(pos.table.messages, table.messages);
    for (int i = 1; i < 7; ++i) {
        EXPECT_NE(pos.s.selection[static_cast<std::size_t>(i)], kNoMove) << "player " << i;
    }
}

TEST(Ai, TrialOfAFreeBuildStageLeavesTheHumansFreeBuildPending) {
    // Halicarnassus (B) paid with two Ore of its own: its trial sets halik to 1.
    Position pos(3);
    pos.wonder(1, 11).build(1, {"Foundry"}).pack(1, {"Stockade"});
    pos.s.halik = 0;
    pos.game.make_ai_selections();
    EXPECT_EQ(pos.s.halik, 0);
    EXPECT_EQ(pos.s.selection[1], kWonderCode);
}

TEST(Ai, NestedCallDoesNothing) {
    Position pos(3);
    pos.pack(1, {"Lumber Yard"}).pack(2, {"Clay Pool"});
    pos.s.ai_mode = 1;
    pos.s.selection = {7, 8, 9, 10, 11, 12, 13, 14};
    const GameState before = pos.s;
    pos.game.make_ai_selections();
    EXPECT_TRUE(pos.s == before);
}

}  // namespace
}  // namespace karvelon
