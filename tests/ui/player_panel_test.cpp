// The player panels: who sits in which panel, the two layouts of the built cards, the labels,
// the buttons that turn the table, and the board list with its picture.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "table_fixture.h"

namespace karvelon {
namespace {

// The cards shown in panel p, column c from the bottom: the tags of its visible slots.
std::vector<int> column(const TestTable& t, int panel, int col) {
    std::vector<int> tags;
    for (int r = 0; r < kPanelRows; ++r) {
        const CardImage* slot = t.pick(kPanelSlots * panel + kPanelRows * col + r);
        if (!slot->isHidden()) {
            tags.push_back(slot->tag());
        }
    }
    return tags;
}

std::vector<int> ids(std::initializer_list<std::string_view> names) {
    std::vector<int> out;
    for (const std::string_view name : names) {
        out.push_back(card(name));
    }
    return out;
}

TEST(PlayerPanel, ThreePlayersSitAroundTheMiddleOneAndTheButtonsTurnTheTable) {
    TestTable t(3);
    EXPECT_EQ(t.state().middle_player, 0);
    EXPECT_EQ(t.text("lblName(0)"), "AI 2");
    EXPECT_EQ(t.text("lblName(1)"), "Human");
    EXPECT_EQ(t.text("lblName(2)"), "AI 1");

    QTest::mouseClick(t.find<QPushButton>("cmdPrev"), Qt::LeftButton);
    EXPECT_EQ(t.state().middle_player, 2);
    EXPECT_EQ(t.text("lblName(0)"), "AI 1");
    EXPECT_EQ(t.text("lblName(1)"), "AI 2");
    EXPECT_EQ(t.text("lblName(2)"), "Human");
    QTest::mouseClick(t.find<QPushButton>("cmdNext"), Qt::LeftButton);
    QTest::mouseClick(t.find<QPushButton>("cmdNext"), Qt::LeftButton);
    EXPECT_EQ(t.state().middle_player, 1);
    EXPECT_EQ(t.text("lblName(1)"), "AI 1");
}

TEST(PlayerPanel, ColorLayoutFillsColumnsSevenHighInSortedOrder) {
    TestTable t(3);
    t.wonder(0, kGizaA).build(
        0, {"Workshop", "Altar", "Lumber Yard", "Tavern", "Loom", "Stockade", "Baths", "Senate",
            "Aqueduct", "Workers Guild", "Ore Vein", "Theater", "Barracks", "Scriptorium"});
    t.redraw();
    // Sorted by id after the board's Stone: the eighth card starts column 1, the fifteenth
    // column 2.
    EXPECT_EQ(column(t, 1, 0),
              ids({"Stone", "Lumber Yard", "Ore Vein", "Workers Guild", "Loom", "Baths", "Altar"}));
    EXPECT_EQ(column(t, 1, 1),
              ids({"Theater", "Aqueduct", "Senate", "Tavern", "Stockade", "Barracks", "Workshop"}));
    EXPECT_EQ(column(t, 1, 2), ids({"Scriptorium"}));
    EXPECT_EQ(t.pick(30 + 10)->tag(), card("Theater"));
    EXPECT_EQ(t.pick(30 + 20)->tag(), card("Scriptorium"));
    // The stored order is the sorted one.
    EXPECT_EQ(t.state().picks[0][2], card("Ore Vein"));
}

TEST(PlayerPanel, AgeLayoutPutsEachAgeInItsColumnGuildsInTheThird) {
    TestTable t(3);
    t.settings.given.sort = "Age";
    t.wonder(0, kGizaA).build(0, {"Senate", "Workshop", "Workers Guild", "Aqueduct", "Baths"});
    t.redraw();
    EXPECT_EQ(column(t, 1, 0), ids({"Stone", "Baths", "Workshop"}));
    EXPECT_EQ(column(t, 1, 1), ids({"Aqueduct"}));
    EXPECT_EQ(column(t, 1, 2), ids({"Workers Guild", "Senate"}));
    EXPECT_EQ(t.pick(30)->tag(), card("Stone"));

    // Another setting takes effect at the next redraw; a panel with fewer cards hides the rest.
    t.settings.given.sort = "Color";
    t.wonder(0, kGizaA).build(0, {"Baths"});
    QTest::mouseClick(t.find<QPushButton>("cmdNext"), Qt::LeftButton);
    QTest::mouseClick(t.find<QPushButton>("cmdPrev"), Qt::LeftButton);
    EXPECT_EQ(column(t, 1, 0), ids({"Stone", "Baths"}));
    EXPECT_TRUE(column(t, 1, 1).empty());
    EXPECT_TRUE(column(t, 1, 2).empty());
}

TEST(PlayerPanel, APictureIsAssignedOnlyWhenTheSlotsCardChanges) {
    TestTable t(3);
    t.wonder(0, kGizaA).build(0, {"Altar"});
    t.redraw();
    const qint64 stone = t.pick(30)->picture().cacheKey();
    const qint64 altar = t.pick(31)->picture().cacheKey();
    t.build(0, {"Baths"});
    t.redraw();
    EXPECT_EQ(t.pick(30)->picture().cacheKey(), stone);
    // Baths sorts before Altar: the slot's card changed, and with it its picture.
    EXPECT_NE(t.pick(31)->picture().cacheKey(), altar);
    EXPECT_EQ(t.pick(31)->tag(), card("Baths"));
    EXPECT_EQ(t.pick(32)->tag(), card("Altar"));
}

TEST(PlayerPanel, LabelsAndBoardListFollowTheGame) {
    TestTable t(3);
    GameState& s = t.state();
    t.wonder(2, kRhodesA, 1).coins(2, 7);
    s.current_age = 2;
    s.military_tokens[2] = {1, -1, 0, 0, 0, 0, 0};
    t.redraw();
    EXPECT_EQ(t.text("lblCoins(0)"), "Coins: 7");
    EXPECT_EQ(t.text("lblMilitary(0)"), "Military Total: 1/-1 = 0");
    EXPECT_EQ(t.text("lblWonder(0)"), "The Colossus of Rhodes (A) - Stage 1");
    EXPECT_EQ(t.text("lblScore(0)"), QString("Score: %1").arg(t.game().get_total_score(2)));
    EXPECT_EQ(t.text("lblAge"), "Age: 2 (Pass Right)");
    auto* boards = t.find<QComboBox>("cmbWonder");
    ASSERT_EQ(boards->count(), 3);
    EXPECT_EQ(boards->itemText(2), "AI2's Wonder (Stage 1 of 3)");

    // Choosing a line shows that player's board, whichever panel the player sits in.
    EXPECT_EQ(t.find<CardImage>("imgWonder")->tag(), s.player_wonder[0]);
    boards->setCurrentIndex(2);
    emit boards->activated(2);
    EXPECT_EQ(t.find<CardImage>("imgWonder")->tag(), kRhodesA);
}

}  // namespace
}  // namespace karvelon
