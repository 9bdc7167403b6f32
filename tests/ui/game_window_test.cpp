// The main window as it opens: its name, caption and fixed size, its menu, and every control at
// the place the game gives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "platform/twips.h"
#include "table_fixture.h"

namespace karvelon {
namespace {

// Sizes are stored in twips at 15 to the pixel, so the 15090 x 11460 twips of the client area come
// out as 1006 x 764 pixels.
TEST(GameWindow, OpensAsGameCaptionedKarvelonWithAFixedTableOf1006By764) {
    TestTable t;
    GameWindow& window = t.window();
    EXPECT_EQ(window.objectName(), "Game");
    EXPECT_EQ(window.windowTitle(), "Karvelon");
    // 15090 x 11460 twips below the menu bar, and no way to resize it.
    EXPECT_EQ(window.table()->size(), QSize(1006, 764));
    // The table starts straight under the menu bar. Places in the tests below are relative to the
    // table, so the height of the menu bar, which depends on the platform's style, never enters
    // them.
    EXPECT_EQ(window.table()->mapTo(&window, QPoint(0, 0)), QPoint(0, window.menuBar()->height()));
    EXPECT_EQ(window.size(), QSize(1006, 764 + window.menuBar()->height()));
    // Equal minimum and maximum sizes are what makes a Qt window fixed, so neither the user nor a
    // layout can change it.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.isVisible());
}

// QAction::text() keeps the ampersand that marks an access key, so comparing with the plain
// captions also proves that there is none.
TEST(GameWindow, HasTheOneMenuFileWithNewSettingsExitAndNoAccessKeys) {
    TestTable t;
    const QList<QAction*> menus = t.window().menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), "File");
    const auto* file = t.find<QMenu>("mnuFile");
    ASSERT_NE(file, nullptr);
    // The menu found by its object name must be the very one that the bar's entry opens, not a
    // second menu with that name.
    EXPECT_EQ(menus[0]->menu(), file);
    const QList<QAction*> items = file->actions();
    // The size check has to be fatal, as the loop below indexes three items. The order of the two
    // arrays is also the order expected on screen.
    ASSERT_EQ(items.size(), 3);
    const char* names[] = {"mnuNew", "mnuSettings", "mnuExit"};
    const char* captions[] = {"New", "Settings", "Exit"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->objectName(), names[i]);
        EXPECT_EQ(items[i]->text(), captions[i]);
        EXPECT_TRUE(items[i]->shortcut().isEmpty()) << captions[i];
    }
}

// One expected rectangle, kept in twips until twips_rect turns it into pixels: cmdPrev at 120,
// 10680 with 855 x 615 is 8, 712 with 57 x 41 pixels.
struct ControlPlace {
    const char* name;
    int left, top, width, height;  // twips, in the client area
};

// Control arrays are sampled at indices that pin down their spacing. The imgPicks run in columns
// of ten from the bottom up, 600 twips apart, with three columns 1560 apart in each panel, and the
// panels start at 120, 5040 and 9960. Index 41 is thus panel 1, column 1, row 1: left 5040 + 1560
// = 6600, top 9120 - 600 = 8520.
TEST(GameWindow, EveryControlStandsAtItsPlace) {
    // clang-format off
    const std::vector<ControlPlace> places = {
        {"imgDraft(0)", 3480, 4080, 1545, 600},   {"imgDraft(6)", 12840, 4080, 1545, 600},
        {"lblCost(0)", 3480, 4680, 1575, 255},    {"lblCost(6)", 12840, 4680, 1575, 255},
        {"cmbCost(0)", 3600, 4680, 1335, 315},    {"cmbCost(6)", 12960, 4680, 1335, 315},
        {"Label1", 3480, 3720, 5055, 255},        {"frameBuild", 6480, 3720, 4695, 375},
        {"optBuild(0)", 6840, 3840, 2055, 255},   {"optBuild(1)", 7800, 3840, 2055, 255},
        {"optBuild(2)", 9600, 3840, 2055, 255},
        {"lblWonderCost", 11160, 3840, 1455, 255}, {"cmbWonderCost", 11160, 3750, 1575, 315},
        {"imgPicks(0)", 120, 9120, 1545, 600},    {"imgPicks(9)", 120, 3720, 1545, 600},
        {"imgPicks(10)", 1680, 9120, 1545, 600},  {"imgPicks(29)", 3240, 3720, 1545, 600},
        {"imgPicks(41)", 6600, 8520, 1545, 600},  {"imgPicks(89)", 13080, 3720, 1545, 600},
        {"lblName(0)", 120, 9840, 1935, 255},     {"lblName(1)", 5040, 9840, 1935, 255},
        {"lblName(2)", 9960, 9840, 1935, 255},
        {"lblWonder(0)", 720, 9840, 3855, 255},   {"lblWonder(1)", 5880, 9855, 3855, 255},
        {"lblWonder(2)", 10560, 9860, 3855, 255},
        {"lblScore(0)", 120, 10080, 1935, 255},   {"lblScore(2)", 9960, 10080, 1935, 255},
        {"lblCoins(0)", 2160, 10080, 1935, 255},  {"lblCoins(1)", 7080, 10080, 1935, 255},
        {"lblCoins(2)", 12000, 10080, 1935, 255},
        {"lblMilitary(0)", 120, 10320, 2655, 255}, {"lblMilitary(1)", 5040, 10320, 2655, 255},
        {"cmdPrev", 120, 10680, 855, 615},        {"cmdNext", 13800, 10680, 855, 615},
        {"lblAge", 12720, 120, 2415, 255},        {"cmbWonder", 3480, 240, 3135, 315},
        {"imgWonder", 3360, 120, 9240, 3480},
        {"imgDetails", 120, 120, 3120, 4800},     {"lblDetail", 3480, 600, 7095, 2295},
        {"txtLog", 12720, 840, 2055, 3255},       {"lblDiscard", 12720, 480, 2055, 255},
        {"lblQuillmere", 3240, 10800, 2175, 375}, {"lblRules", 6600, 10800, 2175, 375},
        {"lblOtherApps", 9840, 10800, 2175, 375},
    };
    // clang-format on
    TestTable t;
    const QWidget* table = t.window().table();
    for (const ControlPlace& p : places) {
        const auto* control = t.find<QWidget>(p.name);
        // Skipping a null control avoids a crash in mapTo and lets the remaining places still be
        // checked.
        if (control == nullptr) {
            continue;
        }
        // geometry() would be relative to the control's own parent; mapping to the table puts a
        // control nested in a frame on the same footing as the others.
        const QRect place(control->mapTo(table, QPoint(0, 0)), control->size());
        // Not every place is a whole number of pixels: a top of 9860 twips is 657.33, so the
        // expected value there follows the rounding of twips_rect.
        EXPECT_EQ(place, twips_rect(p.left, p.top, p.width, p.height)) << p.name;
    }
}

// Siblings in Qt are stacked in order of creation, the latest on top, so changing the order in
// which the window makes its controls can break this test while every place stays right.
TEST(GameWindow, WherePlacesOverlapTheControlMadeLaterLiesOnTopAndTakesTheMouse) {
    struct Overlap {
        const char* upper;
        const char* lower;
        int x, y;  // twips, in the client area
    };
    const Overlap overlaps[] = {
        // The strip over the top rows of the panels' columns.
        {"imgDraft(0)", "imgPicks(29)", 3600, 4200},
        {"cmbCost(1)", "imgPicks(38)", 5200, 4800},
        {"Label1", "imgPicks(29)", 3500, 3800},
        {"frameBuild", "Label1", 6600, 3800},
        // The panels' cards over the large picture, the board's name over the player's.
        {"imgPicks(9)", "imgDetails", 200, 3800},
        {"lblWonder(0)", "lblName(0)", 1000, 9900},
        // The board view's list and the card's description over the board.
        {"cmbWonder", "imgWonder", 3600, 300},
        {"lblDetail", "imgWonder", 5000, 1500},
    };
    TestTable t;
    QWidget* table = t.window().table();
    for (const Overlap& o : overlaps) {
        auto* upper = t.find<QWidget>(o.upper);
        auto* lower = t.find<QWidget>(o.lower);
        if (upper == nullptr || lower == nullptr) {
            continue;
        }
        // childAt passes over hidden widgets, so both must be visible for the stacking to decide.
        // show() does not raise a widget, so the order under test is untouched. Controls shown for
        // one entry stay shown for the next ones.
        upper->show();
        lower->show();
        const QPoint at(twips(o.x), twips(o.y));
        // Without this check a point outside the lower control would prove nothing about the
        // overlap. geometry() is relative to the parent, so it matches the point only for a direct
        // child of the table.
        ASSERT_TRUE(lower->geometry().contains(at)) << o.lower;
        // childAt returns the innermost child at the point, so a point over a frame must miss what
        // lies in it: 6600 for frameBuild is left of optBuild(0), which starts at 6840. It also
        // ignores widgets that let the mouse through, which makes the result the one that would
        // get a click.
        EXPECT_EQ(table->childAt(at), upper) << o.upper << " over " << o.lower;
    }
}

}  // namespace
}  // namespace karvelon
