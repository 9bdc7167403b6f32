// Whole seeded games clicked through the window's own controls, as a person would play them,
// give the same saves turn after turn as the same seeds played headless.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <fstream>
#include <iterator>
#include <vector>

#include "built_program.h"
#include "game/headless_table.h"
#include "table_fixture.h"
#include "table_window/table_texts.h"

namespace karvelon {
namespace {

// Plays the same seeded game twice, once on a headless table and once by clicking in the window,
// and compares the save files byte for byte after each decision. decide chooses from the game
// state and one flag, so both runs make the same moves for as long as their states agree, and the
// first differing save marks where they parted. Those runs answer no to the final question so that
// their loops end; the last test answers yes and expects a new game.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One decision of the human's: the first card it can build, paid the dearest way, else the
// next stage, else a discard (or the stage first, when it can); in the discard-pile window the
// first card it does not own.
struct Decision {
    bool free_build = false;
    Action action = Action::kBuild;
    // An index into the human's pack or, for a free build, into the discards, where -1 means
    // giving the free build up.
    int slot = 0;
    int payment = 0;
};

// Player 0 is the human. The return value of get_payment_solutions is used as the number of ways
// to pay, and the solutions themselves are not looked at.
Decision decide(Game& game, bool stage_first) {
    GameState& s = game.state();
    Decision d;
    if (s.phase == kPhaseFreeBuild) {
        d.free_build = true;
        // Stays -1 when the discard pile is empty or the human already owns each card in it.
        d.slot = -1;
        for (int i = 0; i < list_length(s.discards); ++i) {
            if (game.is_duplicate(0, s.discards[static_cast<std::size_t>(i)]) == 0) {
                d.slot = i;
                break;
            }
        }
        return d;
    }
    Solutions solutions{};
    const int stage =
        game.get_payment_solutions(solutions, 0, s.wonder_stages_built[0], s.player_wonder[0]);
    if (stage_first && stage > 0) {
        // Slot 0 is the pack card clicked for the stage. Payments count from 0, so with three ways
        // to pay the last one is index 2.
        return {false, Action::kBuildWonder, 0, stage - 1};
    }
    const auto& pack = s.packs[static_cast<std::size_t>(s.human_pack)];
    for (int i = 0; i < row_length(s.packs, s.human_pack); ++i) {
        const int count =
            game.get_payment_solutions(solutions, 0, -1, pack[static_cast<std::size_t>(i)]);
        if (count > 0) {
            return {false, Action::kBuild, i, count - 1};
        }
    }
    // Reached with a payable stage only when stage_first is false, since the earlier test would
    // have returned.
    if (stage > 0) {
        return {false, Action::kBuildWonder, 0, stage - 1};
    }
    return {false, Action::kDiscard, 0, 0};
}

struct Played {
    std::vector<std::string> saves;  // save.txt after each decision
    std::string question;            // the final message
    int free_builds = 0;
};

struct Case {
    int players;
    std::uint64_t seed;
    int wonder_type;
    bool stage_first;
};

Played play_headless(const Case& c, const std::filesystem::path& folder) {
    HeadlessTable table;
    table.settings_given.num_players = std::to_string(c.players);
    table.settings_given.wonder_type = c.wonder_type;
    // A yes would begin another game instead of ending this one, and the loop below waits for the
    // end.
    table.answer_yes = false;
    Game game(built_cards()->catalogue, table, Random::seeded(c.seed), folder);
    game.start();
    Played played;
    while (!game.ended()) {
        const Decision d = decide(game, c.stage_first);
        if (d.free_build) {
            ++played.free_builds;
            d.slot >= 0 ? game.take_free_build(d.slot) : game.give_up_free_build();
        } else {
            table.action = d.action;
            table.payment = d.payment;
            // Both payment fields get the same index, so it holds whether the decision is a card
            // or a stage.
            table.wonder_payment = d.payment;
            game.imgDraft_click(d.slot);
        }
        // Read at once, because the next decision can write the same file again.
        played.saves.push_back(read_file(folder / "save.txt"));
    }
    played.question = table.questions.empty() ? "" : table.questions.back();
    return played;
}

Played play_in_the_window(const Case& c) {
    TestTable t(c.players, c.seed, c.wonder_type);
    t.boxes.answer_yes = false;
    Played played;
    while (t.ended == 0) {
        const Decision d = decide(t.game(), c.stage_first);
        if (d.free_build) {
            // The discard-pile window's calls.
            ++played.free_builds;
            d.slot >= 0 ? t.window().take_free_build(d.slot) : t.window().give_up_free_build();
        } else {
            // The action's numeric value doubles as the index in the optBuild name, so the enum
            // and the radio buttons must keep the same order.
            QTest::mouseClick(t.option(static_cast<int>(d.action)), Qt::LeftButton);
            QComboBox* list = d.action == Action::kBuildWonder ? t.find<QComboBox>("cmbWonderCost")
                                                               : t.cost_list(d.slot);
            // The index is set only on a list that is shown, as a person could do no more.
            if (!list->isHidden()) {
                list->setCurrentIndex(d.payment);
            }
            t.click_draft(d.slot);
        }
        played.saves.push_back(read_file(t.folder() / "save.txt"));
        // Turns a game that never reports its end into a failed test instead of an endless loop.
        if (played.saves.size() > 100) {
            ADD_FAILURE() << "the game does not end";
            break;
        }
    }
    // A message box raised along the way fails the run even where the saves agree.
    EXPECT_TRUE(t.boxes.messages.isEmpty()) << t.boxes.messages.join("; ").toStdString();
    played.question = t.boxes.questions.isEmpty() ? "" : t.boxes.questions.back().toStdString();
    return played;
}

TEST(WholeGame, ClickedThroughTheWindowSavesWhatTheHeadlessGameSaves) {
    // Among them the human on the Hanging Gardens side B with its seventh cards, and on the
    // Mausoleum with its free builds.
    const Case cases[] = {{3, 11, 0, false}, {3, 8, 2, true}, {5, 20, 2, false}, {7, 23, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, seed " << c.seed);
        // The headless game saves here and the window in its fixture's own folder, so neither
        // overwrites the other's save.txt.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const Played headless = play_headless(c, folder.path().toStdString());
        const Played window = play_in_the_window(c);
        // Equal lengths are required first, because the loop indexes both lists by the window's
        // count.
        ASSERT_EQ(window.saves.size(), headless.saves.size());
        for (std::size_t i = 0; i < window.saves.size(); ++i) {
            // Stops at the first difference, since the saves after it would differ as a
            // consequence.
            ASSERT_EQ(window.saves[i], headless.saves[i]) << "after decision " << i;
        }
        EXPECT_EQ(window.free_builds, headless.free_builds);
        // The final message, its line ends shown as line breaks.
        EXPECT_EQ(window.question, with_line_breaks(headless.question));
        EXPECT_NE(window.question.find("\n\nPlay Again?"), std::string::npos);
        EXPECT_EQ(window.question.find('\r'), std::string::npos);
    }
}

// The boxes answer yes by default, so the click that brings up the final question also starts the
// next game, and the checks after the loop see that new game.
TEST(WholeGame, YesAtTheFinalScoresStartsANewGame) {
    TestTable t(3, 2);
    while (t.boxes.questions.isEmpty()) {
        const Decision d = decide(t.game(), false);
        if (d.free_build) {
            // Giving up each free build keeps the loop short; this test needs only to reach the
            // final scores.
            t.window().give_up_free_build();
            continue;
        }
        t.option(static_cast<int>(d.action))->setChecked(true);
        t.click_draft(d.slot);
    }
    EXPECT_EQ(t.ended, 0);
    const GameState& s = t.state();
    EXPECT_EQ(s.current_age, 1);
    EXPECT_EQ(s.phase, "");
    // A full pack of seven shows that new cards were dealt.
    EXPECT_EQ(row_length(s.packs, s.human_pack), 7);
    EXPECT_EQ(t.text("lblAge"), "Age: 1 (Pass Left)");
    EXPECT_EQ(t.text("lblDiscard"), "Discard: 0/0/0");
}

}  // namespace
}  // namespace karvelon
