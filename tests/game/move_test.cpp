// Carrying out one player's move: its coins, its log line, the seventh card, the free-build
// stages, the coin income of the Yellow cards and the discard counter.
#include <gtest/gtest.h>

#include "game/position.h"

namespace karvelon {
namespace {

// The new card lands in slot 1 because slot 0 of the picks holds the board's own resource. Taking
// it closes the gap in the pack, so Baths moves up to the front.
TEST(Move, BuildingPaysTheCoinCostAndLogs) {
    Position pos(3);
    pos.pack(0, {"Tree Farm", "Baths", "Altar"});
    // A selection is ten times the action plus the slot in the pack: 0 to 6 build, 10 to 16
    // discard, 20 to 26 use the card for a wonder stage.
    pos.s.selection[0] = 0;
    pos.game.play_selection(0);
    EXPECT_EQ(pos.s.coins[0], 2);
    EXPECT_EQ(pos.s.picks[0][1], card("Tree Farm"));
    EXPECT_EQ(row_length(pos.s.packs, 0), 2);
    EXPECT_EQ(pos.s.packs[0][0], card("Baths"));
    EXPECT_EQ(pos.table.log, (std::vector<std::string>{"Human builds Tree Farm"}));
}

// The three numbers of the label count the pile by the age of its cards, not by the age being
// played: a guild thrown away in age 1 raises the third number.
TEST(Move, DiscardingGivesThreeCoinsAndCountsTheCardsAge) {
    Position pos(3);
    pos.pack(1, {"Baths", "Workers Guild", "Altar"});
    pos.s.selection[1] = 11;  // player 1 holds pack 1 in age 1
    pos.game.play_selection(1);
    EXPECT_EQ(pos.s.coins[1], 6);
    EXPECT_EQ(pos.s.discards[0], card("Workers Guild"));
    EXPECT_EQ(pos.table.log, (std::vector<std::string>{"AI1 discards a card for 3 coins. "}));
    EXPECT_EQ(pos.table.discard_label, "Discard: 0/0/1");
}

TEST(Move, DiscardCounterCountsGuildsInAgeThree) {
    Position pos(3);
    pos.discards({card("Baths"), card("Workers Guild"), card("Altar")});
    pos.game.update_discard_counts();
    EXPECT_EQ(pos.table.discard_label, "Discard: 2/0/1");
}

// With ai_mode set the move still changes the position, but the player must see nothing of it, so
// both the label and the log stay as they were.
TEST(Move, DiscardCounterStaysDuringATrial) {
    Position pos(3);
    pos.table.discard_label = "Discard: 0/0/0";
    pos.pack(0, {"Baths", "Altar"});
    pos.s.ai_mode = 1;
    pos.s.selection[0] = 10;
    pos.game.play_selection(0);
    EXPECT_EQ(list_length(pos.s.discards), 2);  // the discard and the seventh card
    EXPECT_EQ(pos.table.discard_label, "Discard: 0/0/0");
    EXPECT_TRUE(pos.table.log.empty());
}

// When a move leaves a single card in the pack, that card is dropped on the pile as well, unless
// the player has wonder 7 with at least two stages built; then it stays to be played.
TEST(Move, TheLastCardOfAPackGoesToThePileWithoutCoins) {
    struct Case {
        WonderId wonder;
        int stages;
        bool kept;
    };
    const Case cases[] = {{12, 3, false}, {7, 1, false}, {7, 2, true}, {7, 3, true}, {6, 3, false}};
    for (const Case& c : cases) {
        Position pos(3);
        pos.wonder(0, c.wonder, c.stages);
        pos.pack(0, {"Baths", "Altar"});
        pos.s.selection[0] = 10;
        pos.game.play_selection(0);
        // Only the chosen discard pays, 3 + 3 = 6. Paying for the dropped card too would give 9.
        EXPECT_EQ(pos.s.coins[0], 6);
        EXPECT_EQ(row_length(pos.s.packs, 0), c.kept ? 1 : 0) << "wonder " << c.wonder;
        EXPECT_EQ(list_length(pos.s.discards), c.kept ? 1 : 2);
        // The dropped card gets no log line of its own.
        EXPECT_EQ(pos.table.log.size(), 1u);
    }
}

// The new stage must be counted before the last card is dealt with. In the other order the player
// would still stand at one stage and lose the card this very stage lets them keep.
TEST(Move, SecondBabylonStageBuiltWithTheSixthCardKeepsTheSeventh) {
    Position pos(3);
    pos.wonder(0, 7, 1).build(0, {"Sawmill", "Glassworks"});  // stage 2 costs WWG
    pos.pack(0, {"Baths", "Altar"});
    pos.s.selection[0] = 20;
    pos.game.play_selection(0);
    EXPECT_EQ(pos.s.wonder_stages_built[0], 2);
    EXPECT_EQ(row_length(pos.s.packs, 0), 1);
    EXPECT_EQ(pos.table.log, (std::vector<std::string>{"Human builds their wonder. "}));
}

// The coins start at 0, so what is held afterwards is exactly the stage's gain. A free build shows
// in halik, which goes from -1 to the number of the player who has it, here 0.
TEST(Move, StagesPayTheirCoinsAndMausoleumGrantsTheFreeBuild) {
    struct Case {
        WonderId wonder;
        int built;  // stages before this move
        int coins_gained;
        bool free_build;
    };
    const Case cases[] = {
        {5, 0, 4, false}, {5, 1, 4, false}, {5, 2, 4, false},  {4, 1, 9, false}, {4, 0, 0, false},
        {1, 0, 3, false}, {1, 1, 4, false}, {10, 0, 0, false}, {10, 1, 0, true}, {10, 2, 0, false},
        {11, 0, 0, true}, {11, 1, 0, true}, {11, 2, 0, true},
    };
    for (const Case& c : cases) {
        Position pos(3);
        pos.wonder(0, c.wonder, c.built).coins(0, 0);
        // Enough of everything of its own that no stage needs buying.
        pos.build_ids(0, {10, 11, 11, 12, 12, 13, 13, 24, 25, 26, 27, 28, 29});
        // Three cards leave two after the move, so the rule for the last card stays out of play
        // and the pile can be expected empty.
        pos.pack(0, {"Baths", "Altar", "Theater"});
        pos.s.halik = -1;
        pos.s.selection[0] = 21;
        pos.game.play_selection(0);
        EXPECT_EQ(pos.s.wonder_stages_built[0], c.built + 1) << "wonder " << c.wonder;
        EXPECT_EQ(pos.s.coins[0], c.coins_gained) << "wonder " << c.wonder << " stage " << c.built;
        EXPECT_EQ(pos.s.halik, c.free_build ? 0 : -1) << "wonder " << c.wonder;
        EXPECT_EQ(pos.s.packs[0][0], card("Baths"));
        EXPECT_EQ(list_length(pos.s.discards), 0);  // the stage uses its card up
    }
}

// The card is added directly, without a move, so its cost is not charged and the result is the 3
// starting coins plus the income. Lighthouse shows that the card must be in the picks before the
// counting: Tavern, Marketplace and itself make 3.
TEST(Move, YellowCardsPayTheirIncome) {
    struct Case {
        const char* name;
        int coins_gained;
    };
    const Case cases[] = {
        {"Tavern", 5},
        {"Vineyard", 4},             // Brown cards: own 1, next 2, previous 1
        {"Bazar", 2 * 4},            // Gray cards: own 2, next 0, previous 2
        {"Haven", 1},                // own Brown
        {"Lighthouse", 3},           // own Yellow: two others and itself
        {"Chamber of Commerce", 4},  // own Gray
        {"Arena", 6},                // two stages
        {"Baths", 0},
    };
    for (const Case& c : cases) {
        Position pos(4);
        pos.wonder(0, 12, 2);
        pos.build(0, {"Lumber Yard", "Loom", "Press", "Tavern", "Marketplace"});
        pos.build(1, {"Stone Pit", "Clay Pool"});
        pos.build(3, {"Ore Vein", "Glassworks", "Press"});
        // In a game of four, players 1 and 3 sit beside player 0. Counting player 2 by mistake
        // would raise Vineyard and Bazar.
        pos.build(2, {"Mine", "Loom"});  // not a neighbour of player 0
        pos.game.add_card_to_picks(0, card(c.name));
        EXPECT_EQ(pos.s.coins[0], 3 + c.coins_gained) << c.name;
        // Slot 0 is the board's resource and 1 to 5 are the cards built above, so the new one is
        // in slot 6.
        EXPECT_EQ(pos.s.picks[0][6], card(c.name));
    }
}

// Cards 24 and 25 are both called Loom, so having one rules out the other. Names must match as a
// whole, and only the asked player's own cards count.
TEST(Move, DuplicatesAreByName) {
    Position pos(3);
    pos.build_ids(0, {24});  // the age-1 Loom
    EXPECT_EQ(pos.game.is_duplicate(0, 25), 1);
    EXPECT_EQ(pos.game.is_duplicate(0, 24), 1);
    EXPECT_EQ(pos.game.is_duplicate(1, 25), 0);
    EXPECT_EQ(pos.game.is_duplicate(0, card("Stone Pit")),
              0);  // the pseudo-card "Stone" is no match
}

TEST(Move, AMoveOnAnEmptySlotOrThatCannotBePaidDoesNothing) {
    Position pos(3);
    pos.pack(0, {"Baths", "Altar", "Theater"});
    const GameState before = pos.s;
    // Slot 5 of a pack of three, tried once with each action.
    for (std::int16_t code : {5, 15, 25}) {
        pos.s.selection[0] = code;
        pos.game.play_selection(0);
        // The test wrote the selection itself, so it is put back before the comparison; what
        // remains is the move's own doing.
        pos.s.selection = before.selection;
        EXPECT_EQ(pos.s, before) << "code " << code;
    }
    // Without coins the missing Stone cannot be bought from a neighbour either, so the build is
    // refused outright and no part of it is carried out.
    pos.coins(0, 0).pack(0, {"Aqueduct", "Altar", "Theater"});  // Aqueduct needs 3 Stone
    const GameState poor = pos.s;
    pos.s.selection[0] = 0;
    pos.game.play_selection(0);
    pos.s.selection = poor.selection;
    EXPECT_EQ(pos.s, poor);
}

}  // namespace
}  // namespace karvelon
