// Start-up and a new game: names, boards, the first deal, the labels and the log.
#include <gtest/gtest.h>

#include <set>

#include "game/position.h"

namespace karvelon {
namespace {

// Each test starts from a fresh position for four. start() may be called repeatedly within one
// test, and the later games then run over the leftovers of the earlier ones, as they do for a
// player who goes on.
struct NewGame : ::testing::Test {
    Position pos{4};
    // The player count is passed as text, the way the settings hold it. A wonder type of 1 allows
    // only even board numbers, 2 only odd ones, and 0 leaves the side open.
    void start(const std::string& players, int wonder_type = 0) {
        pos.table.settings_given.num_players = players;
        pos.table.settings_given.wonder_type = wonder_type;
        pos.game.new_game();
    }
};

// No game is started here: the names and the conflict points, indexed by age, are already there
// once the position exists. The eighth name slot stays empty, since seven players are the most.
TEST_F(NewGame, NamesThePlayersOnce) {
    const GameState& s = pos.s;
    EXPECT_EQ(s.player_name[0], "Human");
    EXPECT_EQ(s.player_name[1], "AI1");
    EXPECT_EQ(s.player_name[6], "AI6");
    EXPECT_EQ(s.player_name[7], "");
    EXPECT_EQ(s.military_points[1], 1);
    EXPECT_EQ(s.military_points[2], 3);
    EXPECT_EQ(s.military_points[3], 5);
}

TEST_F(NewGame, EveryPlayerGetsADifferentBoardAndItsResource) {
    for (int players = 3; players <= 7; ++players) {
        for (int type = 0; type <= 2; ++type) {
            start(std::to_string(players), type);
            const GameState& s = pos.s;
            ASSERT_EQ(s.num_players, players);
            std::set<int> boards;
            for (int p = 0; p < players; ++p) {
                const WonderId w = s.player_wonder[p];
                // The two sides of a board have neighbouring numbers, so 12 and 13 both give 6.
                // The set reaches the number of players only if no two of them share a board, not
                // even with different sides.
                boards.insert(w / 2);
                if (type == 1) {
                    EXPECT_EQ(w % 2, 0);
                } else if (type == 2) {
                    EXPECT_EQ(w % 2, 1);
                }
                // The board's resource is stored as a card in slot 0 of the picks, and the end
                // mark right behind it shows that nothing has been built.
                EXPECT_EQ(s.picks[p][0],
                          test_catalogue().find_card(test_catalogue().wonder_resource[w]));
                EXPECT_EQ(s.picks[p][1], kEnd);
                EXPECT_EQ(s.coins[p], 3);
                EXPECT_EQ(s.wonder_stages_built[p], 0);
                EXPECT_EQ(row_length(s.packs, p), 7);
            }
            EXPECT_EQ(boards.size(), static_cast<std::size_t>(players));
        }
    }
}

// If the sides are drawn fairly and separately, seven players all get the same one in 2 of 128
// games. Twenty such games in a row are practically impossible, so the test does not fail by
// chance.
TEST_F(NewGame, RandomSidesAreDrawnPerPlayer) {
    bool mixed = false;
    for (int i = 0; i < 20 && !mixed; ++i) {
        start("7", 0);
        for (int p = 1; p < 7; ++p) {
            mixed = mixed || pos.s.player_wonder[p] % 2 != pos.s.player_wonder[0] % 2;
        }
    }
    EXPECT_TRUE(mixed) << "every game gave all players the same side";
}

// The stage count is read from the catalogue for the board each player drew, as boards differ in
// it. The human's line is selected, and the human's board is the one shown.
TEST_F(NewGame, WonderLinesCountEachBoardsStages) {
    start("5", 0);
    ASSERT_EQ(pos.table.wonder_lines.size(), 5u);
    EXPECT_EQ(pos.table.wonder_line, 0);
    for (int p = 0; p < 5; ++p) {
        const int stages = test_catalogue().wonder_stages[pos.s.player_wonder[p]];
        const std::string owner = p == 0 ? "Human" : "AI" + std::to_string(p);
        EXPECT_EQ(pos.table.wonder_lines[p],
                  owner + "'s Wonder (Stage 0 of " + std::to_string(stages) + ")");
    }
    EXPECT_EQ(pos.table.wonder_shown, pos.s.player_wonder[0]);
}

// Everything a finished game leaves behind is set to a value that differs from a fresh start, so a
// field that new_game forgets to reset is noticed.
TEST_F(NewGame, ResetsTheTableAfterAFinishedGame) {
    GameState& s = pos.s;
    s.military_tokens[2] = {1, -1, 3, 3, -1, 5, 0};
    s.coins[1] = 17;
    s.current_age = 4;
    s.phase = "end";
    s.free_build_used = 1;
    s.human_pack = 2;
    pos.table.log.push_back("old line");
    start("4");
    EXPECT_EQ(s.military_tokens[2], (std::array<std::int16_t, 7>{}));
    EXPECT_EQ(s.coins[1], 3);
    EXPECT_EQ(s.current_age, 1);
    EXPECT_EQ(s.phase, "");
    EXPECT_EQ(s.free_build_used, 0);
    EXPECT_EQ(s.human_pack, 0);
    EXPECT_EQ(s.delayed_halik, -1);
    EXPECT_EQ(s.discards[0], kEnd);
    EXPECT_TRUE(pos.table.log.empty());
    EXPECT_EQ(pos.table.discard_label, "Discard: 0/0/0");
    EXPECT_EQ(pos.table.age_label, "Age: 1 (Pass Left)");
    EXPECT_GE(pos.table.refresh_calls, 1);
    EXPECT_GE(pos.table.show_packs_calls, 1);
}

// A new game can begin while the choice from the discard pile is still open. The pile must close
// with the phase, or a free build of the old game would reach into the new one.
TEST_F(NewGame, ClosesAPendingFreeBuild) {
    pos.s.phase = "halik";
    pos.table.discard_pile_open = true;
    start("4");
    EXPECT_FALSE(pos.table.discard_pile_open);
    EXPECT_EQ(pos.s.phase, "");
}

// The comparison is exact, so "yes" in small letters hides the label. The cases run on one table
// with "Yes" first, which means the label must also be taken away again.
TEST_F(NewGame, DetailLabelOnlyForExactlyYes) {
    const std::pair<const char*, bool> cases[] = {{"Yes", true}, {"No", false}, {"yes", false}};
    for (const auto& [text, shown] : cases) {
        pos.table.settings_given.detail = text;
        start("3");
        EXPECT_EQ(pos.table.detail_visible, shown) << text;
    }
}

TEST_F(NewGame, PlayerCountOutsideThreeToSevenFallsBackToFour) {
    // Too few, too many, no text, no number, and a number too big for a 32-bit int: each must end
    // in the fallback and none in an exception.
    for (const char* text : {"2", "8", "", "x", "99999999999"}) {
        start(text);
        EXPECT_EQ(pos.s.num_players, 4) << '"' << text << '"';
    }
}

// The opponents choose as part of the deal, before the human has moved. A valid code lies between
// 0 and 26 with its last digit below 7, the size of the first pack.
TEST_F(NewGame, OpponentsHaveChosenTheirFirstMoves) {
    start("5");
    for (int p = 1; p < 5; ++p) {
        const int code = pos.s.selection[p];
        const int slot = code % 10;
        EXPECT_TRUE(code >= 0 && slot < 7 && code < 27) << "player " << p << " code " << code;
    }
}

// A line written during a trial is dropped, not held back: once ai_mode is 0 again, the log
// continues with the next line and Altar never appears.
TEST(Append, OneLinePerCallAndNothingDuringATrial) {
    Position pos(3);
    pos.game.append("Human builds Baths");
    pos.s.ai_mode = 1;
    pos.game.append("AI1 builds Altar");
    pos.s.ai_mode = 0;
    pos.game.append("AI2 builds Theater");
    EXPECT_EQ(pos.table.log,
              (std::vector<std::string>{"Human builds Baths", "AI2 builds Theater"}));
}

}  // namespace
}  // namespace karvelon
