// The main window as it opens: its name, its caption and the size of its table.
#include <gtest/gtest.h>

#include <QApplication>

#include "built_program.h"
#include "table_window/game_window.h"

namespace karvelon {
namespace {

TEST(GameWindow, OpensAsGameCaptionedKarvelonWithATableOf1006By764) {
    const LoadedCards* cards = built_cards();
    ASSERT_NE(cards, nullptr);
    GameWindow window(*cards);
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(window.objectName(), "Game");
    EXPECT_EQ(window.windowTitle(), "Karvelon");
    // 15090 x 11460 twips; the window has nothing but the table yet.
    EXPECT_EQ(window.table()->size(), QSize(1006, 764));
    EXPECT_EQ(window.size(), QSize(1006, 764));
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace karvelon
