// Nothing a person does can crash the table: a fault inside an event puts the game and the
// screen back as they were when the event began, one message says what failed, and play goes on.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <filesystem>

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
    EXPECT_TRUE(t.option(0)->isChecked());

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

}  // namespace
}  // namespace karvelon
