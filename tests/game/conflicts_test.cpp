// Military strength, the conflicts at the end of each age and the change of age.
#include <gtest/gtest.h>

#include <vector>

#include "game/position.h"

namespace karvelon {
namespace {

// Cards add their own shields and only the two Colossus boards add more. Board 0 gives 2 at its
// second stage and nothing at the others; board 1 gives 1 at each of two stages, so one stage and
// a Guard Tower make 1 + 1 = 2.
TEST(ConflictsShields, CardsAndTheColossusStages) {
    struct Case {
        const char* what;
        WonderId board;
        int stages;
        std::vector<std::string_view> cards;
        int shields;
    };
    const Case cases[] = {
        {"nothing built", 12, 3, {}, 0},
        {"cards only", 12, 3, {"Stockade", "Walls", "Fortifications", "Lumber Yard"}, 6},
        {"Colossus (A), 1 stage", 0, 1, {}, 0},
        {"Colossus (A), 2 stages", 0, 2, {}, 2},
        {"Colossus (A), 3 stages, a card", 0, 3, {"Barracks"}, 3},
        {"Colossus (B), no stage", 1, 0, {}, 0},
        {"Colossus (B), 1 stage", 1, 1, {"Guard Tower"}, 2},
        {"Colossus (B), 2 stages", 1, 2, {}, 2},
        {"another board with 3 stages", 2, 3, {"Siege Workshop"}, 3},
    };
    for (const Case& c : cases) {
        Position pos(3);
        pos.wonder(1, c.board, c.stages);
        for (const std::string_view name : c.cards) {
            pos.build(1, {name});
        }
        EXPECT_EQ(pos.game.get_shields(1), c.shields) << c.what;
    }
}

// The two tokens of an age count once current_age has passed it, so the sum covers the first 2 *
// (age - 1) slots: 1 - 1 + 3 + 3 = 6 at age 3, and a further -1 + 5 makes 10 at age 4.
TEST(ConflictsTokens, CountOnlyTheAgesFought) {
    struct Case {
        int age;
        int points;
    };
    // Slot 6 is never part of a result.
    const std::array<std::int16_t, kTokenSlots> tokens{1, -1, 3, 3, -1, 5, 100};
    const Case cases[] = {{1, 0}, {2, 0}, {3, 6}, {4, 10}};
    for (const Case& c : cases) {
        Position pos(3, c.age);
        pos.s.military_tokens[2] = tokens;
        EXPECT_EQ(pos.game.count_military_tokens(2), c.points) << "age " << c.age;
        EXPECT_EQ(pos.game.get_military_score(2), c.points) << "age " << c.age;
    }
}

// Shields are 2, 1 and 2, and the pairs are settled as 0-1, 1-2 and 2-0. The first player of a
// pair writes the first slot of the age and the other player the second, so the human's win over
// AI1 stands in slot 0 of the human and slot 1 of AI1.
TEST(ConflictsNextAge, ThreePlayersFightAroundTheTableInOrder) {
    Position pos(3);
    pos.build(0, {"Stockade", "Barracks"}).build(1, {"Guard Tower"}).build(2, {"Walls"});
    // Filled packs and a used free build show what next_age touches: it clears the flag but must
    // leave the packs as they are.
    pos.pack(0, {"Tavern", "Loom"}).pack(1, {"Baths"});
    pos.s.free_build_used = 1;
    const PackTable packs = pos.s.packs;
    pos.game.next_age();

    const std::vector<std::string> log = {"Human beats AI1 in conflict.",
                                          "AI1 loses to AI2 in conflict."};
    EXPECT_EQ(pos.table.log, log);  // the tie of AI2 and the human gives no line
    using Tokens = std::array<std::int16_t, kTokenSlots>;
    EXPECT_EQ(pos.s.military_tokens[0], (Tokens{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(pos.s.military_tokens[1], (Tokens{-1, -1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(pos.s.military_tokens[2], (Tokens{0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(pos.s.current_age, 2);
    EXPECT_EQ(pos.s.free_build_used, 0);
    // The callers deal and redraw.
    EXPECT_EQ(pos.s.packs, packs);
    EXPECT_EQ(pos.table.refresh_calls, 0);
    EXPECT_EQ(pos.table.show_packs_calls, 0);
    EXPECT_TRUE(pos.table.questions.empty());
}

TEST(ConflictsNextAge, AgeTwoWritesItsOwnSlotsWithItsPoints) {
    Position pos(5, 2);
    pos.build(1, {"Walls"}).build(3, {"Stockade"}).build(4, {"Barracks", "Stables"});
    // The filler differs from the results of age 2, which are 3 and -1, so an overwritten slot can
    // be told from one left alone.
    for (int p = 0; p < 5; ++p) {
        pos.s.military_tokens[static_cast<std::size_t>(p)] = {7, 7, 9, 9, 9, 9, 9};
    }
    pos.game.next_age();
    using Tokens = std::array<std::int16_t, kTokenSlots>;
    // Shields 0, 2, 0, 1, 3: players 1 and 4 beat both neighbours, 0 and 2 lose to both, and
    // only slots 2 and 3 change.
    EXPECT_EQ(pos.s.military_tokens[1], (Tokens{7, 7, 3, 3, 9, 9, 9}));
    EXPECT_EQ(pos.s.military_tokens[0], (Tokens{7, 7, -1, -1, 9, 9, 9}));
    EXPECT_EQ(pos.s.military_tokens[2], (Tokens{7, 7, -1, -1, 9, 9, 9}));
    EXPECT_EQ(pos.s.military_tokens[3], (Tokens{7, 7, -1, 3, 9, 9, 9}));
    EXPECT_EQ(pos.s.military_tokens[4], (Tokens{7, 7, 3, 3, 9, 9, 9}));
    EXPECT_EQ(pos.s.current_age, 3);
    // Five pairs without a tie give one line each, and the last pair wraps from player 4 round to
    // the human.
    EXPECT_EQ(pos.table.log.size(), 5u);
    EXPECT_EQ(pos.table.log.back(), "AI4 beats Human in conflict.");
}

TEST(ConflictsNextAge, ATrialSettlesSilently) {
    Position pos(3);
    pos.build(1, {"Stockade"});
    // With ai_mode set the tokens are still written, but nothing reaches the log.
    pos.s.ai_mode = 1;
    pos.game.next_age();
    EXPECT_TRUE(pos.table.log.empty());
    EXPECT_EQ(pos.s.military_tokens[1][0], 1);
    EXPECT_EQ(pos.s.military_tokens[1][1], 1);
}

// Records the order of the redraws and the question.
class RecordingTable : public HeadlessTable {
  public:
    void refresh_screen() override { events.emplace_back("refresh_screen"); }
    void show_packs() override { events.emplace_back("show_packs"); }
    bool ask_yes_no(std::string_view text) override {
        events.emplace_back("ask");
        // The log is copied before the answer is given, so the test can tell that the conflict
        // lines were written ahead of the question and not after it.
        log_at_question = log;
        return HeadlessTable::ask_yes_no(text);
    }
    std::vector<std::string> events;
    std::vector<std::string> log_at_question;
};

TEST(ConflictsNextAge, TheThirdAgeEndsTheGame) {
    Position pos(3, 3);
    pos.build(2, {"Arsenal"});
    pos.s.military_tokens[0] = {1, 1, 3, 3, 0, 0, 0};
    RecordingTable table;
    table.answer_yes = false;
    // The game inside Position reports to its own table, so a second game is built on the
    // recording table and takes over the prepared state before next_age runs.
    Game game(test_catalogue(), table, Random::seeded(1), pos.folder.path());
    game.state() = pos.s;
    game.next_age();

    const std::vector<std::string> events = {"refresh_screen", "show_packs", "ask"};
    EXPECT_EQ(table.events, events);
    const std::vector<std::string> log = {"AI1 loses to AI2 in conflict.",
                                          "AI2 beats Human in conflict."};
    EXPECT_EQ(table.log_at_question, log);
    EXPECT_EQ(game.state().current_age, 4);
    EXPECT_EQ(game.state().military_tokens[0],
              (std::array<std::int16_t, kTokenSlots>{1, 1, 3, 3, 0, -1, 0}));
    EXPECT_EQ(game.state().phase, kPhaseEnd);
    EXPECT_TRUE(game.ended());
    EXPECT_TRUE(table.ended);
    // All three ages count in the final score.
    EXPECT_NE(table.questions.at(0).find("Human's Score: 8 (Blue: 0, Green: 0, Red: 7,"),
              std::string::npos);
}

}  // namespace
}  // namespace karvelon
