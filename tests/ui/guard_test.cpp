// Nothing a person does can crash the table: a fault inside an event puts the game and the
// screen back as they were when the event began, one message says what failed, and play goes on.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QPlainTextEdit>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "table_fixture.h"
#include "table_window/game_log.h"

namespace karvelon {
namespace {

TEST(Guard, AFaultInAClickLeavesTheGameAsItWasAndPlayGoesOn) {
    TestTable t(4);
    t.option(1)->setChecked(true);
    t.click_draft(0);
    const QString log = t.find<QPlainTextEdit>("txtLog")->toPlainText();
    ASSERT_FALSE(log.isEmpty());

    // A discard pile at its capacity: the human's discard cannot go onto it.
    GameState& s = t.state();
    for (std::size_t i = 0; i + 1 < s.discards.size(); ++i) {
        s.discards[i] = card("Altar");
    }
    s.discards.back() = kEnd;
    const GameState before = s;
    const QString discard_label = t.text("lblDiscard");
    const auto saved = std::filesystem::last_write_time(t.folder() / "save.txt");

    t.option(1)->setChecked(true);
    t.click_draft(0);
    ASSERT_EQ(t.boxes.messages.size(), 1);
    EXPECT_TRUE(t.boxes.messages[0].contains("list of 500 entries is full"))
        << t.boxes.messages[0].toStdString();
    GameState after = s;
    after.solution_count = before.solution_count;  // the redraw's own searches count anew
    EXPECT_TRUE(after == before);
    // The log lines of the moves taken back are gone; the counters and the save stand.
    EXPECT_EQ(t.find<QPlainTextEdit>("txtLog")->toPlainText(), log);
    EXPECT_EQ(t.text("lblDiscard"), discard_label);
    EXPECT_EQ(std::filesystem::last_write_time(t.folder() / "save.txt"), saved);
    // The action the human chose stands, as every other control does.
    EXPECT_TRUE(t.option(1)->isChecked());

    // With room on the pile the same click is a turn like any other.
    s.discards[0] = kEnd;
    const int pack = s.human_pack;
    t.option(1)->setChecked(true);
    t.click_draft(0);
    EXPECT_EQ(t.boxes.messages.size(), 1);
    EXPECT_NE(s.human_pack, pack);
    EXPECT_TRUE(t.find<QPlainTextEdit>("txtLog")->toPlainText().contains(
        "Human discards a card for 3 coins. "));
}

TEST(Guard, TheLogGoesBackToItsCheckpointWhateverHappenedSince) {
    GameLog log(nullptr);
    log.add_line("Human builds Altar");
    log.checkpoint();
    const QString before = log.toPlainText();
    ASSERT_EQ(before, "Human builds Altar");

    // Lines added, then the log cleared (a load) and written anew.
    log.add_line("AI1 builds Baths");
    log.flush();
    log.clear_lines();
    log.add_line("AI2 builds Theater");
    log.flush();
    log.rollback();
    EXPECT_EQ(log.toPlainText(), before);

    // Lines added, some shown and some not yet.
    log.checkpoint();
    log.add_line("AI1 builds Baths");
    log.flush();
    log.add_line("AI2 builds Theater");
    log.rollback();
    EXPECT_EQ(log.toPlainText(), before);
    log.add_line("AI3 builds Tavern");
    log.flush();
    EXPECT_EQ(log.toPlainText(), before + "\nAI3 builds Tavern");
}

namespace fs = std::filesystem;

// Everything a player sees or chooses on the table, control by control.
QStringList controls(const QWidget& window) {
    QStringList out;
    for (const QWidget* w : window.findChildren<const QWidget*>()) {
        if (w->objectName().isEmpty()) {
            continue;
        }
        const QRect place = w->geometry();
        QString line = QString("%1 shown %2 at %3,%4 %5x%6")
                           .arg(w->objectName())
                           .arg(w->isVisibleTo(&window))
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height());
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            line += " [" + label->text() + "]";
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            line += QString(" [%1] checked %2").arg(button->text()).arg(button->isChecked());
        }
        if (const auto* list = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                line += " [" + list->itemText(i) + "]";
            }
            line += QString(" chosen %1").arg(list->currentIndex());
        }
        if (const auto* image = dynamic_cast<const CardImage*>(w)) {
            line += QString(" tag %1").arg(image->tag());
        }
        if (const auto* text = qobject_cast<const QPlainTextEdit*>(w)) {
            line += " [" + text->toPlainText() + "]";
        }
        out << line;
    }
    return out;
}

std::optional<std::string> contents(const fs::path& file) {
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return f.readAll().toStdString();
}

QStringList listing(const fs::path& folder) {
    return QDir(QString::fromStdString(folder.string()))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A fault at the k-th of the calls that `event` makes through the seams (the settings read by the
// redraws and new_game, and every call on the save files), for k = 1, 2, ... until the event
// runs to its end: each time every control, the game and both save files are as they were.
void expect_every_fault_put_back(void (*event)(TestTable&)) {
    for (int k = 1;; ++k) {
        SCOPED_TRACE(testing::Message() << "a fault at call " << k);
        TestTable t(4, 5);
        // Two turns in, so that both save files are there.
        for (int turn = 0; turn < 2; ++turn) {
            t.option(1)->setChecked(true);
            t.click_draft(0);
        }
        ASSERT_TRUE(contents(t.folder() / "save0.txt").has_value());
        t.option(1)->setChecked(true);
        const QStringList shown = controls(t.window());
        const GameState before = t.state();
        const std::optional<std::string> save = contents(t.folder() / "save.txt");
        const std::optional<std::string> previous = contents(t.folder() / "save0.txt");
        const QStringList files = listing(t.folder());

        int calls = 0;
        const auto count = [&calls, k] {
            if (++calls == k) {
                throw std::runtime_error("an injected fault");
            }
        };
        t.settings.on_read = count;
        t.game().set_file_fault([count](FileCall, const fs::path&) {
            count();
            return 0;
        });
        event(t);
        t.settings.on_read = nullptr;
        t.game().set_file_fault({});
        if (calls < k) {
            EXPECT_TRUE(t.boxes.messages.isEmpty());
            EXPECT_GT(k, 2) << "the event makes next to no call that could fail";
            return;
        }

        ASSERT_EQ(t.boxes.messages,
                  QStringList{"That could not be done: an injected fault. The game is back as it "
                              "was before."});
        EXPECT_EQ(controls(t.window()), shown);
        GameState after = t.state();
        after.solution_count = before.solution_count;  // the redraw's own searches count anew
        EXPECT_TRUE(after == before);
        EXPECT_EQ(contents(t.folder() / "save.txt"), save);
        EXPECT_EQ(contents(t.folder() / "save0.txt"), previous);
        EXPECT_EQ(listing(t.folder()), files);
    }
}

TEST(Guard, AFaultAtAnyStepOfATurnPutsBackEveryControlTheGameAndBothSaveFiles) {
    expect_every_fault_put_back([](TestTable& t) { t.click_draft(0); });
}

TEST(Guard, AFaultAtAnyStepOfANewGamePutsBackEveryControlTheGameAndBothSaveFiles) {
    expect_every_fault_put_back([](TestTable& t) { t.window().mnuNew_click(); });
}

TEST(Guard, SaysSoWhenTheSaveFilesCannotBePutBack) {
    TestTable t(4, 5);
    t.option(1)->setChecked(true);
    t.click_draft(0);
    bool saved = false;
    bool failed = false;
    // The turn saves, then fails; and the disk is full by the time its save is to go back.
    t.game().set_file_fault([&](FileCall call, const fs::path& file) {
        if (call != FileCall::kRename || file.filename() != "save.txt") {
            return 0;
        }
        saved = true;
        return failed ? ENOSPC : 0;
    });
    t.settings.on_read = [&] {
        if (saved && !failed) {
            failed = true;
            throw std::runtime_error("an injected fault");
        }
    };
    t.option(1)->setChecked(true);
    t.click_draft(0);
    ASSERT_TRUE(failed);
    ASSERT_EQ(t.boxes.messages.size(), 1);
    EXPECT_EQ(t.boxes.messages[0].toStdString(),
              "That could not be done: an injected fault. The game is back as it was before, but "
              "its saved game is not: " +
                  (t.folder() / "save.txt").string() + " cannot be written (" +
                  std::generic_category().message(ENOSPC) + ").");
}

}  // namespace
}  // namespace karvelon
