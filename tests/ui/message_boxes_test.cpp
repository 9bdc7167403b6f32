// The real message boxes: a long message wraps within a box of the usual width and shows every
// word, the final scores keep their lines, and a Yes/No question is answered by its buttons only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/message_boxes.h"
#include "table_fixture.h"

namespace karvelon {
namespace {

// What a player sees and does in the box once it is up; `act` must answer it.
void when_up(std::function<void(QWidget& box)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        act(*box);
    });
}

QLabel& text_of_box(QWidget& box) {
    auto* label = box.findChild<QLabel*>();
    EXPECT_NE(label, nullptr);
    return *label;
}

QPushButton& button(QWidget& box, QDialogButtonBox::StandardButton which) {
    QPushButton* found = box.findChild<QDialogButtonBox*>()->button(which);
    EXPECT_NE(found, nullptr);
    return *found;
}

// The close box: the window system's close, which Qt marks as spontaneous.
void close_box(QWidget& window) {
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(&window, &event);
}

// Every line of the box's text within the box, the box within the screen.
void expect_shown_whole(QWidget& box) {
    const QLabel& label = text_of_box(box);
    EXPECT_GE(label.height(), label.sizeHint().height());
    for (const QString& line : label.text().split('\n')) {
        EXPECT_LE(label.fontMetrics().horizontalAdvance(line), label.contentsRect().width())
            << line.toStdString();
    }
    EXPECT_LE(box.frameGeometry().width(), box.screen()->availableGeometry().width());
}

QString without_blanks(QString text) {
    return text.remove(QRegularExpression("\\s"));
}

TEST(MessageBoxes, ALongMessageWrapsAtBlanksAndALongPathAnywhere) {
    const QString path =
        "/home/player/" + QString("a-folder-with-a-long-name/").repeated(8) + "settings.txt";
    const QString text = "The settings could not be saved to \"" + path +
                         "\": Permission denied. The new game uses them all the same, but "
                         "Karvelon will not remember them next time.";
    QString shown;
    when_up([&](QWidget& box) {
        EXPECT_EQ(box.windowTitle(), "Karvelon");
        expect_shown_whole(box);
        // No wider than the desktop's own message boxes.
        EXPECT_LE(box.width(), 500);
        shown = text_of_box(box).text();
        button(box, QDialogButtonBox::Ok).click();
    });
    MessageBoxes().show_message(nullptr, text);

    // Every word is there, on several lines; the lines end at blanks but in the path.
    EXPECT_EQ(without_blanks(shown), without_blanks(text));
    const QStringList lines = shown.split('\n');
    EXPECT_GE(lines.size(), 4);
    qsizetype at = 0;
    for (const QString& line : lines.mid(0, lines.size() - 1)) {
        at = text.indexOf(line, at) + line.size();
        const bool in_path = at > text.indexOf(path) && at < text.indexOf(path) + path.size();
        EXPECT_TRUE(in_path || text[at] == ' ') << line.toStdString();
    }
}

TEST(MessageBoxes, TheFinalScoresKeepTheirLines) {
    QString scores = "Human and AI3 and AI1 win with 48 points.\n";
    for (int p = 0; p < 7; ++p) {
        const QString name = p == 0 ? QString("Human") : QString("AI%1").arg(p);
        scores += name +
                  "'s Score: 48 (Blue: 12, Green: 13, Red: -5, Yellow: 3, Purple: 17, Wonder: 3, "
                  "Coins: 5)\n";
    }
    scores += "\nPlay Again?";
    when_up([&](QWidget& box) {
        EXPECT_EQ(text_of_box(box).text(), scores);
        expect_shown_whole(box);
        button(box, QDialogButtonBox::Yes).click();
    });
    EXPECT_TRUE(MessageBoxes().ask_yes_no(nullptr, scores));
}

TEST(MessageBoxes, AQuestionIsAnsweredByItsButtonsOnly) {
    struct Case {
        const char* what;
        std::function<void(QWidget&)> answer;
        bool yes;
    };
    const Case cases[] = {
        {"Yes", [](QWidget& box) { button(box, QDialogButtonBox::Yes).click(); }, true},
        {"No", [](QWidget& box) { button(box, QDialogButtonBox::No).click(); }, false},
        {"Enter, on Yes", [](QWidget& box) { QTest::keyClick(box.windowHandle(), Qt::Key_Return); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool waited = false;
        when_up([&](QWidget& box) {
            QTest::keyClick(box.windowHandle(), Qt::Key_Escape);
            close_box(box);
            waited = box.isVisible();
            c.answer(box);
        });
        EXPECT_EQ(MessageBoxes().ask_yes_no(nullptr, "Play Again?"), c.yes);
        EXPECT_TRUE(waited) << "Escape or the close box answered";
    }
}

TEST(MessageBoxes, AStrayEscapeAtTheFinalScoresLeavesTheGameAsItIs) {
    TestTable t(3);
    MessageBoxes boxes;
    t.window().set_message_boxes(&boxes);
    // Yes starts a new game; No, then, ends the program.
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "then Yes" : "then No");
        t.state().current_age = 4;
        when_up([&](QWidget& box) {
            QTest::keyClick(box.windowHandle(), Qt::Key_Escape);
            close_box(box);
            EXPECT_TRUE(box.isVisible());
            EXPECT_EQ(t.ended, 0);
            button(box, yes ? QDialogButtonBox::Yes : QDialogButtonBox::No).click();
        });
        t.game().end_game();
        EXPECT_EQ(t.ended, yes ? 0 : 1);
        EXPECT_EQ(t.state().current_age, yes ? 1 : 4);
    }
    t.window().set_message_boxes(&t.boxes);
}

}  // namespace
}  // namespace karvelon
