// The discard-pile window plugged into the main window: filled and shown by load_pictures, its
// fanned slots clicked and hovered through the window as a player would, a long pile scrolled,
// hidden by the program, and closed, which gives up the free build.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <vector>

#include "built_program.h"
#include "platform/twips.h"
#include "table_fixture.h"
#include "table_window/other_windows.h"
#include "windows/discard_pile_window.h"

namespace karvelon {
namespace {

constexpr const char* kCaption = "Choose a card to build for free";

void flush_deletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The close box: the window system's close, which Qt marks as spontaneous.
void close_box(QWidget& window) {
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    // sendEvent would clear the mark.
    QApplication::instance()->notify(&window, &event);
}

std::vector<CardId> pile_of(const GameState& s) {
    return {s.discards.begin(), s.discards.begin() + list_length(s.discards)};
}

class DiscardPileTest : public testing::Test {
  protected:
    void TearDown() override { flush_deletes(); }

    GameState& state() { return t.state(); }
    DiscardPileWindow* loaded() { return others.discard_pile().window(); }

    // The human's free build pending on this pile, opened as the turn opens it.
    DiscardPileWindow& open(const std::vector<CardId>& pile) {
        for (std::size_t i = 0; i < pile.size(); ++i) {
            state().discards[i] = pile[i];
        }
        state().discards[pile.size()] = kEnd;
        state().phase = kPhaseFreeBuild;
        others.open(kCaption);
        EXPECT_NE(loaded(), nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(loaded()));
        return *loaded();
    }

    // A point of the window where the player sees slot `slot` and nothing over it, after
    // scrolling it into view as the player would.
    static QPoint point_on(DiscardPileWindow& window, int slot) {
        CardImage* shown = window.imgArray()[static_cast<std::size_t>(slot)];
        window.card_area()->ensureWidgetVisible(shown, 0, 0);
        const QPoint at = shown->mapTo(&window, QPoint(8, 8));
        EXPECT_EQ(window.childAt(at), shown) << "slot " << slot << " is covered or out of view";
        return at;
    }

    static void click(DiscardPileWindow& window, int slot) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point_on(window, slot));
    }

    TestTable t{4};
    OtherWindows others{t.window(), built_cards()->pictures,
                        QString::fromStdString(t.folder().string()), t.boxes};
};

TEST_F(DiscardPileTest, LoadsAtItsPlaceAndShowsThePileInOrderFromSlotZero) {
    const std::vector<std::vector<CardId>> piles = {{12, 40, 7}, {}};
    for (const std::vector<CardId>& pile : piles) {
        DiscardPileWindow& window = open(pile);
        EXPECT_EQ(window.objectName(), "showArray");
        EXPECT_EQ(window.windowTitle(), kCaption);
        EXPECT_EQ(window.size(), QSize(289, 581));
        EXPECT_EQ(window.pos(), QPoint(833, 300));
        EXPECT_EQ(window.windowModality(), Qt::NonModal);
        ASSERT_EQ(window.imgArray().size(), 44u);
        for (std::size_t i = 0; i < window.imgArray().size(); ++i) {
            const CardImage* slot = window.imgArray()[i];
            EXPECT_EQ(slot->objectName(), QString("imgArray(%1)").arg(i));
            EXPECT_EQ(slot->size(), QSize(105, 48));
            EXPECT_EQ(slot->isVisible(), i < pile.size()) << "slot " << i;
            if (i < pile.size()) {
                EXPECT_EQ(slot->tag(), pile[i]) << "slot " << i;
            }
        }
        EXPECT_FALSE(window.card_area()->verticalScrollBar()->isVisible());
        others.hide();
    }
}

TEST_F(DiscardPileTest, AClickOnSlotOneBuildsThatCardAndHidesTheWindow) {
    DiscardPileWindow& window = open({12, 40, 7});
    click(window, 1);

    EXPECT_EQ(pile_of(state()), (std::vector<CardId>{12, 7}));
    const int built = row_length(state().picks, 0);
    EXPECT_EQ(state().picks[0][static_cast<std::size_t>(built - 1)], 40);
    EXPECT_EQ(t.find<QPlainTextEdit>("txtLog")->toPlainText().split('\n').last(),
              QString::fromStdString("Human builds " + t.game().catalogue().card_name[40]));
    EXPECT_EQ(state().phase, kPhaseNormal);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(loaded(), &window) << "hidden, not unloaded";
}

TEST_F(DiscardPileTest, AClickOnACardWhoseNameTheHumanOwnsLeavesTheWindowOpen) {
    add_to_row(state().picks, 0, 40);
    const GameState before = state();
    DiscardPileWindow& window = open({12, 40, 7});
    QSignalSpy clicks(&others.discard_pile(), &DiscardPileHolder::card_clicked);
    click(window, 1);

    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(pile_of(state()), (std::vector<CardId>{12, 40, 7}));
    EXPECT_EQ(state().picks, before.picks);
    EXPECT_EQ(state().phase, kPhaseFreeBuild);
    EXPECT_TRUE(window.isVisible());

    // Another card can still be taken.
    click(window, 2);
    EXPECT_EQ(pile_of(state()), (std::vector<CardId>{12, 40}));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(DiscardPileTest, TheSeventeenthCardStandsAtTheTopOfTheSecondColumnOverTheFirst) {
    std::vector<CardId> pile;
    for (CardId c = 0; c < 17; ++c) {
        pile.push_back(c);
    }
    DiscardPileWindow& window = open(pile);
    const CardImage* first = window.imgArray()[0];
    const CardImage* seventeenth = window.imgArray()[16];
    EXPECT_EQ(first->geometry(), twips_rect(120, 120, 1575, 720));
    EXPECT_EQ(seventeenth->y(), first->y());
    EXPECT_EQ(seventeenth->x(), first->x() + twips(1400));
    // Each slot covers the lower part of the one before, and the second column the right edge
    // of the first.
    EXPECT_EQ(window.childAt(window.imgArray()[1]->mapTo(&window, QPoint(8, 2))),
              window.imgArray()[1]);
    EXPECT_EQ(window.childAt(first->mapTo(&window, QPoint(8, 40))), window.imgArray()[1]);
    EXPECT_EQ(window.childAt(first->mapTo(&window, QPoint(100, 8))), seventeenth);
}

TEST_F(DiscardPileTest, ALongPileScrollsInsideTheWindowAndEveryCardCanBeHoveredAndTaken) {
    std::vector<CardId> pile;
    for (int i = 0; i < 60; ++i) {
        pile.push_back(static_cast<CardId>((i * 7) % kNumCards));
    }
    DiscardPileWindow& window = open(pile);
    EXPECT_EQ(window.size(), QSize(289, 581));
    ASSERT_EQ(window.imgArray().size(), 60u);
    EXPECT_TRUE(window.card_area()->verticalScrollBar()->isVisible());
    // The slots past the 44th go on down the second column.
    EXPECT_EQ(window.imgArray()[59]->geometry(), twips_rect(1520, 120 + 500 * 43, 1575, 720));

    const auto* big = t.find<CardImage>("imgDetails");
    for (int i = 0; i < 60; ++i) {
        const QPoint at = point_on(window, i);
        // From the margin, where no card lies: scrolled into view, slot after slot stands at
        // the same place in the window. Each card differs from the one before.
        QTest::mouseMove(window.windowHandle(), QPoint(2, 2));
        QTest::mouseMove(window.windowHandle(), at);
        EXPECT_EQ(big->tag(), pile[static_cast<std::size_t>(i)]) << "slot " << i;
    }
    // Cards are taken from both columns and from past the 44th slot.
    for (const int slot : {59, 0, 16, 43, 44}) {
        open(pile);
        // Only the board's own resource built, so that no card of the pile is a duplicate.
        state().picks[0][1] = kEnd;
        click(window, slot);
        EXPECT_EQ(list_length(state().discards), 59) << "slot " << slot;
        EXPECT_EQ(state().picks[0][1], pile[static_cast<std::size_t>(slot)]) << "slot " << slot;
        EXPECT_FALSE(window.isVisible()) << "slot " << slot;
    }
}

TEST_F(DiscardPileTest, HidingItFromCodeIsNoCloseAndLeavesNothingToTake) {
    DiscardPileWindow& window = open({12, 40, 7});
    const CardImage* slot = window.imgArray()[1];
    const QPointF inside(8, 8);
    QSignalSpy clicks(&others.discard_pile(), &DiscardPileHolder::card_clicked);
    QSignalSpy closes(&others.discard_pile(), &DiscardPileHolder::closed);

    // A new game drops the pending free build and hides the window.
    t.window().mnuNew_click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(loaded(), &window);
    EXPECT_EQ(closes.count(), 0);

    // A click that still reaches a slot of the pile that is gone takes nothing.
    QMouseEvent press(QEvent::MouseButtonPress, inside, inside, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, inside, inside, Qt::LeftButton, {}, {});
    QApplication::sendEvent(window.imgArray()[1], &press);
    QApplication::sendEvent(window.imgArray()[1], &release);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(slot->tag(), kEnd);
}

TEST_F(DiscardPileTest, ClosingItGivesUpTheFreeBuildAndTheNextLoadStartsAfresh) {
    // The close box, or any other close: nothing in the program closes it but the player, and a
    // closed window leaves nothing to choose in.
    const std::pair<const char*, void (*)(QWidget&)> closes[] = {
        {"the close box", close_box},
        {"a close from code", [](QWidget& window) { window.close(); }},
    };
    for (const auto& [what, close] : closes) {
        SCOPED_TRACE(what);
        QPointer<DiscardPileWindow> window = &open({12, 40, 7});
        const GameState before = state();
        window->move(10, 20);

        close(*window);

        EXPECT_EQ(state().phase, kPhaseNormal);
        EXPECT_EQ(pile_of(state()), (std::vector<CardId>{12, 40, 7}));
        EXPECT_EQ(state().picks, before.picks);
        EXPECT_EQ(state().coins, before.coins);
        EXPECT_EQ(loaded(), nullptr);
        flush_deletes();
        EXPECT_TRUE(window.isNull());

        DiscardPileWindow& again = open({7});
        EXPECT_EQ(again.pos(), QPoint(833, 300));
        EXPECT_EQ(again.imgArray()[0]->tag(), 7);
        EXPECT_FALSE(again.imgArray()[1]->isVisible());
        others.hide();
    }
}

}  // namespace
}  // namespace karvelon
