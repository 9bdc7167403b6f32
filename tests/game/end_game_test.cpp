// The end of a game: the winners, the score message and the answer to "Play Again?".
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "game/position.h"

namespace karvelon {
namespace {

// A wished final score and the coins behind it. The total already includes the coin points, one
// for each full three coins, so set_standings takes them off again before it fills in the rest.
struct Standing {
    int total;
    int coins;
};

// Every player on a bare board in the final position; its total comes from its coins and a
// conflict result of the third age.
void set_standings(Position& pos, const std::vector<Standing>& standings) {
    pos.s.current_age = 4;
    for (std::size_t p = 0; p < standings.size(); ++p) {
        pos.s.coins[p] = static_cast<std::int16_t>(standings[p].coins);
        // Slot 4 carries whatever the coins do not score. For {50, 7} the coins give 7 / 3 = 2
        // points, so the slot gets 48 and the sum is 50 again. A total below zero simply gives a
        // negative slot.
        pos.s.military_tokens[p][4] =
            static_cast<std::int16_t>(standings[p].total - standings[p].coins / 3);
    }
}

TEST(EndGameMessage, ScoresEveryPlayerByCategory) {
    Position pos(3, 4);
    // The seven coins score 2 points, and the two stages show up in two places: 3 points under
    // Wonder and a science symbol that lifts Green to 13.
    pos.wonder(0, 6, 2).coins(0, 7);
    pos.build(0, {"Palace", "Courthouse", "Workshop", "Apothecary", "Scriptorium", "Lighthouse",
                  "Tavern", "Vineyard", "Craftsmens Guild", "Workers Guild"});
    // Human's sum is 12 + 13 + 5 + 3 + 7 + 3 + 2 = 45. Purple depends on the neighbours' cards
    // built below: Glassworks, Loom and Press give 3 * 2 for the Craftsmens Guild, and Lumber Yard
    // gives 1 for the Workers Guild.
    pos.s.military_tokens[0][4] = 5;
    pos.build(1, {"Loom", "Glassworks", "Lumber Yard"});
    pos.s.military_tokens[1][4] = 39;
    pos.build(2, {"Press"}).coins(2, 2);
    pos.s.military_tokens[2][4] = 38;
    pos.table.answer_yes = false;
    pos.game.end_game();

    ASSERT_EQ(pos.table.questions.size(), 1u);
    EXPECT_EQ(pos.table.questions[0],
              "Human wins with 45 points.\r\r"
              "Human's Score: 45 (Blue: 12, Green: 13, Red: 5, Yellow: 3, Purple: 7, Wonder: 3, "
              "Coins: 2)\r"
              "AI1's Score: 40 (Blue: 0, Green: 0, Red: 39, Yellow: 0, Purple: 0, Wonder: 0, "
              "Coins: 1)\r"
              "AI2's Score: 38 (Blue: 0, Green: 0, Red: 38, Yellow: 0, Purple: 0, Wonder: 0, "
              "Coins: 0)\r"
              "\rPlay Again?");
}

// Equal totals are decided by the coins held, not by their points: 6 and 8 coins both score 2, yet
// 8 wins. Players equal in both share the win, and their announcement ends in one \r where a
// single winner's ends in two.
TEST(EndGameWinners, HighestTotalThenMostCoinsAndSharedWins) {
    struct Case {
        const char* what;
        std::vector<Standing> standings;
        std::string opening;  // the announcement and the start of the first score line
    };
    const Case cases[] = {
        {"more coins break a tie of totals",
         {{50, 4}, {50, 7}, {10, 0}},
         "AI1 wins with 50 points.\r\rHuman's Score: 50 ("},
        {"whichever comes first", {{50, 7}, {50, 4}, {10, 0}}, "Human wins with 50 points.\r\r"},
        {"the coins, not the coin points", {{50, 6}, {50, 8}, {0, 0}}, "AI1 wins with 50 points."},
        {"two share the win",
         {{50, 5}, {20, 0}, {50, 5}},
         "Human and AI2 win with 50 points.\rHuman's Score: 50 ("},
        {"three share, named first then from the last back",
         {{48, 3}, {48, 3}, {10, 0}, {48, 3}},
         "Human and AI3 and AI1 win with 48 points.\rHuman's Score: 48 ("},
        {"a tie overtaken", {{30, 3}, {30, 3}, {40, 0}}, "AI2 wins with 40 points.\r\r"},
        {"fewer coins share nothing",
         {{50, 9}, {50, 3}, {50, 9}, {49, 20}},
         "Human and AI2 win with 50 points.\r"},
        {"all at nothing", {{0, 0}, {0, 0}, {0, 0}}, "Human and AI2 and AI1 win with 0 points.\r"},
        {"coins over nothing", {{0, 0}, {0, 2}, {0, 1}}, "AI1 wins with 0 points.\r\r"},
    };
    for (const Case& c : cases) {
        Position pos(static_cast<int>(c.standings.size()), 4);
        set_standings(pos, c.standings);
        pos.table.answer_yes = false;
        pos.game.end_game();
        // A failed ASSERT leaves the whole test, so the index on the next line is never used on an
        // empty list.
        ASSERT_EQ(pos.table.questions.size(), 1u) << c.what;
        EXPECT_EQ(pos.table.questions[0].substr(0, c.opening.size()), c.opening) << c.what;
    }
}

// The search for the best total must not start from 0, or three negative totals would leave nobody
// to announce. Here -1 beats -2 and -3.
TEST(EndGameWinners, ThereIsAWinnerEvenBelowZero) {
    Position pos(3, 4);
    set_standings(pos, {{-3, 0}, {-1, 0}, {-2, 0}});
    pos.table.answer_yes = false;
    pos.game.end_game();
    const std::string& message = pos.table.questions.at(0);
    // 31 characters reach just past "Human", which also pins the two \r after a single winner.
    EXPECT_EQ(message.substr(0, 31), "AI1 wins with -1 points.\r\rHuman");
    EXPECT_NE(message.find("Human's Score: -3 (Blue: 0, Green: 0, Red: -3, "), std::string::npos);
}

TEST(EndGameAnswer, NoEndsTheProgramWithoutSaving) {
    Position pos(3, 4);
    pos.table.answer_yes = false;
    pos.game.end_game();
    EXPECT_EQ(pos.s.phase, kPhaseEnd);
    EXPECT_EQ(pos.s.current_age, 4);
    EXPECT_TRUE(pos.table.ended);
    EXPECT_TRUE(pos.game.ended());
    // The position's folder is where a save would appear, so an empty folder shows that ending
    // wrote none.
    EXPECT_TRUE(std::filesystem::is_empty(pos.folder.path()));
}

// The same call goes straight on into a new game: the age falls from 4 back to 1, and neither the
// table nor the game counts as ended.
TEST(EndGameAnswer, YesStartsANewGame) {
    Position pos(3, 4);
    pos.table.answer_yes = true;
    pos.game.end_game();
    EXPECT_EQ(pos.table.questions.size(), 1u);
    EXPECT_EQ(pos.s.phase, kPhaseNormal);
    EXPECT_EQ(pos.s.current_age, 1);
    EXPECT_FALSE(pos.table.ended);
    EXPECT_FALSE(pos.game.ended());
}

}  // namespace
}  // namespace karvelon
