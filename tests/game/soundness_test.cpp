// The soundness check of a position: what a game reaches passes, up to each bound, and one step
// past any bound is refused with its reason.
#include <gtest/gtest.h>

#include "game/position.h"
#include "game/soundness.h"

namespace karvelon {
namespace {

// Age 2 of three players, three turns in: packs of four, as a game leaves them.
struct Soundness : ::testing::Test {
    Position pos{3, 2};
    void SetUp() override {
        pos.wonder(0, kRhodesA, 1).wonder(1, kLighthouseA).wonder(2, kEphesusA);
        pos.build(0, {"Lumber Yard", "Baths", "Sawmill"}).build(1, {"Loom", "Stockade"});
        // With these 12 cards the position holds 20: 5 are built, 2 are discarded below and 1 went
        // into player 0's stage. That leaves 22 of the 42 dealt, the number a case below adds to
        // reach the bound.
        for (int k = 0; k < 3; ++k) {
            pos.pack(k, {"Aqueduct", "Temple", "Statue", "Forum"});
        }
        pos.discards({card("Altar"), card("Tavern")});
        // Each row is one player's results. Columns 0 and 1 belong to age 1, which has been
        // fought; column 2 already belongs to age 2, so a result there is refused.
        pos.s.military_tokens[0] = {1, -1, 0, 0, 0, 0, 0};
        pos.s.military_tokens[1] = {-1, 0, 0, 0, 0, 0, 0};
        pos.s.military_tokens[2] = {0, 1, 0, 0, 0, 0, 0};
        pos.coins(0, 5).coins(1, 0).coins(2, 11);
        pos.s.free_build_used = 1;
        // The base must pass, or a case could be refused for a fault it did not cause. A fatal
        // failure here keeps the test body from running.
        ASSERT_EQ(fault(), "");
    }
    std::string fault() const { return position_fault(pos.s, test_catalogue()); }
};

// Cards 0 to 77 whose names player p does not own yet, as many as asked.
void build_new(Position& pos, int player, int count) {
    for (CardId c = 0; c < kNumCards && count > 0; ++c) {
        // Asked again after each build, so two ids of one name are not both built; otherwise the
        // position would be refused for the repeated name and not for the count under test.
        if (pos.game.is_duplicate(player, c) == 0) {
            pos.build_ids(player, {c});
            --count;
        }
    }
}

void discard_more(Position& pos, int count) {
    for (int i = 0; i < count; ++i) {
        add_to_list(pos.s.discards, static_cast<CardId>(i % kNumCards));
    }
}

struct Case {
    const char* what;
    // A plain function pointer, so the lambdas capture nothing and change only the position they
    // are given.
    void (*change)(Position& pos);
    const char* reason;  // part of the fault; empty for a position that passes
};

// The base has 20 of the 42 cards dealt so far; each player has played 10 turns, so player 0 has
// built 3 of the 10 cards it may, and a player may hold 3 + 10 * 70 coins.
const Case kCases[] = {
    {"coins at the bound", [](Position& pos) { pos.coins(1, most_coins(pos.s, 1)); }, ""},
    {"coins past the bound", [](Position& pos) { pos.coins(1, most_coins(pos.s, 1) + 1); },
     "704 coins; by this turn a player has 0 to 703"},
    {"the coins that wrap at the next income", [](Position& pos) { pos.coins(2, 32767); },
     "32767 coins"},
    {"coins below 0", [](Position& pos) { pos.coins(0, -1); }, "-1 coins"},
    {"built cards at the bound", [](Position& pos) { build_new(pos, 0, 7); }, ""},
    {"built cards past the bound", [](Position& pos) { build_new(pos, 0, 8); },
     "built 11 cards; by this turn a player builds at most 10"},
    {"two cards of one name", [](Position& pos) { pos.build(1, {"Loom"}).s.picks[1][3] = 25; },
     "two cards named Loom"},
    {"the board's resource later", [](Position& pos) { pos.build_ids(1, {82}); },
     "card 82, which is no card"},
    {"no board's resource first", [](Position& pos) { pos.s.picks[2][0] = 78; },
     "do not begin with the resource"},
    {"an unknown built card", [](Position& pos) { pos.build_ids(2, {85}); }, "card 85"},
    {"every dealt card accounted for", [](Position& pos) { discard_more(pos, 22); }, ""},
    {"more cards than were dealt", [](Position& pos) { discard_more(pos, 23); },
     "hold 43 cards; the game has dealt 42"},
    {"an unknown card on the pile", [](Position& pos) { pos.discards({-2}); }, "card -2"},
    {"a pile past its table",
     [](Position& pos) { std::fill(pos.s.discards.begin(), pos.s.discards.end(), 3); }, "no end"},
    {"an unknown card in a pack", [](Position& pos) { pos.s.packs[1][2] = 84; }, "card 84"},
    {"a pack of eight",
     [](Position& pos) {
         // All three packs grow together, so unequal lengths cannot be the reason, and the total
         // is 24 + 5 + 2 + 1 = 32, still below the 42 dealt. Only the length of a pack is at
         // fault.
         for (int k = 0; k < 3; ++k) {
             pos.pack(k,
                      {"Aqueduct", "Temple", "Statue", "Forum", "Baths", "Altar", "Loom", "Press"});
         }
     },
     "more cards than a pack is dealt"},
    {"packs of unequal lengths",
     [](Position& pos) {
         pos.pack(1, {"Temple", "Statue", "Forum"});
     },
     "the packs hold 4, 3 and 4 cards"},
    {"the human's pack empty while the others hold cards", [](Position& pos) { pos.pack(0, {}); },
     "the packs hold 0, 4 and 4 cards"},
    {"the human's seventh card",
     [](Position& pos) { pos.wonder(0, kBabylonB, 2).pack(0, {"Temple"}).pack(1, {}).pack(2, {}); },
     ""},
    {"a seventh card for a computer",
     [](Position& pos) {
         // In age 2 the pack numbers run against the players' order, so player 2 holds pack 1 (0 -
         // 2 wraps to 1 among three). The single card is thus with the owner of Babylon B, and is
         // still refused: an opponent plays its seventh card within the human's click, so no
         // position waits on it.
         pos.wonder(0, kGizaA).wonder(2, kBabylonB, 2).pack(0, {}).pack(1, {"Temple"}).pack(2, {});
     },
     "the packs hold 0, 1 and 0 cards"},
    {"a seventh card without Babylon B",
     [](Position& pos) { pos.pack(0, {"Temple"}).pack(1, {}).pack(2, {}); },
     "the packs hold 1, 0 and 0 cards"},
    {"two packs of one card",
     [](Position& pos) { pos.pack(0, {"Temple"}).pack(1, {"Temple"}).pack(2, {}); },
     "the packs hold 1, 1 and 0 cards"},
    {"the age used up with the human's free build",
     [](Position& pos) { pos.wonder(0, kHalicarnassusA, 2).pack(0, {}).pack(1, {}).pack(2, {}); },
     ""},
    {"the age used up: built cards at the bound",
     [](Position& pos) {
         // Setting the board starts the player's built cards anew, so the count below begins at 0
         // and not at the base's 3: 13 added cards make 13, and the next case's 14 make 14.
         pos.wonder(0, kHalicarnassusA, 2).pack(0, {}).pack(1, {}).pack(2, {});
         build_new(pos, 0, 13);
     },
     ""},
    {"the age used up: built cards past the bound",
     [](Position& pos) {
         pos.wonder(0, kHalicarnassusA, 2).pack(0, {}).pack(1, {}).pack(2, {});
         build_new(pos, 0, 14);
     },
     "built 14 cards; by this turn a player builds at most 13"},
    {"the age used up with a free build of side B",
     [](Position& pos) { pos.wonder(0, kHalicarnassusB, 1).pack(0, {}).pack(1, {}).pack(2, {}); },
     ""},
    {"the age used up with no free build",
     [](Position& pos) { pos.wonder(0, kHalicarnassusA, 3).pack(0, {}).pack(1, {}).pack(2, {}); },
     "no free build"},
    {"two players of one board", [](Position& pos) { pos.wonder(2, kRhodesB); },
     "another player has too"},
    {"an unknown board", [](Position& pos) { pos.s.player_wonder[1] = kNumWonders; }, "board 14"},
    {"more stages than the board has", [](Position& pos) { pos.s.wonder_stages_built[0] = 4; },
     "built 4 stages of a board that has 3"},
    {"an unknown conflict result", [](Position& pos) { pos.s.military_tokens[1][0] = 3; },
     "result 3 for age 1"},
    {"a result of an age not fought", [](Position& pos) { pos.s.military_tokens[2][2] = -1; },
     "result -1 for age 2"},
    {"two players", [](Position& pos) { pos.s.num_players = 2; }, "a game of 2 players"},
    {"eight players", [](Position& pos) { pos.s.num_players = 8; }, "a game of 8 players"},
    {"age 4", [](Position& pos) { pos.s.current_age = 4; }, "in age 4"},
    {"the human's pack not in play", [](Position& pos) { pos.s.human_pack = 3; }, "pack 3"},
    {"free build flag 2", [](Position& pos) { pos.s.free_build_used = 2; }, "marked 2"},
};

TEST_F(Soundness, EachBoundHoldsExactly) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Position& p = pos;
        // Each case changes only this state, so putting the copy back at the end of the loop gives
        // the next case the same base.
        const GameState base = p.s;
        c.change(p);
        const std::string why = fault();
        if (*c.reason == '\0') {
            EXPECT_EQ(why, "");
        } else {
            // Does not stop at a failure, so the base is still put back and the remaining cases
            // run.
            EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        }
        p.s = base;
    }
}

// The last card of each pack was discarded, not played: a free build at the end of an age, taken
// at the bound, leaves a position at the bound of the next age.
TEST_F(Soundness, AFreeBuildAtTheBoundKeepsThePositionSound) {
    pos.wonder(0, kHalicarnassusA, 2).pack(0, {}).pack(1, {}).pack(2, {});
    // The bound is 13 here, as in the cases of the used up age, so the free build will be the
    // player's 14th card.
    build_new(pos, 0, most_built(pos.s, 0));
    pos.coins(0, most_coins(pos.s, 0));
    pos.discards({card("Tavern")});
    ASSERT_EQ(fault(), "");
    // Set by hand because no turn was played to earn the free build; without a pending one
    // take_free_build does nothing.
    pos.s.phase = "halik";
    pos.game.take_free_build(0);
    // Shows that the card was really built: a refused choice would leave the age open, and the
    // check below would only pass the old position again.
    ASSERT_EQ(pos.s.current_age, 3);
    EXPECT_EQ(fault(), "");
}

TEST_F(Soundness, NamesThePlayer) {
    pos.coins(2, -5);
    EXPECT_EQ(fault(), "AI2 has -5 coins; by this turn a player has 0 to 703.");
}

#ifndef NDEBUG
// A table that spoils the game when asked to redraw the panels, as a faulty turn might.
struct SpoilingTable : HeadlessTable {
    // Null until the test sets it, so that redraws during start leave the new game as it is.
    GameState* spoil = nullptr;
    void refresh_screen() override {
        if (spoil != nullptr) {
            spoil->coins[1] = 32767;
        }
    }
};

// The ending DeathTest makes GoogleTest run this suite before the ordinary ones.
TEST(SoundnessDeathTest, ADebugBuildStopsATurnThatLeavesAnUnsoundPosition) {
    TempFolder folder;
    SpoilingTable table;
    Game game(test_catalogue(), table, Random::seeded(1), folder.path());
    game.start();
    table.spoil = &game.state();
    // A discard costs nothing and is not refused for a card in the pack, so the click plays a
    // whole turn and reaches the redraw that spoils the coins.
    table.action = Action::kDiscard;
    // The click runs in a child process, which has to die with this text on its error output; the
    // game in this process stays as it was.
    EXPECT_DEATH(game.imgDraft_click(0), "a position that no game reaches: AI1 has 32767 coins");
}
#endif

}  // namespace
}  // namespace karvelon
