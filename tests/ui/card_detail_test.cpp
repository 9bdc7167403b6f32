// The card detail: hovering a card of the strip or of a panel shows its large picture and its
// description, hovering the board lists its stages, and positions past the control change nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <functional>

#include "built_program.h"
#include "platform/twips.h"
#include "table_fixture.h"
#include "table_window/detail_label.h"
#include "table_window/table_texts.h"

namespace karvelon {
namespace {

// A mouse move at (x, y) twips inside `image`, as the mouse reports it.
void move_over(QWidget* image, double x, double y) {
    const QPointF at(x / kTwipsPerPixel, y / kTwipsPerPixel);
    QMouseEvent move(QEvent::MouseMove, at, image->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(image, &move);
}

TEST(CardDetail, HoveringACardShowsItsPictureAndDescriptionWhereverItLies) {
    TestTable t(3);
    t.wonder(0, kGizaA).build(0, {"Workshop"});
    t.pack({"Tree Farm", "Workshop"});
    t.redraw();
    const auto* big = t.find<CardImage>("imgDetails");
    const auto* detail = t.find<QLabel>("lblDetail");
    // Hidden by the setting, and written all the same.
    EXPECT_TRUE(detail->isHidden());

    move_over(t.draft(0), 100, 100);
    EXPECT_EQ(big->tag(), card("Tree Farm"));
    EXPECT_EQ(big->picture().size(), big->size());
    EXPECT_EQ(detail->text(),
              "Tree Farm\nDescr: \n VPs: 0 Shields: 0 Symbol: \n Produces:Wood x 1Clay x 1\n "
              "Costs:$1\nNext in build chain: ");

    const QString workshop =
        "Workshop\nDescr: \n VPs: 0 Shields: 0 Symbol: Gear\n Produces:\n Costs:Glass x 1\n"
        "Next in build chain: Archery Range, Laboratory";
    move_over(t.draft(1), 1545, 600);  // the far corner still counts
    EXPECT_EQ(detail->text(), workshop);
    move_over(t.pick(30), 0, 0);
    EXPECT_EQ(big->tag(), card("Stone"));
    move_over(t.pick(31), 10, 10);
    EXPECT_EQ(big->tag(), card("Workshop"));
    EXPECT_EQ(detail->text(), workshop);

    // Past the control, as while a button holds the mouse: the last detail stays.
    move_over(t.draft(0), -1, 10);
    move_over(t.draft(0), 10, -1);
    move_over(t.draft(0), 1546, 10);
    EXPECT_EQ(big->tag(), card("Workshop"));
    EXPECT_EQ(detail->text(), workshop);

    // Another window's image, as the discard pile's: the same test of the position.
    t.window().imgMouseMove(card("Tree Farm"), 1576, 10, 1575, 720);
    EXPECT_EQ(big->tag(), card("Workshop"));
    t.window().imgMouseMove(card("Tree Farm"), 1575, 720, 1575, 720);
    EXPECT_EQ(big->tag(), card("Tree Farm"));
}

TEST(CardDetail, HoveringTheBoardListsTheStagesOfTheBoardChosen) {
    TestTable t(3);
    t.settings.given.detail = "Yes";
    t.find<QAction>("mnuNew")->trigger();
    const auto* detail = t.find<QLabel>("lblDetail");
    EXPECT_FALSE(detail->isHidden());
    t.wonder(1, kRhodesB);
    auto* boards = t.find<QComboBox>("cmbWonder");
    boards->setCurrentIndex(1);
    emit boards->activated(1);

    move_over(t.find<CardImage>("imgWonder"), 7000, 3000);
    EXPECT_EQ(detail->text(),
              "Stage 1 Descr: Add 1 Shield to you total in each conflict resolution.\n VPs: 3 "
              "Coins: 3\n Costs:Stone x 3\nStage 2 Descr: Add 1 Shield to you total in each "
              "conflict resolution.\n VPs: 4 Coins: 4\n Costs:Ore x 4\n");
    const QString rhodes = detail->text();

    // Back and forth between a card and the board: each time the detail of what is hovered.
    for (int i = 0; i < 2; ++i) {
        move_over(t.draft(0), 100, 100);
        EXPECT_TRUE(detail->text().startsWith(QString::fromStdString(
            t.game().catalogue().card_name[static_cast<std::size_t>(t.draft(0)->tag())])));
        move_over(t.find<CardImage>("imgWonder"), 7000, 3000);
        EXPECT_EQ(detail->text(), rhodes);
    }
}

// Whether every pixel of `shown` outside `inner` is `ground`.
bool ground_around(const QImage& shown, const QRect& inner, QRgb ground) {
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (!inner.contains(x, y) && shown.pixel(x, y) != ground) {
                return false;
            }
        }
    }
    return true;
}

TEST(CardDetail, EveryCardAndBoardShowsWholeOnAnOpaqueGround) {
    TestTable t(3);
    t.settings.given.detail = "Yes";
    t.find<QAction>("mnuNew")->trigger();
    auto* detail = t.find<DetailLabel>("lblDetail");
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->geometry(), twips_rect(3480, 600, 7095, 2295));
    ASSERT_TRUE(detail->geometry().intersects(t.find<CardImage>("imgWonder")->geometry()));
    const int m = detail->margin();
    const QRect inner = detail->contentsRect().adjusted(m, m, -m, -m);
    const QRect away_from_edges = detail->rect().adjusted(m / 2, m / 2, -m / 2, -m / 2);
    const QRgb ground = detail->palette().color(QPalette::Window).rgb();
    // Nothing of the board's picture under it shows through, also before the first hover.
    EXPECT_TRUE(ground_around(on_screen(*detail), detail->rect(), ground));

    const Catalogue& catalogue = built_cards()->catalogue;
    auto* board = t.find<CardImage>("imgWonder");
    auto* boards = t.find<QComboBox>("cmbWonder");
    struct Shown {
        std::string what;
        std::function<void()> hover;
    };
    std::vector<Shown> all;
    for (CardId k = 0; k < kNumCatalogued; ++k) {
        all.push_back({catalogue.card_name[static_cast<std::size_t>(k)],
                       [&t, k] { t.window().imgMouseMove(k, 1, 1, 10, 10); }});
    }
    for (WonderId w = 0; w < kNumWonders; ++w) {
        all.push_back({catalogue.wonder_name[static_cast<std::size_t>(w)], [&, w] {
                           t.wonder(0, w);
                           emit boards->activated(0);
                           move_over(board, 100, 3000);
                       }});
    }
    for (const Shown& shown : all) {
        SCOPED_TRACE(shown.what);
        shown.hover();
        ASSERT_TRUE(detail->text().startsWith(QString::fromStdString(shown.what)) ||
                    detail->text().startsWith("Stage 1"));
        // Every line is laid out within the label, and nothing drawn reaches its edges: no
        // text is cut off there.
        EXPECT_TRUE(QRectF(inner).contains(detail->text_rect()))
            << "bottom " << detail->text_rect().bottom() << ", right "
            << detail->text_rect().right();
        EXPECT_TRUE(ground_around(on_screen(*detail), away_from_edges, ground));
    }

    // The longest, twelve lines: the last one (stage 4's costs) is drawn, within the label.
    t.wonder(0, kGizaB);
    emit boards->activated(0);
    move_over(board, 100, 3000);
    const QString twelve = detail->text();
    ASSERT_EQ(twelve.count('\n'), 12);
    const QImage whole = on_screen(*detail);
    detail->setText(twelve.section('\n', 0, 10));
    const QImage eleven = on_screen(*detail);
    QRect last_line;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            if (whole.pixel(x, y) != eleven.pixel(x, y)) {
                last_line |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_FALSE(last_line.isEmpty());
    EXPECT_TRUE(away_from_edges.contains(last_line)) << "bottom " << last_line.bottom();
}

TEST(CardDetail, TheDescriptionShownOverTheBoardKeepsThePointerFromIt) {
    TestTable t(3);
    QWindow* window = t.window().windowHandle();
    // Moves the pointer through the window to (x, y) twips of the table, as the mouse does.
    const auto point_at = [&](int x, int y) {
        QTest::mouseMove(window,
                         t.window().table()->mapTo(&t.window(), QPoint(twips(x), twips(y))));
    };
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "lblDetail shown" : "lblDetail hidden");
        t.settings.given.detail = shown ? "Yes" : "No";
        t.find<QAction>("mnuNew")->trigger();
        const auto* detail = t.find<QLabel>("lblDetail");
        ASSERT_EQ(detail->isHidden(), !shown);
        point_at(100, 100);
        move_over(t.draft(0), 100, 100);
        ASSERT_TRUE(detail->text().startsWith(
            QString::fromStdString(t.game().catalogue().card_name[t.draft(0)->tag()])));

        // Up from the card to read its detail, over the board where the label lies on it.
        point_at(5000, 2700);
        point_at(5000, 1500);
        EXPECT_EQ(detail->text().startsWith("Stage 1 Descr: "), !shown)
            << detail->text().toStdString();
    }
}

}  // namespace
}  // namespace karvelon
