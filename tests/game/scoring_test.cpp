// Scoring: each category, the wild science symbols, the guild copy of Olympia (B) and the total.
#include <gtest/gtest.h>

#include <vector>

#include "game/position.h"

namespace karvelon {
namespace {

using Names = std::vector<std::string_view>;
using Tokens = std::array<std::int16_t, kTokenSlots>;

// The test tables keep cards in a vector, while build is called with a braced list of names, so
// this helper feeds it one name at a time. Repeated calls for a player add up, names may repeat (a
// later case builds "Press" twice), and an empty list leaves the player without cards. The names
// are views of string literals, which outlive every table that holds them.
void build_all(Position& pos, int player, const Names& names) {
    for (const std::string_view name : names) {
        pos.build(player, {name});
    }
}

// With no card or stage built, the total can come from coins alone, so the zero checks on the
// other categories show that nothing else leaks into it. One point is due for each full three
// coins and the remainder is dropped: 8 coins give 2 points, not 2.67.
TEST(ScoringBare, OnlyTheBoardsResourceScoresTheCoinPoints) {
    struct Case {
        int coins;
        double total;
    };
    // Amounts sit on both sides of each step: 2 and 3, 5 and 6, 8 and 9. Rounding to the nearest
    // point instead of down would already fail at 2 coins.
    const Case cases[] = {{0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {8, 2}, {9, 3}};
    for (const Case& c : cases) {
        Position pos(3, 3);
        pos.coins(0, c.coins);
        EXPECT_EQ(pos.game.get_civilian_score(0), 0);
        EXPECT_EQ(pos.game.get_science_score(0), 0);
        EXPECT_EQ(pos.game.get_military_score(0), 0);
        EXPECT_EQ(pos.game.get_commerce_score(0), 0);
        EXPECT_EQ(pos.game.get_guild_score(0), 0);
        EXPECT_EQ(pos.game.get_wonder_score(0), 0);
        EXPECT_EQ(pos.game.get_total_score(0), c.total) << c.coins << " coins";
    }
}

// The points are the sum of the squared counts plus 7 for each complete set, where the number of
// sets is the smallest count. For 3, 2, 1 that is 9 + 4 + 1 + 7 = 21; for 0, 5, 0 there is no set
// and only 25 remains.
TEST(ScoringSciencePoints, SquaresAndSevenPerSet) {
    struct Case {
        std::array<int, 3> counts;
        double points;
    };
    // The rows 4-2-1, 3-3-1 and 3-2-2 are the three ways to add one symbol to 3-2-1. They give 28,
    // 26 and 31, which is why a single wild symbol on that hand must be worth 31 in the next test.
    const Case cases[] = {
        {{0, 0, 0}, 0},  {{1, 1, 1}, 10}, {{3, 2, 1}, 21}, {{4, 2, 1}, 28},
        {{3, 3, 1}, 26}, {{3, 2, 2}, 31}, {{0, 5, 0}, 25}, {{2, 3, 4}, 4 + 9 + 16 + 14},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(science_points(c.counts), c.points)
            << c.counts[0] << " " << c.counts[1] << " " << c.counts[2];
    }
}

// A wild symbol goes wherever the whole hand scores highest, and two of them have to be placed
// together. The rows pair a board just below the stage that grants the symbol with one that has
// reached it: board 6 needs two stages, board 7 needs three.
TEST(ScoringScience, WildSymbolsOfTheBoardAndTheGuild) {
    const Names three_two_one = {"Observatory", "Workshop", "Study",
                                 "Apothecary",  "Academy",  "School"};
    struct Case {
        const char* what;
        Names cards;
        WonderId board;
        int stages;
        double science;
    };
    // With two wild symbols, 3-2-1 is best as 4-2-2: 16 + 4 + 4 + 14 = 38, while putting both on
    // the largest group gives 5-2-1 and only 37. Without green cards the opposite holds: two equal
    // symbols give 4, two different ones only 2. Gear and compass become 2-1-1, so 4 + 1 + 1 + 7 =
    // 13.
    const Case cases[] = {
        {"3-2-1, plain board", three_two_one, 12, 3, 21},
        {"3-2-1, Babylon (A) 2 stages", three_two_one, 6, 2, 31},
        {"3-2-1, Babylon (A) 1 stage", three_two_one, 6, 1, 21},
        {"3-2-1, Babylon (B) 3 stages", three_two_one, 7, 3, 31},
        {"3-2-1, Babylon (B) 2 stages", three_two_one, 7, 2, 21},
        {"one of each", {"Workshop", "Apothecary", "Scriptorium"}, 12, 0, 10},
        {"gear and compass", {"Workshop", "Apothecary"}, 12, 0, 2},
        {"gear and compass, both wild symbols",
         {"Workshop", "Apothecary", "Scientists Guild"},
         6,
         2,
         13},
        {"3-2-1, both wild symbols, on two symbols",
         {"Observatory", "Workshop", "Study", "Apothecary", "Academy", "School",
          "Scientists Guild"},
         6,
         2,
         38},
        {"guild alone", {"Scientists Guild"}, 12, 0, 1},
        {"guild and board, no Green card", {"Scientists Guild"}, 6, 3, 4},
        {"other cards carry no symbol", {"Palace", "Stockade", "Lumber Yard"}, 12, 0, 0},
    };
    for (const Case& c : cases) {
        Position pos(3, 3);
        pos.wonder(0, c.board, c.stages);
        build_all(pos, 0, c.cards);
        // The expected values are whole numbers held in a double, so exact comparison is fine
        // here.
        EXPECT_EQ(pos.game.get_science_score(0), c.science) << c.what;
    }
}

// Both categories are checked on the same position, so card points that slipped into the wonder
// score, or stage points into the civilian score, would show up. Stage points add up over the
// stages built: board 13 gives 3 + 5 = 8 after two and 20 after all four.
TEST(ScoringCivilianAndWonder, CardPointsAndStagePoints) {
    struct Case {
        Names cards;
        WonderId board;
        int stages;
        int civilian;
        int wonder;
    };
    // Cards that are not civilian are mixed into the first rows and must add nothing: Stockade and
    // Workshop leave the 11 points of Palace and Baths unchanged.
    const Case cases[] = {
        {{"Palace", "Baths", "Stockade", "Workshop"}, 13, 4, 11, 3 + 5 + 5 + 7},
        {{"Pawnshop", "Senate"}, 13, 2, 9, 8},
        {{}, 9, 3, 0, 5},
        {{"Town Hall"}, 7, 3, 6, 3},
        {{}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Position pos(3, 2);
        pos.wonder(1, c.board, c.stages);
        build_all(pos, 1, c.cards);
        pos.build(0, {"Gardens"});  // a neighbour's points are its own
        EXPECT_EQ(pos.game.get_civilian_score(1), c.civilian);
        EXPECT_EQ(pos.game.get_wonder_score(1), c.wonder);
    }
}

// Each scoring card has its own rate: Lighthouse, Haven and Arena give 1 per Yellow card, Brown
// card and stage, and Chamber of Commerce gives 2 per Gray card.
TEST(ScoringCommerce, YellowCardsCountTheirOwnersCardsAndStages) {
    struct Case {
        const char* what;
        Names cards;
        int stages;
        int commerce;
    };
    // Lighthouse counts itself, hence 3 with two other Yellow cards. The second Press is counted
    // as a card of its own, so Chamber of Commerce reaches 3 x 2 = 6. Haven ignores both the Loom
    // and the three stages, which keeps it at 2.
    const Case cases[] = {
        {"Lighthouse with 2 other Yellow cards", {"Lighthouse", "Tavern", "Bazar"}, 0, 3},
        {"Arena with 2 stages", {"Arena"}, 2, 2},
        {"Chamber of Commerce with 3 Gray cards",
         {"Chamber of Commerce", "Loom", "Press", "Press"},
         0,
         6},
        {"Haven with 2 Brown cards", {"Haven", "Quarry", "Mine", "Loom"}, 3, 2},
        {"other Yellow cards score nothing", {"Forum", "Caravansery", "Vineyard"}, 3, 0},
        {"no Yellow card", {"Loom", "Lumber Yard"}, 3, 0},
    };
    for (const Case& c : cases) {
        Position pos(4, 3);
        pos.wonder(1, 12, c.stages);
        build_all(pos, 1, c.cards);
        // The neighbours' cards count for none of them.
        pos.build(0, {"Ore Vein", "Loom", "Tavern"});
        pos.build(2, {"Stone Pit", "Glassworks", "Marketplace"});
        EXPECT_EQ(pos.game.get_commerce_score(1), c.commerce) << c.what;
    }
}

TEST(ScoringColor, CountsExactColourNamesOfTheOwnCards) {
    Position pos(3);
    pos.build(0, {"Lumber Yard", "Sawmill", "Loom", "Workers Guild", "Tavern"});
    pos.build(1, {"Clay Pool"});
    EXPECT_EQ(pos.game.count_color(0, "Brown"), 2);
    EXPECT_EQ(pos.game.count_color(0, "Gray"), 1);
    EXPECT_EQ(pos.game.count_color(0, "Purple"), 1);
    EXPECT_EQ(pos.game.count_color(0, "Yellow"), 1);
    EXPECT_EQ(pos.game.count_color(0, "Red"), 0);
    // The match is on the whole string and is case-sensitive. A wrong case, a trailing blank or an
    // unknown colour yields 0 rather than an error, so a misspelt colour in a caller would go
    // unnoticed.
    EXPECT_EQ(pos.game.count_color(0, "brown"), 0);
    EXPECT_EQ(pos.game.count_color(0, "Brown "), 0);
    EXPECT_EQ(pos.game.count_color(0, "Teal"), 0);
}

// Player 1 of four scores its guilds: player 0 is the previous neighbour, 2 the next, 3 neither.
TEST(ScoringGuilds, EachGuildCountsItsNeighboursOrItsOwner) {
    // Fields starting with own, prev and next belong to players 1, 0 and 2. The owner's tokens are
    // not a field, because the loop sets them to the same losing row in every case.
    struct Case {
        const char* what;
        Names own;
        Names prev;
        Names next;
        int own_stages;
        int prev_stages;
        int next_stages;
        Tokens prev_tokens;
        Tokens next_tokens;
        int points;
    };
    // The two hands hold different numbers of most colours, so reading one neighbour twice tends
    // to show. Brown is 2 here and 1 in the next hand, Gray 1 and 2, Blue 1 and 2; Workers is
    // therefore 2 + 1 = 3 and Craftsmens (1 + 2) x 2 = 6.
    const Names mixed_prev = {"Lumber Yard", "Loom",  "Tavern",  "Workshop",
                              "Stockade",    "Baths", "Clay Pit"};
    const Names mixed_next = {"Ore Vein", "Press", "Glassworks", "Forum",
                              "Library",  "Walls", "Altar",      "Temple"};
    const Tokens none{};
    // Strategists counts the -1 entries in slots 0 to 5: two for the previous neighbour and one
    // for the next. Reading slot 6 as well would give 5. Shipowners counts Purple cards including
    // itself, so with Workers Guild it adds 2 to the 4 Brown and 2 Gray.
    const Case cases[] = {
        {"Workers", {"Workers Guild"}, mixed_prev, mixed_next, 0, 0, 0, none, none, 3},
        {"Craftsmens", {"Craftsmens Guild"}, mixed_prev, mixed_next, 0, 0, 0, none, none, 6},
        {"Craftsmens, 2 and 1 Gray",
         {"Craftsmens Guild"},
         {"Loom", "Press"},
         {"Glassworks"},
         0,
         0,
         0,
         none,
         none,
         6},
        {"Traders", {"Traders Guild"}, mixed_prev, mixed_next, 0, 0, 0, none, none, 2},
        {"Philosophers", {"Philosophers Guild"}, mixed_prev, mixed_next, 0, 0, 0, none, none, 2},
        {"Spies", {"Spies Guild"}, mixed_prev, mixed_next, 0, 0, 0, none, none, 2},
        {"Magistrates", {"Magistrates Guild"}, mixed_prev, mixed_next, 0, 0, 0, none, none, 3},
        {"Scientists", {"Scientists Guild"}, mixed_prev, mixed_next, 3, 3, 3, none, none, 0},
        {"Strategists, 2 and 1 lost; slot 6 unread",
         {"Strategists Guild"},
         {},
         {},
         0,
         0,
         0,
         {-1, 1, 0, -1, 3, 3, -1},
         {0, 0, 0, 0, -1, 5, -1},
         3},
        {"Builders, stages 2, 3, 1", {"Builders Guild"}, {}, {}, 2, 3, 1, none, none, 6},
        {"Shipowners: 4 Brown, 2 Gray, another guild",
         {"Shipowners Guild", "Lumber Yard", "Stone Pit", "Sawmill", "Foundry", "Loom", "Press",
          "Workers Guild"},
         {},
         {},
         0,
         0,
         0,
         none,
         none,
         4 + 2 + 2},
        {"two guilds add up",
         {"Workers Guild", "Craftsmens Guild"},
         mixed_prev,
         mixed_next,
         0,
         0,
         0,
         none,
         none,
         9},
        {"the owner's own cards count for a neighbour guild",
         {"Workers Guild", "Lumber Yard", "Stone Pit"},
         {},
         {},
         0,
         0,
         0,
         none,
         none,
         0},
    };
    for (const Case& c : cases) {
        Position pos(4, 3);
        pos.wonder(1, 12, c.own_stages).wonder(0, 12, c.prev_stages).wonder(2, 12, c.next_stages);
        pos.wonder(3, 12, 3);
        build_all(pos, 1, c.own);
        build_all(pos, 0, c.prev);
        build_all(pos, 2, c.next);
        // Player 3 gets one card in each of six colours and three stages, so a count that reached
        // beyond the two neighbours would raise the result. Builders, for example, would be 9
        // instead of 6.
        pos.build(3, {"Lumber Yard", "Loom", "Tavern", "Workshop", "Stockade", "Baths"});
        pos.s.military_tokens[0] = c.prev_tokens;
        pos.s.military_tokens[2] = c.next_tokens;
        // Losses in every slot of the owner and of player 3 act as bait: Strategists must stay at
        // 3, although each of these rows would add 6.
        pos.s.military_tokens[1] = {-1, -1, -1, -1, -1, -1, -1};
        pos.s.military_tokens[3] = {-1, -1, -1, -1, -1, -1, -1};
        EXPECT_EQ(pos.game.count_guild_points(1), c.points) << c.what;
        // Board 12 has no guild copy, so the score must equal the plain sum of the guilds counted
        // above.
        EXPECT_EQ(pos.game.get_guild_score(1), c.points) << c.what;
    }
}

// Player 1 of four on Olympia (B) copies a guild of player 0 or 2.
TEST(ScoringGuildCopy, OlympiaBCopiesTheBestNeighbourGuild) {
    // Board 9 copies from its third stage on, and far holds the cards of player 3, who is not
    // adjacent to player 1.
    struct Case {
        const char* what;
        int stages;
        Names own;
        Names prev;
        Names next;
        Names far;
        int guild;
    };
    // Only one guild is copied, the one that adds most: Spies would give 1 and Craftsmens 4, so
    // the result is 4 and not 5. In the last row the copier's neighbours hold one Brown card,
    // giving 1; scored from its owner's seat, the same guild would count 4 + 3 = 7.
    const Case cases[] = {
        {"Spies of the previous neighbour, 3 and 2 Red",
         3,
         {},
         {"Spies Guild", "Stockade", "Walls", "Arsenal"},
         {"Barracks", "Stables"},
         {},
         5},
        {"the same with 2 stages",
         2,
         {},
         {"Spies Guild", "Stockade", "Walls", "Arsenal"},
         {"Barracks", "Stables"},
         {},
         0},
        {"the best of two",
         3,
         {},
         {"Spies Guild", "Stockade", "Loom"},
         {"Craftsmens Guild", "Press"},
         {},
         4},
        {"a guild of the next neighbour",
         3,
         {},
         {"Lumber Yard"},
         {"Workers Guild", "Ore Vein"},
         {},
         2},
        {"no guild of a player who is no neighbour",
         3,
         {},
         {"Loom"},
         {"Press"},
         {"Craftsmens Guild"},
         0},
        {"the copy adds to the own guilds",
         3,
         {"Spies Guild"},
         {"Traders Guild", "Tavern"},
         {"Bazar", "Stockade"},
         {},
         1 + 2},
        {"a copy of an own guild counts twice",
         3,
         {"Spies Guild"},
         {"Spies Guild", "Stockade"},
         {"Walls"},
         {},
         4},
        {"a copied guild is one more Purple card for the own Shipowners",
         3,
         {"Shipowners Guild"},
         {"Scientists Guild"},
         {},
         {},
         2},
        {"no copy that adds nothing", 3, {"Builders Guild"}, {"Scientists Guild"}, {}, {}, 3 + 0},
        {"the copy is scored from the copier's seat",
         3,
         {"Lumber Yard", "Stone Pit", "Clay Pool"},
         {"Workers Guild", "Ore Vein"},
         {},
         {"Lumber Yard", "Stone Pit", "Clay Pool", "Ore Vein"},
         1},
    };
    for (const Case& c : cases) {
        Position pos(4, 3);
        pos.wonder(1, 9, c.stages);
        build_all(pos, 1, c.own);
        build_all(pos, 0, c.prev);
        build_all(pos, 2, c.next);
        build_all(pos, 3, c.far);
        EXPECT_EQ(pos.game.get_guild_score(1), c.guild) << c.what;
    }
}

// Scoring is a query and must leave the state untouched, even though a copied guild counts as a
// further card of the copier while it is being valued.
TEST(ScoringGuildCopy, PutsTheRowBackExactly) {
    Position pos(3, 3);
    pos.wonder(1, 9, 3).build(1, {"Loom", "Spies Guild"});
    pos.build(0, {"Spies Guild", "Workers Guild", "Stockade"});
    pos.build(2, {"Craftsmens Guild", "Magistrates Guild", "Lumber Yard"});
    // What lies past the end mark is left as it was too.
    pos.s.picks[1][4] = 55;
    pos.s.picks[1][5] = 66;
    // The snapshot has to follow the two writes above; otherwise they would themselves make the
    // final comparison fail.
    const GameState before = pos.s;
    // The own Spies Guild gives 1 for the Stockade, and the best copy, Spies or Workers, adds 1
    // more. Craftsmens and Magistrates find no matching card at the neighbours.
    EXPECT_EQ(pos.game.get_guild_score(1), 2);
    EXPECT_EQ(pos.game.get_total_score(1), 2 + 5 + 1);
    EXPECT_EQ(pos.s, before);
}

// The copy affects the guild score only. If it also gave a wild symbol, Workshop and Apothecary
// would complete a set and science would be 10 instead of 1 + 1 = 2.
TEST(ScoringGuildCopy, ACopiedScientistsGuildGivesNoSymbol) {
    Position pos(3, 3);
    pos.wonder(1, 9, 3).build(1, {"Workshop", "Apothecary"});
    pos.build(0, {"Scientists Guild"});
    EXPECT_EQ(pos.game.get_guild_score(1), 0);
    EXPECT_EQ(pos.game.get_science_score(1), 2);
}

TEST(ScoringTotal, AddsEveryCategory) {
    // Civilian 12, science 13 (the board's symbol on Gear), military 5, commerce 3, guild 7,
    // wonder 3 and 7 coins.
    Position pos(3, 4);
    pos.wonder(0, 6, 2).coins(0, 7);
    // Science is 2-1-1 with the wild symbol, 4 + 1 + 1 + 7 = 13. Commerce is Lighthouse counting
    // three Yellow cards. The guilds give 3 Gray x 2 = 6 for Craftsmens and 1 Brown for Workers.
    pos.build(0, {"Palace", "Courthouse", "Workshop", "Apothecary", "Scriptorium", "Lighthouse",
                  "Tavern", "Vineyard", "Craftsmens Guild", "Workers Guild"});
    pos.build(1, {"Loom", "Glassworks", "Lumber Yard"});
    pos.build(2, {"Press"});
    pos.s.military_tokens[0] = {1, 0, 3, -1, 5, -3, 0};
    EXPECT_EQ(pos.game.get_civilian_score(0), 12);
    EXPECT_EQ(pos.game.get_science_score(0), 13);
    EXPECT_EQ(pos.game.get_military_score(0), 5);
    EXPECT_EQ(pos.game.get_commerce_score(0), 3);
    EXPECT_EQ(pos.game.get_guild_score(0), 7);
    EXPECT_EQ(pos.game.get_wonder_score(0), 3);
    // The seven coins count as 2 points: 12 + 13 + 5 + 3 + 7 + 3 + 2 = 45.
    EXPECT_EQ(pos.game.get_total_score(0), 45);
    // During play the military category sees only the ages fought.
    pos.s.current_age = 3;
    // Each age owns two token slots, so in age 3 only the first four count: 1 + 0 + 3 - 1 = 3. The
    // 5 and -3 of the last pair drop out, which lowers the total by 2 as well.
    EXPECT_EQ(pos.game.get_military_score(0), 3);
    EXPECT_EQ(pos.game.get_total_score(0), 43);
}

}  // namespace
}  // namespace karvelon
