// The pack strip: each card of the human's pack with its cost as a caption or a list of the
// ways to pay, cheapest first, the next stage's cost, and the action set back to "Build".
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

#include "table_fixture.h"

namespace karvelon {
namespace {

QStringList items_of(const QComboBox* list) {
    QStringList items;
    for (int j = 0; j < list->count(); ++j) {
        items << list->itemText(j);
    }
    return items;
}

// Every player of a three-player game on the Pyramids side A, with its Stone and 3 coins.
void plain_position(TestTable& t) {
    for (int p = 0; p < 3; ++p) {
        t.wonder(p, kGizaA).coins(p, 3);
    }
}

struct StripCase {
    const char* what;
    std::function<void(TestTable&)> setup;
    std::vector<std::string_view> pack;
    // Slot 0: the caption shown, or, when it is null, the list's items.
    const char* caption;
    QStringList items;
    // The next stage: the caption, or the list's items.
    const char* wonder_caption;
    QStringList wonder_items;
};

TEST(PackStrip, ShowsEachCardsCostAndTheNextStagesCost) {
    const auto none = [](TestTable&) {};
    const std::vector<StripCase> cases = {
        {"a coin and nothing to buy: the coin cost",
         none,
         {"Tree Farm", "Altar"},
         "1",
         {},
         "(<2)",
         {}},
        {"a coin it does not have",
         [](TestTable& t) { t.coins(0, 0); },
         {"Tree Farm"},
         "N/A",
         {},
         "(N/A)",
         {}},
        {"a card it owns",
         [](TestTable& t) { t.build(0, {"Altar"}); },
         {"Altar"},
         "N/A",
         {},
         "(<2)",
         {}},
        {"nothing to buy",
         none,
         {"Lumber Yard", "Baths", "Altar", "Theater", "Stockade", "Barracks", "Tavern"},
         "0",
         {},
         "(<2)",
         {}},
        {"several ways, cheapest first",
         [](TestTable& t) {
             t.build(0, {"East Trading Post"}).build(1, {"Ore Vein"}).build(2, {"Ore Vein"});
         },
         {"Barracks"},
         nullptr,
         {"1>", "<2"},
         "(<2)",
         {}},
        {"the stage in two ways",
         [](TestTable& t) { t.wonder(1, kGizaA); },
         {"Altar"},
         "0",
         {},
         nullptr,
         {"<2", "2>"}},
        {"every stage built",
         [](TestTable& t) { t.wonder(0, kGizaA, 3); },
         {"Altar"},
         "0",
         {},
         "(N/A)",
         {}},
        {"an empty pack: the stage's cost still shown", none, {}, nullptr, {}, "(<2)", {}},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestTable t(3);
        plain_position(t);
        // Only the previous neighbour sells Stone, unless the case says otherwise.
        t.wonder(1, kRhodesA);
        c.setup(t);
        t.pack({});
        auto& pack = t.state().packs[static_cast<std::size_t>(t.state().human_pack)];
        for (std::size_t i = 0; i < c.pack.size(); ++i) {
            pack[i] = card(c.pack[i]);
        }
        // Choices left over from before are set back.
        t.option(2)->setChecked(true);
        t.redraw();

        for (int i = 0; i < kDraftSlots; ++i) {
            const bool held = i < static_cast<int>(c.pack.size());
            EXPECT_EQ(!t.draft(i)->isHidden(), held) << "slot " << i;
            if (held) {
                EXPECT_EQ(t.draft(i)->tag(), card(c.pack[static_cast<std::size_t>(i)]));
            } else {
                EXPECT_TRUE(t.cost_label(i)->isHidden()) << "slot " << i;
                EXPECT_TRUE(t.cost_list(i)->isHidden()) << "slot " << i;
            }
        }
        if (!c.pack.empty()) {
            EXPECT_EQ(t.cost_label(0)->isHidden(), c.caption == nullptr);
            EXPECT_EQ(t.cost_list(0)->isHidden(), c.caption != nullptr);
            if (c.caption != nullptr) {
                EXPECT_EQ(t.cost_label(0)->text(), c.caption);
            } else {
                EXPECT_EQ(items_of(t.cost_list(0)), c.items);
                EXPECT_EQ(t.cost_list(0)->currentIndex(), 0);
            }
        }
        const auto* wonder_label = t.find<QLabel>("lblWonderCost");
        const auto* wonder_list = t.find<QComboBox>("cmbWonderCost");
        EXPECT_EQ(wonder_label->isHidden(), c.wonder_caption == nullptr);
        EXPECT_EQ(wonder_list->isHidden(), c.wonder_caption != nullptr);
        if (c.wonder_caption != nullptr) {
            EXPECT_EQ(wonder_label->text(), c.wonder_caption);
        } else {
            EXPECT_EQ(items_of(wonder_list), c.wonder_items);
            EXPECT_EQ(wonder_list->currentIndex(), 0);
        }
        EXPECT_TRUE(t.option(0)->isChecked());
    }
}

TEST(PackStrip, RedrawSetsTheListsAndTheActionBack) {
    TestTable t(3);
    plain_position(t);
    t.build(0, {"East Trading Post"}).build(1, {"Ore Vein"}).build(2, {"Ore Vein"});
    t.pack({"Barracks", "Altar"});
    t.redraw();
    t.cost_list(0)->setCurrentIndex(1);
    t.find<QComboBox>("cmbWonderCost")->setCurrentIndex(1);
    t.option(1)->setChecked(true);
    t.game().show_packs();
    EXPECT_EQ(t.cost_list(0)->currentIndex(), 0);
    EXPECT_EQ(t.find<QComboBox>("cmbWonderCost")->currentIndex(), 0);
    EXPECT_TRUE(t.option(0)->isChecked());
}

TEST(PackStrip, AClickBuildsWithTheActionAndTheSolutionChosen) {
    TestTable t(3);
    plain_position(t);
    t.build(0, {"East Trading Post"}).build(1, {"Ore Vein"}).build(2, {"Ore Vein"});
    t.pack({"Barracks", "Altar", "Theater"});
    t.redraw();
    // The dearer way: 2 coins to the previous neighbour, player 2.
    t.cost_list(0)->setCurrentIndex(1);
    t.click_draft(0);
    const QString log = t.find<QPlainTextEdit>("txtLog")->toPlainText();
    EXPECT_TRUE(log.startsWith("Human pays AI2 2 coins.\nHuman builds Barracks\n"))
        << log.toStdString();
    EXPECT_EQ(t.state().picks[0][2], card("Barracks"));

    // The next turn, a discard of the second card.
    t.option(1)->setChecked(true);
    t.click_draft(1);
    EXPECT_TRUE(t.find<QPlainTextEdit>("txtLog")->toPlainText().contains(
        "\nHuman discards a card for 3 coins. \n"));
}

TEST(PackStrip, ListsFollowAReorderOfTheBuiltCardsAndKeepTheChoices) {
    // Four players, the table turned so that the human's previous neighbour, player 3, is not
    // shown: its built cards stay in the order they were added. Wood and Clay for the Temple come
    // from its Tree Farm and Lumber Yard, or Clay from player 1; both ways cost 4.
    TestTable t(4);
    for (int p = 0; p < 4; ++p) {
        t.wonder(p, kGizaA).coins(p, 6);
    }
    t.build(0, {"Glassworks"}).build(1, {"Clay Pool"}).build(3, {"Tree Farm", "Lumber Yard"});
    t.pack({"Temple", "Altar"});
    t.state().middle_player = 1;
    t.redraw();
    ASSERT_EQ(items_of(t.cost_list(0)), (QStringList{"<2  2>", "<4"}));
    t.cost_list(0)->setCurrentIndex(1);
    t.option(2)->setChecked(true);

    // Turning the table back shows player 3 and sorts its cards: the search now finds "<4"
    // first, and the list follows with the same solution and the same action chosen.
    QTest::mouseClick(t.find<QPushButton>("cmdPrev"), Qt::LeftButton);
    EXPECT_EQ(items_of(t.cost_list(0)), (QStringList{"<4", "<2  2>"}));
    EXPECT_EQ(t.cost_list(0)->currentText(), "<4");
    EXPECT_TRUE(t.option(2)->isChecked());

    // The entry selected is the entry paid.
    t.option(0)->setChecked(true);
    t.click_draft(0);
    const QString log = t.find<QPlainTextEdit>("txtLog")->toPlainText();
    EXPECT_TRUE(log.startsWith("Human pays AI3 4 coins.\nHuman builds Temple\n"))
        << log.toStdString();
}

}  // namespace
}  // namespace karvelon
