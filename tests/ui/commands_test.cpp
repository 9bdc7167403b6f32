// The main window's commands: the keys R, U and N before any control sees them, the menu, the
// links, and the end of the program from File, Exit or the close box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "table_fixture.h"

namespace karvelon {
namespace {

// Keys come as a person's keys come: from the window system to the window, and on to the
// control with the focus.
void press(TestTable& t, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(t.window().windowHandle(), key, modifiers);
}

void activate(TestTable& t) {
    t.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window()));
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game's image as a save file would hold it.
std::string image_text(Game& game) {
    const int k = game.copy_game_state(0);
    std::string text;
    for (int i = 0; i < k; ++i) {
        text += std::to_string(game.image(0)[static_cast<std::size_t>(i)]) + "\r\n";
    }
    return text;
}

// Counts the key presses that reach a control.
class KeyCounter : public QObject {
  public:
    int presses = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        presses += event->type() == QEvent::KeyPress ? 1 : 0;
        return false;
    }
};

TEST(Commands, RReloadsTheLastSaveWhateverTheModifiers) {
    TestTable t(4);
    activate(t);
    t.option(1)->setChecked(true);
    t.click_draft(0);
    const std::string saved = read_file(t.folder() / "save.txt");
    const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                               Qt::ControlModifier, Qt::AltModifier,
                                               Qt::ShiftModifier | Qt::ControlModifier};
    for (const Qt::KeyboardModifiers m : modifiers) {
        t.state().coins[0] = 42;
        press(t, Qt::Key_R, m);
        EXPECT_EQ(image_text(t.game()), saved) << m;
        EXPECT_TRUE(t.find<QPlainTextEdit>("txtLog")->toPlainText().isEmpty());
    }
    EXPECT_TRUE(t.boxes.messages.isEmpty());
    // Other keys do nothing.
    t.state().coins[0] = 42;
    press(t, Qt::Key_T);
    EXPECT_EQ(t.state().coins[0], 42);
}

// The real boxes, each answered by a click on its first button once it is up.
class ClickedBoxes : public MessageBoxes {
  public:
    void show_message(QWidget* parent, const QString& text) override {
        messages << text;
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
            }
        });
        MessageBoxes::show_message(parent, text);
    }

    QStringList messages;
};

TEST(Commands, AKeyActsOnceWhateverHasTheFocusAndStillReachesIt) {
    TestTable t(4);
    ClickedBoxes boxes;
    t.window().set_message_boxes(&boxes);
    activate(t);
    // Controls that take no letters pass the key on up to the window; a list takes it. With
    // nothing focused the window itself gets it.
    for (const char* name : {"txtLog", "optBuild(0)", "cmdPrev", "cmdNext", "cmbWonder", ""}) {
        SCOPED_TRACE(*name != 0 ? name : "nothing");
        QWidget* control = *name != 0 ? t.find<QWidget>(name) : nullptr;
        if (control != nullptr) {
            control->setFocus();
        } else if (QWidget* focus = t.window().focusWidget()) {
            focus->clearFocus();
        }
        ASSERT_EQ(t.window().focusWidget(), control);
        KeyCounter counter;
        if (control != nullptr) {
            control->installEventFilter(&counter);
        }
        boxes.messages.clear();
        // Nothing saved yet: one message, in a real box, for the one press.
        press(t, Qt::Key_U);
        EXPECT_EQ(boxes.messages, QStringList{"Cannot load save0.txt: the file does not exist."});
        EXPECT_EQ(counter.presses, control != nullptr ? 1 : 0);
    }
    t.window().set_message_boxes(&t.boxes);
}

TEST(Commands, UGoesOneTurnBackAndNStartsANewGame) {
    TestTable t(4);
    activate(t);
    t.option(1)->setChecked(true);
    t.click_draft(0);
    const std::string first_turn = read_file(t.folder() / "save.txt");
    t.option(1)->setChecked(true);
    t.click_draft(0);
    ASSERT_NE(read_file(t.folder() / "save.txt"), first_turn);
    press(t, Qt::Key_U, Qt::ShiftModifier);
    EXPECT_EQ(image_text(t.game()), first_turn);
    EXPECT_EQ(t.state().human_pack, 1);

    press(t, Qt::Key_N);
    EXPECT_EQ(t.state().human_pack, 0);
    EXPECT_EQ(t.state().current_age, 1);
    EXPECT_EQ(t.state().coins[0], 3);
    EXPECT_EQ(row_length(t.state().packs, 0), 7);
}

TEST(Commands, FileNewStartsAGameAndFileSettingsShowsTheSettings) {
    TestTable t(4);
    t.option(1)->setChecked(true);
    t.click_draft(0);
    t.find<QAction>("mnuNew")->trigger();
    EXPECT_EQ(t.state().human_pack, 0);
    EXPECT_EQ(t.state().coins[0], 3);
    t.find<QAction>("mnuSettings")->trigger();
    EXPECT_EQ(t.settings.shown, 1);
    EXPECT_EQ(t.ended, 0);
}

class UrlCatcher : public QObject {
    Q_OBJECT

  public slots:
    void open(const QUrl& url) { urls << url.toString(); }

  public:
    QStringList urls;
};

// Whether the label, as the screen shows it, has a line in its text's colour under its text's
// baseline from one end of the text to the other.
bool underlined(QLabel& label) {
    const QImage drawn = on_screen(label);
    const QFontMetrics metrics(label.font());
    const int width = metrics.horizontalAdvance(label.text());
    const int left = (label.width() - width) / 2;
    const QRgb ink = label.palette().color(QPalette::WindowText).rgb();
    for (int y = metrics.ascent(); y < std::min(drawn.height(), metrics.height()); ++y) {
        int inked = 0;
        for (int x = left; x < left + width; ++x) {
            inked += drawn.pixel(x, y) == ink ? 1 : 0;
        }
        if (inked >= width * 9 / 10) {
            return true;
        }
    }
    return false;
}

TEST(Commands, TheLinksOpenTheirPages) {
    TestTable t(3);
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    for (const char* name : {"lblQuillmere", "lblRules", "lblOtherApps"}) {
        auto* link = t.find<QLabel>(name);
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor) << name;
        EXPECT_TRUE(underlined(*link)) << name;
        EXPECT_EQ(link->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << name;
        QTest::mouseClick(link, Qt::LeftButton);
    }
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(catcher.urls, (QStringList{"https://www.quillmere.example/en",
                                         "https://www.quillmere.example/en/KV-rules.html",
                                         "https://wiki.morvik.example/wiki/Other_Apps_by_morvik"}));
    EXPECT_EQ(t.text("lblQuillmere"), "Quillmere Production");
    EXPECT_EQ(t.text("lblRules"), "Rules");
    EXPECT_EQ(t.text("lblOtherApps"), "Other Apps by morvik");
}

// A top-level window that counts its close events, as the other windows' close handlers would
// act on the game.
class OtherWindow : public QWidget {
  public:
    int closed = 0;

  protected:
    void closeEvent(QCloseEvent* event) override {
        ++closed;
        QWidget::closeEvent(event);
    }
};

// Runs the event loop with `action` as its first event; its exit status, or 99 should the
// program not end.
int run_until_the_end(const std::function<void()>& action) {
    QTimer hang_guard;
    hang_guard.setSingleShot(true);
    QObject::connect(&hang_guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    hang_guard.start(20000);
    QTimer::singleShot(0, action);
    return QApplication::exec();
}

TEST(Commands, ClosingTheWindowOrFileExitEndsAtOnceWithStatusZeroAndSavesNothing) {
    for (const bool close_box : {true, false}) {
        SCOPED_TRACE(close_box ? "the close box" : "File, Exit");
        TestTable t(4);
        t.window().set_program_end({});
        OtherWindow settings;
        OtherWindow pile;
        settings.show();
        pile.show();
        const int status = run_until_the_end([&] {
            if (close_box) {
                t.window().close();
            } else {
                t.find<QAction>("mnuExit")->trigger();
            }
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(settings.closed, 0);
        EXPECT_EQ(pile.closed, 0);
        EXPECT_FALSE(std::filesystem::exists(t.folder() / "save.txt"));
        // Nothing of the game runs once the program ends.
        t.click_draft(0);
        EXPECT_EQ(t.state().human_pack, 0);
    }
}

}  // namespace
}  // namespace karvelon

#include "commands_test.moc"
