// The settings window: loaded hidden by the first read, its lists seeded from settings.txt,
// shown by the menu, saved by its button, and unloaded with its unsaved choices when closed;
// plugged into the main window where a game takes what it saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cerrno>
#include <csignal>
#include <optional>
#include <system_error>

#include <sys/resource.h>

#include "blocking_fifo.h"
#include "built_program.h"
#include "platform/fonts.h"
#include "platform/qt_strings.h"
#include "platform/twips.h"
#include "table_fixture.h"
#include "table_window/other_windows.h"
#include "windows/settings_window.h"

namespace karvelon {
namespace {

using Texts = std::array<QString, 4>;
// The order is that of the fields after the format number in settings.txt, and every Texts below
// follows it. The strings are the object names by which the lists are found.
constexpr std::array<const char*, 4> kListNames{"comboNumPlayers", "comboWonderType", "comboSort",
                                                "comboDetail"};
const Texts kDefaults{"4", "Random", "Color", "No"};

// findChild gives null when no list has the name, and the callers use the result unchecked, so a
// renamed control crashes them instead of failing an expectation.
QComboBox* list(const SettingsWindow& window, int i) {
    return window.findChild<QComboBox*>(kListNames[static_cast<std::size_t>(i)]);
}

Texts texts(const SettingsWindow& window) {
    Texts out;
    for (int i = 0; i < 4; ++i) {
        out[static_cast<std::size_t>(i)] = list(window, i)->currentText();
    }
    return out;
}

// Each text must be an item exactly as spelled: findText gives -1 for any other, and
// setCurrentIndex(-1) leaves the list with nothing selected.
void choose(SettingsWindow& window, const Texts& choice) {
    for (int i = 0; i < 4; ++i) {
        QComboBox* combo = list(window, i);
        combo->setCurrentIndex(combo->findText(choice[static_cast<std::size_t>(i)]));
    }
}

// Opening for writing cuts an older file to nothing, and the file is flushed and closed when the
// QFile goes out of scope, so it is complete on return. A failed ASSERT leaves only this helper;
// the calling test runs on.
void write_file(const QString& path, const QByteArray& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// An unreadable file and an empty one look alike here, so callers compare with contents that are
// not empty.
QByteArray file_contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Deletes what deleteLater left, as the event loop would.
void flush_deletes() {
    // The null receiver takes in every object of this thread. The type has to be named, since a
    // plain processEvents leaves deferred deletes waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each test gets a folder of its own, so a settings.txt written by one cannot seed the lists of
// another.
class SettingsWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // folder and the cards unchecked.
        ASSERT_TRUE(folder.isValid());
        cards = built_cards();
        ASSERT_NE(cards, nullptr);
    }
    QString settings_path() const { return folder.path() + "/settings.txt"; }

    QTemporaryDir folder;
    const LoadedCards* cards = nullptr;
};

TEST_F(SettingsWindowTest, FirstReadLoadsItHiddenWithEachControlAtItsPlaceWithItsTextAndItems) {
    TestTable t;
    OtherWindows others(t.window(), cards->pictures, folder.path(), t.boxes);
    // Building the windows loads no settings window; the settings() call below is what does it.
    ASSERT_EQ(others.settings_window().window(), nullptr);
    const Settings settings = others.settings();
    // The number of players comes as the list's text, but the wonder type as an index: 0 is
    // "Random", the first item.
    EXPECT_EQ(settings.num_players, "4");
    EXPECT_EQ(settings.wonder_type, 0);
    EXPECT_EQ(settings.sort, "Color");
    EXPECT_EQ(settings.detail, "No");

    const SettingsWindow* window = others.settings_window().window();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->objectName(), "Settings");
    EXPECT_EQ(window->windowTitle(), "Settings");
    EXPECT_EQ(window->size(), QSize(330, 250));
    EXPECT_EQ(window->windowModality(), Qt::NonModal);

    struct Control {
        const char* name;
        QRect place;
        QString text;
        QStringList items;
    };
    // Places are in twips, 15 to the pixel: Label1 stands at 8, 16 and is 153 pixels wide and 41
    // high. The text column is the caption for labels and the button, and the selected item for
    // lists.
    const Control controls[] = {
        {"Label1", twips_rect(120, 240, 2295, 615), "Number of Players:", {}},
        {"comboNumPlayers", twips_rect(2520, 240, 735, 315), "4", {"3", "4", "5", "6", "7"}},
        {"Label2", twips_rect(120, 840, 2295, 615), "Wonders to Use:", {}},
        {"comboWonderType",
         twips_rect(2400, 840, 1815, 315),
         "Random",
         {"Random", "Random A Side", "Random B Side"}},
        {"Label3", twips_rect(120, 1440, 2295, 615), "Sort Buildings By:", {}},
        {"comboSort", twips_rect(2400, 1440, 1815, 315), "Color", {"Age", "Color"}},
        {"Label4", twips_rect(120, 2040, 2295, 615), "Show Card Detail:", {}},
        {"comboDetail", twips_rect(2400, 2040, 1815, 315), "No", {"Yes", "No"}},
        {"cmdSave", twips_rect(360, 2880, 2775, 615), "Save Changes and Start New Game", {}},
    };
    for (const Control& c : controls) {
        const QWidget* control = window->findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.place) << c.name;
        // The casts sort the controls by kind. Whatever is neither label nor button has to be a
        // list, or the ASSERT in the last branch stops the test.
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            EXPECT_EQ(label->text(), c.text) << c.name;
            // The main window's faces, each text on one line within its control.
            EXPECT_EQ(label->font(), slab_font(12, false)) << c.name;
            EXPECT_LE(label->fontMetrics().horizontalAdvance(c.text), label->width()) << c.name;
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            EXPECT_EQ(button->text(), c.text) << c.name;
            EXPECT_EQ(button->font(), sans_font(8.25)) << c.name;
        } else {
            const auto* combo = qobject_cast<const QComboBox*>(control);
            ASSERT_NE(combo, nullptr) << c.name;
            // A list that took typed text could hold something that is no item, which the file
            // could not give back.
            EXPECT_FALSE(combo->isEditable()) << c.name;
            EXPECT_EQ(combo->currentText(), c.text) << c.name;
            QStringList items;
            for (int i = 0; i < combo->count(); ++i) {
                items << combo->itemText(i);
            }
            EXPECT_EQ(items, c.items) << c.name;
        }
    }
}

// The parsing itself is covered case by case in the settings file tests; here the same rules are
// followed through a real file, or none, into the lists of the window.
TEST_F(SettingsWindowTest, ListsTakeEachUsableValueOfTheFileAndTheDefaultOtherwise) {
    struct Case {
        const char* what;
        // Optional, because a missing file and an empty one are different cases.
        std::optional<QByteArray> contents;  // none: no file
        Texts expected;
    };
    const Case cases[] = {
        {"no file", std::nullopt, kDefaults},
        {"format 2", "2\r\n5\r\nRandom B Side\r\nAge\r\nYes\r\n", kDefaults},
        {"blanks around the format number",
         " 3 \r\n5\r\nRandom B Side\r\nAge\r\nYes\r\n",
         {"5", "Random B Side", "Age", "Yes"}},
        {"a stored text that is no item",
         "3\r\n5\r\nRandom C Side\r\nAge\r\nYes\r\n",
         {"5", "Random", "Age", "Yes"}},
        {"four fields", "3\r\n6\r\nRandom A Side\r\nAge\r\n", {"6", "Random A Side", "Age", "No"}},
        {"binary junk", QByteArray("\x89PNG\r\n\x1a\n\x00\x00\xff\xfe", 12), kDefaults},
        {"an overlong file",
         "3\r\n7\r\nRandom\r\nAge\r\nYes\r\n" + QByteArray(1 << 20, 'x'),
         {"7", "Random", "Age", "Yes"}},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that the case without a file does not find one left by
        // another.
        QTemporaryDir case_folder;
        ASSERT_TRUE(case_folder.isValid());
        if (c.contents) {
            write_file(case_folder.path() + "/settings.txt", *c.contents);
        }
        // Declared before the holder that is given it, and so destroyed after it.
        AnsweringBoxes boxes;
        SettingsHolder holder(case_folder.path(), boxes);
        // Called for its effect: the first read loads the window, and without it window() would be
        // null on the next line.
        holder.settings();
        EXPECT_EQ(texts(*holder.window()), c.expected) << c.what;
    }
}

TEST_F(SettingsWindowTest, ASettingsFileThatIsNoFileLeavesTheDefaultsAtOnce) {
    {
        // The name is taken by a folder, so there is something at the path but nothing to read.
        // That counts as having no settings, and the player is not told.
        ASSERT_TRUE(QDir(folder.path()).mkdir("settings.txt"));
        AnsweringBoxes boxes;
        SettingsHolder holder(folder.path(), boxes);
        holder.settings();
        EXPECT_EQ(texts(*holder.window()), kDefaults);
        EXPECT_TRUE(boxes.messages.empty());
    }
    // A FIFO would block an ordinary open, and the first game with it.
    QTemporaryDir other;
    // In a second folder, since settings.txt in the first is already a folder. Both holders must
    // reach the defaults without a message.
    BlockingFifo fifo(path_of(other.path() + "/settings.txt"));
    AnsweringBoxes boxes;
    SettingsHolder holder(other.path(), boxes);
    holder.settings();
    EXPECT_FALSE(fifo.blocked());
    EXPECT_EQ(texts(*holder.window()), kDefaults);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(SettingsWindowTest, SaveWritesTheFiveLinesHidesAndStartsTheNewGameOnThem) {
    // A longer old file is replaced whole.
    write_file(settings_path(),
               "3\r\n3\r\nRandom A Side\r\nColor\r\nNo\r\n" + QByteArray(300, '#'));
    TestTable t;
    OtherWindows others(t.window(), cards->pictures, folder.path(), t.boxes);
    // A spy counts only what is emitted after it is made, so it has to stand before the click.
    QSignalSpy new_games(&others.settings_window(), &SettingsHolder::new_game_requested);
    others.settings_window().show();
    SettingsWindow* window = others.settings_window().window();
    ASSERT_TRUE(window->isVisible());
    choose(*window, {"5", "Random B Side", "Age", "Yes"});

    // Saving, hiding and the new game all run inside this click, so the checks can follow without
    // turning the event loop.
    QTest::mouseClick(window->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);

    EXPECT_EQ(file_contents(settings_path()), "3\r\n5\r\nRandom B Side\r\nAge\r\nYes\r\n");
    // Written by rename: nothing is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"settings.txt"});
    EXPECT_TRUE(t.boxes.messages.isEmpty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(others.settings_window().window(), window) << "hidden, not unloaded";
    EXPECT_EQ(new_games.count(), 1);

    const GameState& s = t.state();
    EXPECT_EQ(s.num_players, 5);
    for (int p = 0; p < 5; ++p) {
        // Odd wonder numbers are the B sides, so "Random B Side" must give every one of the five
        // players an odd one.
        EXPECT_EQ(s.player_wonder[static_cast<std::size_t>(p)] % 2, 1) << "player " << p;
    }
    // isHidden asks about the label's own state. isVisible would also be false when the main
    // window around it is not shown.
    EXPECT_FALSE(t.find<QLabel>("lblDetail")->isHidden());
    // Read back through the window that is still loaded, as the main window reads it.
    EXPECT_EQ(others.settings().sort, "Age");
}

// Saving and starting are separate: the failed write costs one message, and the game then starts
// on what the lists show.
TEST_F(SettingsWindowTest, AFileThatCannotBeWrittenIsNamedOnceAndTheNewGameStillStarts) {
    struct Case {
        const char* what;
        QString folder;  // the program's folder
        QString file;    // the file named
    };
    // This folder is not created, so no file can be made in it.
    const QString missing = folder.path() + "/gone";
    const QString blocked = folder.path() + "/blocked";
    // mkpath makes settings.txt itself a folder, which a file cannot replace.
    ASSERT_TRUE(QDir().mkpath(blocked + "/settings.txt"));
    const Case cases[] = {
        {"a missing folder", missing, missing + "/settings.txt"},
        {"a folder in the file's place", blocked, blocked + "/settings.txt"},
    };
    for (const Case& c : cases) {
        TestTable t;
        OtherWindows others(t.window(), cards->pictures, c.folder, t.boxes);
        QSignalSpy new_games(&others.settings_window(), &SettingsHolder::new_game_requested);
        others.settings_window().show();
        SettingsWindow* window = others.settings_window().window();
        choose(*window, {"3", "Random A Side", "Age", "Yes"});

        QTest::mouseClick(window->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);

        // Fatal, because the next line indexes the first message.
        ASSERT_EQ(t.boxes.messages.size(), 1) << c.what;
        EXPECT_TRUE(t.boxes.messages[0].contains("\"" + c.file + "\""))
            << c.what << ": " << t.boxes.messages[0].toStdString();
        EXPECT_FALSE(window->isVisible()) << c.what;
        EXPECT_EQ(new_games.count(), 1) << c.what;
        EXPECT_EQ(t.state().num_players, 3) << c.what;
        // The window was hidden, not unloaded, so it keeps the choices that did not reach the
        // disk.
        EXPECT_EQ(texts(*others.settings_window().window()),
                  (Texts{"3", "Random A Side", "Age", "Yes"}))
            << c.what;
    }
}

TEST_F(SettingsWindowTest, EnterPressesTheFocusedButtonAndEscapeClosesAsTheCloseBoxDoes) {
    write_file(settings_path(), "3\r\n6\r\nRandom A Side\r\nColor\r\nNo\r\n");
    AnsweringBoxes boxes;
    SettingsHolder holder(folder.path(), boxes);
    QSignalSpy new_games(&holder, &SettingsHolder::new_game_requested);
    // Keys come through the window, as the window system gives them.
    const auto key = [&](const char* focused, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Shown anew for every key, since saving hides the window and Escape unloads it. For the
        // same reason the pointer is fetched again each time.
        holder.show();
        SettingsWindow* window = holder.window();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        window->findChild<QWidget*>(focused)->setFocus();
        EXPECT_EQ(window->focusWidget()->objectName(), focused);
        // Sent to the native window, not to the control, so that Qt itself routes the key to
        // whatever has the focus.
        QTest::keyClick(window->windowHandle(), key, modifiers);
        // A window closed by the key is deleted here, before the next round loads another.
        flush_deletes();
    };

    // On a list, Enter presses nothing.
    key("comboSort", Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(new_games.count(), 0);
    ASSERT_NE(holder.window(), nullptr);
    EXPECT_TRUE(holder.window()->isVisible());

    // Enter and keypad Enter on the button save and start the new game.
    int saved = 0;
    // The first round saves "5" and the second "7", so the file ending with "7" shows that keypad
    // Enter saved as well.
    for (const auto& [enter, modifiers] :
         {std::pair{Qt::Key_Return, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
        choose(*holder.window(), {saved == 0 ? "5" : "7", "Random B Side", "Age", "Yes"});
        key("cmdSave", enter, modifiers);
        ++saved;
        EXPECT_EQ(new_games.count(), saved);
        EXPECT_FALSE(holder.window()->isVisible());
    }
    EXPECT_EQ(file_contents(settings_path()), "3\r\n7\r\nRandom B Side\r\nAge\r\nYes\r\n");

    // Escape, from a list or from the button: the window is unloaded with its unsaved choices.
    for (const char* focused : {"comboNumPlayers", "cmdSave"}) {
        SCOPED_TRACE(focused);
        // After the first Escape no window is loaded, so it must be shown again before the lists
        // can be set.
        holder.show();
        choose(*holder.window(), {"3", "Random", "Color", "No"});
        key(focused, Qt::Key_Escape, Qt::NoModifier);
        EXPECT_EQ(holder.window(), nullptr);
        // This read loads the window afresh from the file: "7" as last saved, not the "3" chosen
        // before Escape.
        EXPECT_EQ(holder.settings().num_players, "7");
        EXPECT_EQ(new_games.count(), saved);
    }
}

// The system lets no file of the process grow past `bytes` while it stands: a write that would
// fails, as on a full disk, and needs no privilege to arrange.
class FileSizeLimit {
  public:
    // The old limit is read first, because its hard limit is kept and only the soft one lowered. A
    // process without privilege may raise the soft limit again but not the hard one.
    explicit FileSizeLimit(rlim_t bytes) {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &before_), 0);
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with EFBIG, which the program can report.
        signal_before_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before_.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    // The limit goes before the signal handler, in the reverse of the order above, so that at no
    // moment is the low limit in force with the signal's default action.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_before_);
    }
    // A copy would lift the limit when it was destroyed, while the first object still stood.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit before_{};
    void (*signal_before_)(int) = nullptr;
};

TEST_F(SettingsWindowTest, AWriteTheDiskRefusesKeepsTheOldFileWholeAndSaysWhy) {
    // Differs from the new choice in the players, the wonders, the sorting and the detail, so any
    // part of the new file that got through would show.
    const QByteArray old = "3\r\n5\r\nRandom B Side\r\nAge\r\nYes\r\n";
    write_file(settings_path(), old);
    TestTable t;
    OtherWindows others(t.window(), cards->pictures, folder.path(), t.boxes);
    others.settings_window().show();
    SettingsWindow* window = others.settings_window().window();
    choose(*window, {"3", "Random A Side", "Color", "No"});
    {
        // The new file takes ten bytes of its thirty.
        FileSizeLimit full(10);
        // The limit holds for the whole process, so the block spans the click alone and ends
        // before the checks.
        QTest::mouseClick(window->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
    }

    EXPECT_EQ(file_contents(settings_path()), old);
    // The partly written file must be gone too, not only kept from taking the old one's place.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"settings.txt"});
    // The reason is the system's own text for EFBIG, taken from the same category instead of
    // spelled out, as its wording depends on the platform.
    EXPECT_EQ(t.boxes.messages,
              QStringList{"The settings could not be saved to \"" + settings_path() +
                          "\": " + QString::fromStdString(std::generic_category().message(EFBIG)) +
                          ". The new game uses them all the same, but Karvelon will not remember "
                          "them next time."});
    EXPECT_EQ(t.state().num_players, 3);
}

TEST_F(SettingsWindowTest, ShowingItWhileShownChangesNothing) {
    AnsweringBoxes boxes;
    SettingsHolder holder(folder.path(), boxes);
    holder.show();
    SettingsWindow* window = holder.window();
    ASSERT_TRUE(window->isVisible());
    choose(*window, {"7", "Random A Side", "Age", "Yes"});
    window->move(40, 50);
    // Lets the move settle, so that the recorded place is the one the second show() must keep.
    QApplication::processEvents();
    const QPoint place = window->pos();

    holder.show();

    EXPECT_EQ(holder.window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), place);
    EXPECT_EQ(texts(*window), (Texts{"7", "Random A Side", "Age", "Yes"}));
    int shown = 0;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        // The condition adds 1 or 0. A second window loaded by mistake would be visible under the
        // same name and make the sum 2.
        shown += w->objectName() == "Settings" && w->isVisible();
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(SettingsWindowTest, ClosingItDropsTheUnsavedChoicesAndTheNextReadLoadsItAgain) {
    write_file(settings_path(), "3\r\n6\r\nRandom A Side\r\nColor\r\nNo\r\n");
    AnsweringBoxes boxes;
    SettingsHolder holder(folder.path(), boxes);
    holder.show();
    // A QPointer turns null when its object is deleted, so the test can tell a deleted window from
    // one merely let go.
    QPointer<SettingsWindow> closed = holder.window();
    choose(*closed, {"3", "Random B Side", "Age", "Yes"});
    // While a window is loaded, settings are read from its lists, not from the file, which still
    // says "Color".
    EXPECT_EQ(holder.settings().sort, "Age") << "the lists are in force before they are saved";

    closed->close();
    // The holder lets go of the window at once, but the object lives until the deferred delete is
    // delivered.
    EXPECT_EQ(holder.window(), nullptr);
    flush_deletes();
    EXPECT_TRUE(closed.isNull());

    // With no window left this read loads a new one, hidden, and "Age" gives way to the "Color" of
    // the file.
    EXPECT_EQ(holder.settings().sort, "Color");
    ASSERT_NE(holder.window(), nullptr);
    EXPECT_FALSE(holder.window()->isVisible());
    EXPECT_EQ(texts(*holder.window()), (Texts{"6", "Random A Side", "Color", "No"}));
}

}  // namespace
}  // namespace karvelon
