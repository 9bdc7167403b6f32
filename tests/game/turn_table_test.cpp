// The buttons that turn the table: the middle panel's player one step on or back, wrapping
// around, and the panels redrawn, which sorts the built cards of the players they now show.
#include <gtest/gtest.h>

#include "game/position.h"

namespace karvelon {
namespace {

TEST(TurnTable, NextAndPreviousWrapAroundAndRedrawThePanels) {
    struct Case {
        int from;
        bool next;
        int to;
    };
    const Case cases[] = {{0, false, 3}, {3, true, 0}, {1, true, 2}, {2, false, 1}};
    for (const Case& c : cases) {
        Position pos(4);
        pos.s.middle_player = static_cast<std::int16_t>(c.from);
        c.next ? pos.game.cmdNext_click() : pos.game.cmdPrev_click();
        EXPECT_EQ(pos.s.middle_player, c.to) << c.from << (c.next ? " next" : " previous");
        EXPECT_EQ(pos.table.refresh_calls, 1);
        EXPECT_EQ(pos.table.show_packs_calls, 0);
    }
}

TEST(TurnTable, ThePlayerTurnedIntoViewHasItsBuiltCardsSorted) {
    Position pos(5);
    pos.build(3, {"Workshop", "Altar"});
    // The middle player 0 shows players 4, 0 and 1; back one, 3, 4 and 0.
    pos.game.cmdNext_click();
    EXPECT_EQ(pos.s.picks[3][1], card("Workshop"));
    pos.game.cmdPrev_click();
    pos.game.cmdPrev_click();
    EXPECT_EQ(pos.s.picks[3][1], card("Altar"));
    EXPECT_EQ(pos.s.picks[3][2], card("Workshop"));
}

TEST(TurnTable, BeforeAnyGameNothingTurns) {
    TempFolder folder;
    HeadlessTable table;
    Game game(test_catalogue(), table, Random::seeded(1), folder.path());
    game.cmdNext_click();
    game.cmdPrev_click();
    EXPECT_EQ(game.state().middle_player, 0);
    EXPECT_EQ(table.refresh_calls, 0);
}

}  // namespace
}  // namespace karvelon
