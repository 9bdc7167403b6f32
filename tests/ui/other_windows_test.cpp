// The settings window and the discard-pile window plugged into the main window: the settings a
// new game takes, the free build taken from the pile and its cards' detail, and the pile closed
// by anything that leaves it behind.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "built_program.h"
#include "table_fixture.h"
#include "table_window/other_windows.h"
#include "windows/discard_pile_window.h"
#include "windows/settings_window.h"

namespace karvelon {
namespace {

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<CardId> pile_of(const GameState& s) {
    return {s.discards.begin(), s.discards.begin() + list_length(s.discards)};
}

class OtherWindowsTest : public testing::Test {
  protected:
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void menu(const char* item) {
        auto* action = t.window().findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // The human's next click builds the first stage of Halicarnassus B in age 1, every pack
    // holding `pack`, over a discard pile that starts with `pile`; the click is made and the
    // pile window opens. With two cards in the packs the click ends the age.
    DiscardPileWindow* earn_free_build(std::initializer_list<CardId> pile,
                                       std::initializer_list<std::string_view> pack = {
                                           "Lumber Yard", "Stone Pit", "Clay Pool"}) {
        GameState& s = t.state();
        t.wonder(0, kHalicarnassusB).build(0, {"Ore Vein", "Mine"});
        for (int k = 0; k < s.num_players; ++k) {
            auto& row = s.packs[static_cast<std::size_t>(k)];
            row.fill(kEnd);
            std::size_t j = 0;
            for (const std::string_view name : pack) {
                row[j++] = card(name);
            }
        }
        std::size_t i = 0;
        for (const CardId c : pile) {
            s.discards[i++] = c;
        }
        s.discards[i] = kEnd;
        t.game().make_ai_selections();
        t.redraw();
        t.option(2)->click();
        t.click_draft(0);
        EXPECT_EQ(s.phase, kPhaseFreeBuild);
        DiscardPileWindow* window = others.discard_pile().window();
        EXPECT_NE(window, nullptr);
        if (window != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }

    TestTable t{4};
    OtherWindows others{t.window(), built_cards()->pictures,
                        QString::fromStdString(t.folder().string()), t.boxes};
};

TEST_F(OtherWindowsTest, TheSaveButtonStartsAGameOfTheSettingsItWrote) {
    menu("mnuSettings");
    SettingsWindow* settings = others.settings_window().window();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    // Chosen again while shown, it is still the one window.
    menu("mnuSettings");
    EXPECT_EQ(others.settings_window().window(), settings);

    const std::pair<const char*, const char*> chosen[] = {{"comboNumPlayers", "5"},
                                                          {"comboWonderType", "Random B Side"},
                                                          {"comboSort", "Age"},
                                                          {"comboDetail", "Yes"}};
    for (const auto& [list, item] : chosen) {
        auto* combo = settings->findChild<QComboBox*>(list);
        ASSERT_NE(combo, nullptr) << list;
        combo->setCurrentIndex(combo->findText(item));
    }
    QTest::mouseClick(settings->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);

    EXPECT_EQ(read_file(t.folder() / "settings.txt"), "3\r\n5\r\nRandom B Side\r\nAge\r\nYes\r\n");
    EXPECT_FALSE(settings->isVisible());
    const GameState& s = t.state();
    ASSERT_EQ(s.num_players, 5);
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(s.player_wonder[static_cast<std::size_t>(p)] % 2, 1) << "player " << p;
    }
    EXPECT_TRUE(t.find<QLabel>("lblDetail")->isVisible());
    // Laid out by age: an age-3 card of the human's stands in the third column of the middle
    // panel, where the colour layout would have put it second in the first.
    t.build(0, {"Palace"});
    t.game().refresh_screen();
    EXPECT_TRUE(t.pick(30 + 20)->isVisible());
    EXPECT_EQ(t.pick(30 + 20)->tag(), card("Palace"));
    EXPECT_FALSE(t.pick(30 + 1)->isVisible());
}

TEST_F(OtherWindowsTest, TheFreeBuildIsTakenFromThePileAndItsCardsShowTheirDetail) {
    DiscardPileWindow* pile = earn_free_build({12, 40, 7});
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->windowTitle(), "Choose a card to build for free");

    CardImage* palace = pile->imgArray()[1];
    // Moved over through the window, as the pointer comes: from outside the slot, onto it.
    QTest::mouseMove(pile->windowHandle(), QPoint(2, 2));
    QTest::mouseMove(pile->windowHandle(), palace->mapTo(pile, QPoint(20, 10)));
    EXPECT_TRUE(t.text("lblDetail").startsWith("Palace\n")) << t.text("lblDetail").toStdString();
    EXPECT_EQ(t.find<CardImage>("imgDetails")->tag(), 40);

    const std::vector<CardId> before = pile_of(t.state());
    QTest::mouseClick(palace, Qt::LeftButton, {}, QPoint(20, 10));
    std::vector<CardId> expected = before;
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(pile_of(t.state()), expected);
    EXPECT_NE(t.game().find_card_in_picks(0, 40), -1);
    EXPECT_EQ(t.state().phase, kPhaseNormal);
    EXPECT_FALSE(pile->isVisible());
    EXPECT_NE(t.find<QPlainTextEdit>("txtLog")->toPlainText().indexOf("Human builds Palace"), -1);
}

TEST_F(OtherWindowsTest, ANewGameOrAReloadOfAnotherTurnClosesThePile) {
    // U goes back to the turn before the one that earned the free build.
    const std::pair<Qt::Key, const char*> leaves[] = {{Qt::Key_N, "N"}, {Qt::Key_U, "U"}};
    for (const auto& [key, name] : leaves) {
        DiscardPileWindow* pile = earn_free_build({12, 40, 7});
        ASSERT_NE(pile, nullptr) << name;
        CardImage* slot = pile->imgArray()[1];
        QTest::keyClick(t.window().windowHandle(), key);
        EXPECT_EQ(t.state().phase, kPhaseNormal) << name;
        EXPECT_FALSE(pile->isVisible()) << name;
        // A click that still reaches a slot of the pile that is gone takes nothing.
        const std::vector<CardId> pile_left = pile_of(t.state());
        const auto built = t.state().picks[0];
        QTest::mouseClick(slot, Qt::LeftButton, {}, QPoint(20, 10));
        EXPECT_EQ(pile_of(t.state()), pile_left) << name;
        EXPECT_EQ(t.state().picks[0], built) << name;
    }
}

TEST_F(OtherWindowsTest, AFaultAfterThePileIsClosedOpensItAgainForTheChoice) {
    DiscardPileWindow* pile = earn_free_build({12, 40, 7}, {"Lumber Yard", "Stone Pit"});
    ASSERT_NE(pile, nullptr);
    ASSERT_EQ(t.state().packs[0][0], kEnd);
    // Opponents with no room for another built card: the close finishes the age, and their
    // choices for the next one fail as they try a build.
    GameState& s = t.state();
    for (int p = 1; p < s.num_players; ++p) {
        auto& row = s.picks[static_cast<std::size_t>(p)];
        std::fill(row.begin() + 1, row.end() - 1, card("Altar"));
    }
    const GameState before = s;

    pile->close();

    ASSERT_EQ(t.boxes.messages.size(), 1);
    EXPECT_TRUE(t.boxes.messages[0].contains("is full")) << t.boxes.messages[0].toStdString();
    EXPECT_EQ(s.phase, kPhaseFreeBuild);
    EXPECT_EQ(s.current_age, before.current_age);
    DiscardPileWindow* again = others.discard_pile().window();
    ASSERT_NE(again, nullptr) << "the free build still waits, so its window is there";
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->imgArray()[1]->tag(), 40);
}

TEST_F(OtherWindowsTest, BothStayAboveTheTableWithoutBlockingIt) {
    DiscardPileWindow* pile = earn_free_build({12, 40, 7});
    ASSERT_NE(pile, nullptr);
    menu("mnuSettings");
    SettingsWindow* settings = others.settings_window().window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    // Owned dialogs, which the window system keeps above the table while they are open.
    for (QWidget* other : {static_cast<QWidget*>(pile), static_cast<QWidget*>(settings)}) {
        SCOPED_TRACE(other->objectName().toStdString());
        EXPECT_EQ(other->windowType(), Qt::Dialog);
        ASSERT_NE(other->windowHandle(), nullptr);
        EXPECT_EQ(other->windowHandle()->transientParent(), t.window().windowHandle());
        EXPECT_EQ(other->windowModality(), Qt::NonModal);
    }
    EXPECT_EQ(pile->pos(), QPoint(833, 300));
    EXPECT_EQ(pile->size(), QSize(289, 581));
    EXPECT_EQ(settings->size(), QSize(330, 250));
    // The table still answers the pointer: a card of the pack shows its detail.
    t.window().imgMouseMove(t.draft(0)->tag(), 10, 10, 1545, 600);
    EXPECT_EQ(t.find<CardImage>("imgDetails")->tag(), t.draft(0)->tag());
}

// Whether `window` becomes the active window, as the window system makes it.
bool becomes_active(const QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

TEST_F(OtherWindowsTest, TheFreeBuildOfferedAgainBringsThePileToTheFront) {
    // At the end of the age, so that the save holds the moment the free build is offered.
    DiscardPileWindow* pile = earn_free_build({12, 40, 7}, {"Lumber Yard", "Stone Pit"});
    ASSERT_NE(pile, nullptr);
    EXPECT_TRUE(becomes_active(pile));
    // A click on the table brings it to the front; R offers the free build again.
    t.window().activateWindow();
    ASSERT_TRUE(becomes_active(&t.window()));
    QTest::keyClick(t.window().windowHandle(), Qt::Key_R);
    ASSERT_EQ(t.state().phase, kPhaseFreeBuild);
    ASSERT_EQ(others.discard_pile().window(), pile);
    EXPECT_TRUE(pile->isVisible());
    EXPECT_TRUE(becomes_active(pile));
    // File, Settings likewise brings the settings window to the front, shown or not.
    for (int i = 0; i < 2; ++i) {
        t.window().activateWindow();
        ASSERT_TRUE(becomes_active(&t.window()));
        menu("mnuSettings");
        EXPECT_TRUE(becomes_active(others.settings_window().window())) << i;
    }
}

TEST_F(OtherWindowsTest, ThePileIsGoneBeforeTheFinalScoresItsChoiceLeadsTo) {
    // Taking a card or closing the window after the last turn of age 3 ends the game.
    for (const bool take : {true, false}) {
        SCOPED_TRACE(take ? "a card taken" : "the window closed");
        t.window().mnuNew_click();
        t.state().current_age = 3;
        DiscardPileWindow* pile = earn_free_build({12, 40, 7}, {"Lumber Yard", "Stone Pit"});
        ASSERT_NE(pile, nullptr);
        ASSERT_EQ(t.state().packs[0][0], kEnd);
        bool pile_shown_at_question = true;
        class WatchingBoxes : public AnsweringBoxes {
          public:
            explicit WatchingBoxes(std::function<void()> at_question)
                : at_question_(std::move(at_question)) {}
            bool ask_yes_no(QWidget* parent, const QString& text) override {
                at_question_();
                return AnsweringBoxes::ask_yes_no(parent, text);
            }

          private:
            std::function<void()> at_question_;
        } boxes([&] {
            const DiscardPileWindow* shown = others.discard_pile().window();
            pile_shown_at_question = shown != nullptr && shown->isVisible();
        });
        t.window().set_message_boxes(&boxes);

        if (take) {
            QTest::mouseClick(pile->imgArray()[1], Qt::LeftButton, {}, QPoint(20, 10));
        } else {
            pile->close();
        }

        t.window().set_message_boxes(&t.boxes);
        ASSERT_EQ(boxes.questions.size(), 1);
        EXPECT_TRUE(boxes.questions[0].endsWith("Play Again?"));
        EXPECT_FALSE(pile_shown_at_question);
        // Yes: a new game, with no free build waiting.
        EXPECT_EQ(t.state().current_age, 1);
        EXPECT_EQ(t.state().phase, kPhaseNormal);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OtherWindowsTest, ClosingTheMainWindowWithBothOthersOpenEndsAtOnce) {
    DiscardPileWindow* pile = earn_free_build({12, 40, 7});
    ASSERT_NE(pile, nullptr);
    menu("mnuSettings");
    ASSERT_TRUE(others.settings_window().window()->isVisible());
    const std::vector<CardId> pile_left = pile_of(t.state());
    const std::string saved = read_file(t.folder() / "save.txt");

    t.window().close();
    EXPECT_EQ(t.ended, 1);
    // The free build is not given up on the way out, and nothing is saved.
    EXPECT_EQ(t.state().phase, kPhaseFreeBuild);
    EXPECT_EQ(pile_of(t.state()), pile_left);
    EXPECT_EQ(read_file(t.folder() / "save.txt"), saved);
    EXPECT_TRUE(t.boxes.messages.isEmpty());
}

}  // namespace
}  // namespace karvelon
