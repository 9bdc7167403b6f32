// The catalogue against the facts the game relies on: deck sizes, names, choice cards, chains and
// the wonder boards, so that a slip in a transcribed row shows.
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace karvelon {
namespace {

// Checks one catalogue, built on the first call of cat() and then shared read-only, so the tests
// can run in any order. Some tests state rules, counts and samples; others compare the cards and
// boards with golden tables written in a short letter notation. The helpers letters, marks and
// stage_cell turn catalogue rows into that notation, so a mismatch prints as readable text. A
// changed card or board therefore needs its golden row updated, and often a count, range or set in
// the rule tests as well.
const Catalogue& cat() {
    static const Catalogue c = build_catalogue();
    return c;
}

// Cards of one age in the deck of `players` players, copies counted; guilds excluded.
int marked_cards(int players, int age) {
    int n = 0;
    for (int c = 0; c < kNumCards; ++c) {
        // A mark in column p adds one copy from p players upwards, so the columns are summed from
        // 3. Town Hall, marked 3, 5 and 6, counts once with 4 players, twice with 5 and three
        // times with 7.
        for (int p = 3; p <= players; ++p) {
            if (cat().card_age[c] == age && cat().card_in_deck[c][p] == 1) {
                ++n;
            }
        }
    }
    return n;
}

TEST(CatalogueDecks, EveryAgeGivesSevenCardsPerPlayer) {
    struct Row {
        int players, age1, age2, age3_marked;
    };
    // Each row holds the player count, then the expected copies for ages 1, 2 and 3. The third-age
    // figure leaves out the guilds, since they carry no marks.
    const Row rows[] = {
        {3, 21, 21, 16}, {4, 28, 28, 22}, {5, 35, 35, 28}, {6, 42, 42, 34}, {7, 49, 49, 40}};
    for (const Row& r : rows) {
        EXPECT_EQ(marked_cards(r.players, 1), r.age1) << r.players << " players";
        EXPECT_EQ(marked_cards(r.players, 2), r.age2) << r.players << " players";
        EXPECT_EQ(marked_cards(r.players, 3), r.age3_marked) << r.players << " players";
        // Tests the table above rather than the catalogue: with players + 2 guilds added, the
        // third age also comes to seven cards each. For 3 players that is 16 + 3 + 2 = 21.
        EXPECT_EQ(r.age3_marked + r.players + 2, 7 * r.players);
    }
}

TEST(CatalogueDecks, GuildsAndPseudoCardsCarryNoMarks) {
    // Pins down that ids 14 to 23 are the guilds, which the list of unmarked ids below takes for
    // granted.
    for (int c = 14; c <= 23; ++c) {
        EXPECT_EQ(cat().card_color[c], "Purple");
        EXPECT_EQ(cat().card_age[c], 3);
    }
    for (int c : {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 78, 79, 80, 81, 82, 83, 84}) {
        // Starts at column 0, so a stray mark below 3 players is caught too; marked_cards would
        // not see one.
        for (int n = 0; n < kDeckMarks; ++n) {
            EXPECT_EQ(cat().card_in_deck[c][n], 0) << "card " << c;
        }
    }
}

TEST(CatalogueCards, ColoursFollowTheIdRanges) {
    struct Range {
        int first, last;
        const char* color;
    };
    // The ranges join without a gap from 0 to 84, so each card has its colour checked once. The
    // pseudo-cards, 78 to 84, have an empty colour.
    const Range ranges[] = {{0, 13, "Brown"},  {14, 23, "Purple"}, {24, 29, "Gray"},
                            {30, 42, "Blue"},  {43, 54, "Yellow"}, {55, 65, "Red"},
                            {66, 77, "Green"}, {78, 84, ""}};
    for (const Range& r : ranges) {
        for (int c = r.first; c <= r.last; ++c) {
            EXPECT_EQ(cat().card_color[c], r.color) << "card " << c;
        }
    }
}

TEST(CatalogueCards, NameListEndsAtEightyFive) {
    EXPECT_EQ(cat().card_name[85], "-1");
    // The length stops at the "-1" entry and so includes the seven pseudo-cards: 78 + 7 = 85.
    // num_cards on the next line leaves them out.
    EXPECT_EQ(list_length(std::span<const std::string>(cat().card_name)), 85);
    EXPECT_EQ(cat().num_cards, 78);
    EXPECT_EQ(cat().card_name[83], "Papayrus");
    // Spelled like card 83. Boards 4 and 5 name their resource the same way, and it is looked up
    // by exact text, so a change of spelling has to reach all of them.
    EXPECT_EQ(cat().resource_name[6], "Papayrus");
    // A resource row has eight entries for seven resources. The last has no name, and other tests
    // check that it stays 0 in costs and production.
    EXPECT_EQ(cat().resource_name[7], "");
}

TEST(CatalogueCards, FindCardIsExactAndGivesTheFirstId) {
    struct Case {
        const char* name;
        CardId id;
    };
    // Loom is both 24 and 25, and the lower id is expected. Case and blanks count. Neither "-1"
    // nor the empty string may be found, although entry 85 holds the first and the unused entries
    // after it hold the second.
    const Case cases[] = {
        {"Loom", 24},      {"Glassworks", 26}, {"Press", 28},       {"Stone", 78},
        {"Wood", 84},      {"Lumber Yard", 0}, {"Lodge", 77},       {"loom", kEnd},
        {"Loom ", kEnd},   {" Loom", kEnd},    {"", kEnd},          {"-1", kEnd},
        {"Papyrus", kEnd}, {"Papayrus", 83},   {"Marketplace", 46},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cat().find_card(c.name), c.id) << '"' << c.name << '"';
    }
}

TEST(CatalogueCards, NamesAreUniqueButForTheThreeGrayPairs) {
    std::set<std::string> names;
    int repeats = 0;
    for (int c = 0; c < kNumCatalogued; ++c) {
        // The insert fails for a name already seen, and ids rise, so it is the later card of a
        // pair that lands here: 25 repeats the Loom of 24.
        if (!names.insert(cat().card_name[c]).second) {
            ++repeats;
            EXPECT_TRUE(c == 25 || c == 27 || c == 29) << cat().card_name[c];
        }
    }
    // Needed besides the check in the loop, which says nothing when a pair stops sharing its name.
    EXPECT_EQ(repeats, 3);
}

TEST(CatalogueCards, ChoiceCardsAreTheEitherOrProducers) {
    // Runs over the whole capacity, so the unused entries past the last card must have a clear
    // flag as well.
    for (int c = 0; c < kCardCapacity; ++c) {
        const bool choice = (c >= 4 && c <= 9) || c == 47 || c == 48;
        EXPECT_EQ(cat().card_is_choice[c], choice ? 1 : 0) << "card " << c;
    }
    EXPECT_EQ(cat().card_production[10][kWood], 2);  // Sawmill: two of one resource
    // An either-or card holds a unit of each resource it offers, and only the flag tells that from
    // producing them all. Card 48 offers W, S, C and O, so ore alone is 1.
    EXPECT_EQ(cat().card_production[48][kOre], 1);
}

TEST(CatalogueCards, ChainsNameLaterCardsAndOnlyColumnsOneAndTwo) {
    int chains = 0;
    for (int c = 0; c < kCardCapacity; ++c) {
        // Chain names may stand only in columns 1 and 2; the outer two columns must stay empty on
        // each entry, used or not.
        EXPECT_EQ(cat().card_chain[c][0], "");
        EXPECT_EQ(cat().card_chain[c][3], "");
        EXPECT_EQ(cat().card_cost[c][7], 0);
        EXPECT_EQ(cat().card_production[c][7], 0);
        for (int k : {1, 2}) {
            const std::string& target = cat().card_chain[c][k];
            if (target.empty()) {
                continue;
            }
            ++chains;
            const CardId t = cat().find_card(target);
            // Has to end the test on a failed lookup, because the next line uses t as an index.
            ASSERT_NE(t, kEnd) << target;
            // A chain leads exactly one age on: Workshop, of age 1, names Archery Range and
            // Laboratory, both of age 2.
            EXPECT_EQ(cat().card_age[t], cat().card_age[c] + 1) << target;
        }
    }
    // Counts links, not different targets: Forum is named by 44 and by 45 and counts twice. The
    // blue cards give 5 links, the yellow 5, the red 2 and the green 14.
    EXPECT_EQ(chains, 26);
}

TEST(CatalogueCards, CoinCostsAndEffectTexts) {
    for (int c = 0; c < kCardCapacity; ++c) {
        // The comparison groups before the conditional, so this reads as 1 for ids 4 to 13 and 0
        // for the rest, unused entries included.
        EXPECT_EQ(cat().card_coin_cost[c], c >= 4 && c <= 13 ? 1 : 0) << "card " << c;
    }
    EXPECT_EQ(cat().card_text[19], "1 VP for each -1 point Military counter your neighbors have.");
    EXPECT_EQ(cat().card_text[21], "Counts as either 1 Compass, Gear, or Tablet");
    EXPECT_EQ(cat().card_text[46],
              "Pay 1 coin instead of 2 when buying cloth, glass, or papayrus from the person to "
              "your left or right.");
    EXPECT_EQ(cat().card_text[47], "");
    // The samples above check wording on a few cards; this total notices a single text lost or
    // added on some other card.
    int texts = 0;
    for (const std::string& t : cat().card_text) {
        texts += t.empty() ? 0 : 1;
    }
    EXPECT_EQ(texts, 20);
}

TEST(CatalogueCards, SampleRowsInFull) {
    const Catalogue& c = cat();
    EXPECT_EQ(c.card_name[40], "Palace");
    // The columns run W, S, C, O, L, G, P and then the unused eighth. Palace costs one of each
    // resource, so seven ones and a 0.
    EXPECT_EQ(c.card_cost[40], (ResourceRow{1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(c.card_vp[40], 8);
    EXPECT_EQ(c.card_cost[37], (ResourceRow{0, 0, 2, 1, 1, 1, 1, 0}));  // Pantheon CCOLGP
    EXPECT_EQ(c.card_shields[62], 3);
    EXPECT_EQ(c.card_cost[62], (ResourceRow{2, 0, 0, 1, 1, 0, 0, 0}));  // Arsenal WWOL
    EXPECT_EQ(c.card_science[70], "Tablet");
    EXPECT_EQ(c.card_chain[67][1], "Archery Range");
    EXPECT_EQ(c.card_chain[67][2], "Laboratory");
    EXPECT_EQ(c.card_age[29], 2);
    // Column 6 is set because a further copy joins the deck at 6 players.
    EXPECT_EQ(c.card_in_deck[39][6], 1);  // Town Hall: 3, 5, 6
    EXPECT_EQ(c.card_age[84], 1);
    EXPECT_EQ(c.card_production[84][kWood], 1);
}

TEST(CatalogueWonders, StageCountsCostsAndTexts) {
    const Catalogue& c = cat();
    EXPECT_EQ(c.num_wonders, 14);
    for (int w = 0; w < kWonderCapacity; ++w) {
        // Reads from the left: no stages from id 14 on, two for board 1, four for board 13 and
        // three for the others.
        const int expected = w >= 14 ? 0 : w == 1 ? 2 : w == 13 ? 4 : 3;
        EXPECT_EQ(c.wonder_stages[w], expected) << "wonder " << w;
        // Stages beyond a board's own count must hold nothing, so leftover data from a wrongly
        // counted row shows here.
        for (int s = c.wonder_stages[w]; s < kStageCapacity; ++s) {
            EXPECT_EQ(c.wonder_stage_cost[w][s], ResourceRow{});
            EXPECT_EQ(c.wonder_stage_vp[w][s], 0);
            EXPECT_EQ(c.wonder_stage_coins[w][s], 0);
            EXPECT_EQ(c.wonder_stage_text[w][s], "");
        }
        // Starts again from 0, because the eighth cost column must be 0 in the used stages too.
        for (int s = 0; s < kStageCapacity; ++s) {
            EXPECT_EQ(c.wonder_stage_cost[w][s][7], 0);
        }
    }
    EXPECT_EQ(c.wonder_stage_text[9][0].size(), 88u);
    // The closing space belongs to the text. The T8 entry of kStageTextLabels carries it as well,
    // and stage_cell compares exactly, so trimming one of them alone breaks the board test.
    EXPECT_EQ(c.wonder_stage_text[9][0].back(), ' ');
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(
            c.wonder_stage_text[11][s],
            "When you build this, look through the discard pile and build one card for free.");
    }
    // The same effect sits at different places: the second stage of board 6 and the third of board
    // 7, both labelled T5 in the golden table.
    EXPECT_EQ(c.wonder_stage_text[6][1], c.wonder_stage_text[7][2]);
    EXPECT_EQ(c.wonder_stage_text[1][0], "Add 1 Shield to you total in each conflict resolution.");
    EXPECT_EQ(c.wonder_stage_text[1][1], c.wonder_stage_text[1][0]);
    // Four stone and one papayrus, in the fourth stage, which only board 13 has.
    EXPECT_EQ(c.wonder_stage_cost[13][3], (ResourceRow{0, 4, 0, 0, 0, 0, 1, 0}));  // SSSSP
    EXPECT_EQ(c.wonder_name[0], "The Colossus of Rhodes (A)");
    EXPECT_EQ(c.wonder_name[13], "The Pyramids of Giza (B)");
}

TEST(CatalogueWonders, ZeroPointStagesAndStageCoins) {
    const Catalogue& c = cat();
    std::set<int> zero_vp, coins;
    for (int w = 0; w < kNumWonders; ++w) {
        // Must stop at the board's own stage count. The empty stages after it have 0 VP, and board
        // 12, for one, would wrongly join the set.
        for (int s = 0; s < c.wonder_stages[w]; ++s) {
            if (c.wonder_stage_vp[w][s] == 0) {
                zero_vp.insert(w);
            }
            if (c.wonder_stage_coins[w][s] != 0) {
                coins.insert(w);
            }
        }
    }
    // A set of boards, not of stages: board 3 has two stages without points and appears once.
    EXPECT_EQ(zero_vp, (std::set<int>{0, 2, 3, 4, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(coins, (std::set<int>{1, 4, 5}));
    EXPECT_EQ(c.wonder_stage_coins[4][1], 9);
}

TEST(CatalogueWonders, EachBoardsResourceIsAPseudoCard) {
    // Boards come in pairs, side A then side B, and both sides share a resource: boards 0 and 1
    // both expect 79, Ore. The lookup goes by name, so each board's resource text must equal a
    // pseudo-card's name.
    const CardId expected[] = {79, 79, 82, 82, 83, 83, 80, 80, 84, 84, 81, 81, 78, 78};
    for (int w = 0; w < kNumWonders; ++w) {
        EXPECT_EQ(cat().find_card(cat().wonder_resource[w]), expected[w]) << "wonder " << w;
    }
}

// Every row once more, in the letters of the card tables (W Wood, S Stone, C Clay, O Ore, L Cloth,
// G Glass, P Papayrus; "W/C" for an either-or card), so that a slip in any column shows.
struct GoldenCard {
    // Picks the catalogue entry to compare; the row's position in the table plays no part.
    int id;
    const char* name;
    const char* color;
    int age;
    // The price in coins, compared with card_coin_cost.
    int coins;
    // One letter per unit, in the fixed order W, S, C, O, L, G, P that letters() produces. "WCC"
    // is right for Gardens, while "CCW" would fail.
    const char* cost;
    // Slashes stand for a set card_is_choice flag, so "W/C" and "WC" differ. With a single unit no
    // slash appears, and the flag does not show.
    const char* produces;
    int vp;
    int shields;
    const char* science;
    // Compared with chain column 1, and the next field with column 2, so swapping the two names
    // fails even though both are correct targets.
    const char* chain1;
    const char* chain2;
    // The player counts at which one more copy joins the deck, rising and joined by commas. Empty
    // for the guilds and the pseudo-cards.
    const char* copies_from;
};

// clang-format off
const GoldenCard kGoldenCards[] = {
    {0, "Lumber Yard", "Brown", 1, 0, "", "W", 0, 0, "", "", "", "3,4"},
    {1, "Stone Pit", "Brown", 1, 0, "", "S", 0, 0, "", "", "", "3,5"},
    {2, "Clay Pool", "Brown", 1, 0, "", "C", 0, 0, "", "", "", "3,5"},
    {3, "Ore Vein", "Brown", 1, 0, "", "O", 0, 0, "", "", "", "3,4"},
    {4, "Tree Farm", "Brown", 1, 1, "", "W/C", 0, 0, "", "", "", "6"},
    {5, "Excavation", "Brown", 1, 1, "", "S/C", 0, 0, "", "", "", "4"},
    {6, "Clay Pit", "Brown", 1, 1, "", "C/O", 0, 0, "", "", "", "3"},
    {7, "Timber Yard", "Brown", 1, 1, "", "W/S", 0, 0, "", "", "", "3"},
    {8, "Forest Cave", "Brown", 1, 1, "", "W/O", 0, 0, "", "", "", "5"},
    {9, "Mine", "Brown", 1, 1, "", "S/O", 0, 0, "", "", "", "6"},
    {10, "Sawmill", "Brown", 2, 1, "", "WW", 0, 0, "", "", "", "3,4"},
    {11, "Quarry", "Brown", 2, 1, "", "SS", 0, 0, "", "", "", "3,4"},
    {12, "Brickyard", "Brown", 2, 1, "", "CC", 0, 0, "", "", "", "3,4"},
    {13, "Foundry", "Brown", 2, 1, "", "OO", 0, 0, "", "", "", "3,4"},
    {14, "Workers Guild", "Purple", 3, 0, "WSCOO", "", 0, 0, "", "", "", ""},
    {15, "Craftsmens Guild", "Purple", 3, 0, "SSOO", "", 0, 0, "", "", "", ""},
    {16, "Traders Guild", "Purple", 3, 0, "LGP", "", 0, 0, "", "", "", ""},
    {17, "Philosophers Guild", "Purple", 3, 0, "CCCLP", "", 0, 0, "", "", "", ""},
    {18, "Spies Guild", "Purple", 3, 0, "CCCG", "", 0, 0, "", "", "", ""},
    {19, "Strategists Guild", "Purple", 3, 0, "SOOL", "", 0, 0, "", "", "", ""},
    {20, "Shipowners Guild", "Purple", 3, 0, "WWWGP", "", 0, 0, "", "", "", ""},
    {21, "Scientists Guild", "Purple", 3, 0, "WWOOP", "", 0, 0, "", "", "", ""},
    {22, "Magistrates Guild", "Purple", 3, 0, "WWWSL", "", 0, 0, "", "", "", ""},
    {23, "Builders Guild", "Purple", 3, 0, "SSCCG", "", 0, 0, "", "", "", ""},
    {24, "Loom", "Gray", 1, 0, "", "L", 0, 0, "", "", "", "3,6"},
    {25, "Loom", "Gray", 2, 0, "", "L", 0, 0, "", "", "", "3,5"},
    {26, "Glassworks", "Gray", 1, 0, "", "G", 0, 0, "", "", "", "3,6"},
    {27, "Glassworks", "Gray", 2, 0, "", "G", 0, 0, "", "", "", "3,5"},
    {28, "Press", "Gray", 1, 0, "", "P", 0, 0, "", "", "", "3,6"},
    {29, "Press", "Gray", 2, 0, "", "P", 0, 0, "", "", "", "3,5"},
    {30, "Pawnshop", "Blue", 1, 0, "", "", 3, 0, "", "", "", "4,7"},
    {31, "Baths", "Blue", 1, 0, "S", "", 3, 0, "", "Aqueduct", "", "3,7"},
    {32, "Altar", "Blue", 1, 0, "", "", 2, 0, "", "Temple", "", "3,5"},
    {33, "Theater", "Blue", 1, 0, "", "", 2, 0, "", "Statue", "", "3,6"},
    {34, "Aqueduct", "Blue", 2, 0, "SSS", "", 5, 0, "", "", "", "3,7"},
    {35, "Temple", "Blue", 2, 0, "WCG", "", 3, 0, "", "Pantheon", "", "3,6"},
    {36, "Statue", "Blue", 2, 0, "WOO", "", 4, 0, "", "Gardens", "", "3,7"},
    {37, "Pantheon", "Blue", 3, 0, "CCOLGP", "", 7, 0, "", "", "", "3,6"},
    {38, "Gardens", "Blue", 3, 0, "WCC", "", 5, 0, "", "", "", "3,4"},
    {39, "Town Hall", "Blue", 3, 0, "SSOG", "", 6, 0, "", "", "", "3,5,6"},
    {40, "Palace", "Blue", 3, 0, "WSCOLGP", "", 8, 0, "", "", "", "3,7"},
    {41, "Courthouse", "Blue", 2, 0, "CCL", "", 4, 0, "", "", "", "3,5"},
    {42, "Senate", "Blue", 3, 0, "WWSO", "", 6, 0, "", "", "", "3,5"},
    {43, "Tavern", "Yellow", 1, 0, "", "", 0, 0, "", "", "", "4,5,7"},
    {44, "East Trading Post", "Yellow", 1, 0, "", "", 0, 0, "", "Forum", "", "3,7"},
    {45, "West Trading Post", "Yellow", 1, 0, "", "", 0, 0, "", "Forum", "", "3,7"},
    {46, "Marketplace", "Yellow", 1, 0, "", "", 0, 0, "", "Caravansery", "", "3,6"},
    {47, "Forum", "Yellow", 2, 0, "CC", "L/G/P", 0, 0, "", "Haven", "", "3,6,7"},
    {48, "Caravansery", "Yellow", 2, 0, "WW", "W/S/C/O", 0, 0, "", "Lighthouse", "", "3,5,6"},
    {49, "Vineyard", "Yellow", 2, 0, "", "", 0, 0, "", "", "", "3,6"},
    {50, "Bazar", "Yellow", 2, 0, "", "", 0, 0, "", "", "", "4,7"},
    {51, "Haven", "Yellow", 3, 0, "WOL", "", 0, 0, "", "", "", "3,4"},
    {52, "Lighthouse", "Yellow", 3, 0, "SG", "", 0, 0, "", "", "", "3,6"},
    {53, "Chamber of Commerce", "Yellow", 3, 0, "CCP", "", 0, 0, "", "", "", "4,6"},
    {54, "Arena", "Yellow", 3, 0, "SSO", "", 0, 0, "", "", "", "3,5,7"},
    {55, "Stockade", "Red", 1, 0, "W", "", 0, 1, "", "", "", "3,7"},
    {56, "Barracks", "Red", 1, 0, "O", "", 0, 1, "", "", "", "3,5"},
    {57, "Guard Tower", "Red", 1, 0, "C", "", 0, 1, "", "", "", "3,4"},
    {58, "Walls", "Red", 2, 0, "SSS", "", 0, 2, "", "Fortifications", "", "3,7"},
    {59, "Training Ground", "Red", 2, 0, "WOO", "", 0, 2, "", "Circus", "", "4,6,7"},
    {60, "Fortifications", "Red", 3, 0, "SOOO", "", 0, 3, "", "", "", "3,7"},
    {61, "Circus", "Red", 3, 0, "SSSO", "", 0, 3, "", "", "", "4,5,6"},
    {62, "Arsenal", "Red", 3, 0, "WWOL", "", 0, 3, "", "", "", "3,4,7"},
    {63, "Stables", "Red", 2, 0, "WCO", "", 0, 2, "", "", "", "3,5"},
    {64, "Archery Range", "Red", 2, 0, "WWO", "", 0, 2, "", "", "", "3,6"},
    {65, "Siege Workshop", "Red", 3, 0, "WCCC", "", 0, 3, "", "", "", "3,5"},
    {66, "Observatory", "Green", 3, 0, "OOLG", "", 0, 0, "Gear", "", "", "3,7"},
    {67, "Workshop", "Green", 1, 0, "G", "", 0, 0, "Gear", "Archery Range", "Laboratory", "3,7"},
    {68, "Study", "Green", 3, 0, "WLP", "", 0, 0, "Gear", "", "", "3,5"},
    {69, "Laboratory", "Green", 2, 0, "CCP", "", 0, 0, "Gear", "Siege Workshop", "Observatory", "3,5"},
    {70, "School", "Green", 2, 0, "WP", "", 0, 0, "Tablet", "Academy", "Study", "3,7"},
    {71, "Scriptorium", "Green", 1, 0, "P", "", 0, 0, "Tablet", "Courthouse", "Library", "3,4"},
    {72, "Library", "Green", 2, 0, "SSL", "", 0, 0, "Tablet", "Senate", "University", "3,6"},
    {73, "University", "Green", 3, 0, "WWSO", "", 0, 0, "Tablet", "", "", "3,4"},
    {74, "Apothecary", "Green", 1, 0, "L", "", 0, 0, "Compass", "Stables", "Dispensary", "3,5"},
    {75, "Academy", "Green", 3, 0, "SSSG", "", 0, 0, "Compass", "", "", "3,7"},
    {76, "Dispensary", "Green", 2, 0, "OOG", "", 0, 0, "Compass", "Lodge", "Arena", "3,4"},
    {77, "Lodge", "Green", 3, 0, "CCLP", "", 0, 0, "Compass", "", "", "3,6"},
    {78, "Stone", "", 1, 0, "", "S", 0, 0, "", "", "", ""},
    {79, "Ore", "", 1, 0, "", "O", 0, 0, "", "", "", ""},
    {80, "Clay", "", 1, 0, "", "C", 0, 0, "", "", "", ""},
    {81, "Cloth", "", 1, 0, "", "L", 0, 0, "", "", "", ""},
    {82, "Glass", "", 1, 0, "", "G", 0, 0, "", "", "", ""},
    {83, "Papayrus", "", 1, 0, "", "P", 0, 0, "", "", "", ""},
    {84, "Wood", "", 1, 0, "", "W", 0, 0, "", "", "", ""},
};
// clang-format on

std::string letters(const ResourceRow& units, const char* separator) {
    // Indexed by resource number, so the letters must keep the order of the resource columns.
    static constexpr char kLetters[] = "WSCOLGP";
    std::string out;
    for (int r = 0; r < kNumResources; ++r) {
        // Repeats the letter once per unit. The separator goes between units, not between
        // resources: two wood with a slash would give "W/W".
        for (int u = 0; u < units[r]; ++u) {
            if (!out.empty()) {
                out += separator;
            }
            out += kLetters[r];
        }
    }
    return out;
}

std::string marks(const std::array<std::int16_t, kDeckMarks>& in_deck) {
    std::string out;
    for (int n = 0; n < kDeckMarks; ++n) {
        // Only the value 1 counts as a mark. Columns 0 to 2 are read as well, so a stray mark
        // there changes the string and fails the comparison.
        if (in_deck[n] == 1) {
            // The parentheses are needed, since + binds tighter than the conditional. Marks at 3,
            // 5 and 6 give "3,5,6", with no comma in front.
            out += (out.empty() ? "" : ",") + std::to_string(n);
        }
    }
    return out;
}

TEST(CatalogueCards, EveryRowInEveryColumn) {
    const Catalogue& c = cat();
    for (const GoldenCard& g : kGoldenCards) {
        // Names the card in a failure message. The gray pairs share their names, so there the age
        // tells the rows apart: Loom 24 is age 1 and Loom 25 is age 2.
        SCOPED_TRACE(g.name);
        EXPECT_EQ(c.card_name[g.id], g.name);
        EXPECT_EQ(c.card_color[g.id], g.color);
        EXPECT_EQ(c.card_age[g.id], g.age);
        EXPECT_EQ(c.card_coin_cost[g.id], g.coins);
        EXPECT_EQ(letters(c.card_cost[g.id], ""), g.cost);
        // The catalogue's own flag chooses the separator, so a wrong flag on a card with several
        // units fails here: Sawmill would read "W/W" instead of "WW".
        EXPECT_EQ(letters(c.card_production[g.id], c.card_is_choice[g.id] == 1 ? "/" : ""),
                  g.produces);
        EXPECT_EQ(c.card_vp[g.id], g.vp);
        EXPECT_EQ(c.card_shields[g.id], g.shields);
        EXPECT_EQ(c.card_science[g.id], g.science);
        EXPECT_EQ(c.card_chain[g.id][1], g.chain1);
        EXPECT_EQ(c.card_chain[g.id][2], g.chain2);
        EXPECT_EQ(marks(c.card_in_deck[g.id]), g.copies_from);
    }
    // Begins one past kNumCatalogued to step over the end mark's entry, whose name is "-1" and not
    // empty.
    for (int id = kNumCatalogued + 1; id < kCardCapacity; ++id) {
        EXPECT_EQ(c.card_name[id], "");
        EXPECT_EQ(c.card_age[id], 0);
        EXPECT_EQ(c.card_production[id], ResourceRow{});
    }
}

struct GoldenBoard {
    // Even ids are the A sides and odd ids the B sides.
    int id;
    const char* name;
    const char* resource;
    std::vector<std::string> stages;  // cost, VP, coins where not 0, and the text's label
};

// clang-format off
const GoldenBoard kGoldenBoards[] = {
    {0, "The Colossus of Rhodes (A)", "Ore", {"WW, 3 VP", "CCC, 0 VP, T1", "OOOO, 7 VP"}},
    {1, "The Colossus of Rhodes (B)", "Ore", {"SSS, 3 VP, 3 coins, T2", "OOOO, 4 VP, 4 coins, T2"}},
    {2, "The Lighthouse of Alexandria (A)", "Glass", {"SS, 3 VP", "OO, 0 VP, T3", "GG, 7 VP"}},
    {3, "The Lighthouse of Alexandria (B)", "Glass", {"CC, 0 VP, T3", "WW, 0 VP, T4", "SSS, 7 VP"}},
    {4, "The Temple of Artemis in Ephesus (A)", "Papayrus", {"SS, 3 VP", "WW, 0 VP, 9 coins", "PP, 7 VP"}},
    {5, "The Temple of Artemis in Ephesus (B)", "Papayrus", {"SS, 2 VP, 4 coins", "WW, 3 VP, 4 coins", "LGP, 5 VP, 4 coins"}},
    {6, "The Hanging Gardens of Babylon (A)", "Clay", {"CC, 3 VP", "WWW, 0 VP, T5", "CCCC, 7 VP"}},
    {7, "The Hanging Gardens of Babylon (B)", "Clay", {"CL, 3 VP", "WWG, 0 VP, T6", "CCCP, 0 VP, T5"}},
    {8, "The Statue of Zeus in Olympia (A)", "Wood", {"WW, 3 VP", "SS, 0 VP, T7", "OO, 7 VP"}},
    {9, "The Statue of Zeus in Olympia (B)", "Wood", {"WW, 0 VP, T8", "SS, 5 VP", "OOL, 0 VP, T9"}},
    {10, "The Mausoleum of Halicarnassus (A)", "Cloth", {"CC, 3 VP", "OOO, 0 VP, T10", "LL, 7 VP"}},
    {11, "The Mausoleum of Halicarnassus (B)", "Cloth", {"OO, 2 VP, T10", "CCC, 1 VP, T10", "LGP, 0 VP, T10"}},
    {12, "The Pyramids of Giza (A)", "Stone", {"SS, 3 VP", "WWW, 5 VP", "SSSS, 7 VP"}},
    {13, "The Pyramids of Giza (B)", "Stone", {"WW, 3 VP", "SSS, 5 VP", "CCC, 5 VP", "SSSSP, 7 VP"}},
};
// clang-format on

const char* const kStageTextLabels[][2] = {
    {"T1", "Add 2 Shields to you total in each conflict resolution."},
    {"T2", "Add 1 Shield to you total in each conflict resolution."},
    {"T3", "Gain a stone, clay, wood, or ore each turn."},
    {"T4", "Gain a glass, papayrus, or cloth each turn."},
    {"T5", "At the end of the game, gain an extra scientific symbol of your choice."},
    {"T6", "You can use your 7th Age card instead of discarding it."},
    {"T7", "Once per age, build a structure of your choice for free."},
    {"T8",
     "You can purchase stone, clay, wood, or ore from your neighbors for 1 coin instead of 2. "},
    {"T9", "You may copy a guild card of your choice built by one of your neighbors."},
    {"T10", "When you build this, look through the discard pile and build one card for free."},
};

// Writes a stage as its golden cell. Points appear even when 0, coins only when there are some:
// "WW, 0 VP, 9 coins" for the second stage of board 4, "SS, 3 VP" for its first.
std::string stage_cell(const Catalogue& c, int w, int s) {
    std::string cell = letters(c.wonder_stage_cost[w][s], "") + ", " +
                       std::to_string(c.wonder_stage_vp[w][s]) + " VP";
    if (c.wonder_stage_coins[w][s] != 0) {
        cell += ", " + std::to_string(c.wonder_stage_coins[w][s]) + " coins";
    }
    const std::string& text = c.wonder_stage_text[w][s];
    if (!text.empty()) {
        // Stays when no label matches, so a text with a slip in it gives a cell that no golden row
        // contains.
        std::string label = "unknown text";
        for (const auto& [l, t] : kStageTextLabels) {
            // Compares characters, not pointers, because text is a std::string. The listed texts
            // all differ, so at most one matches and the loop needs no early exit.
            if (text == t) {
                label = l;
            }
        }
        cell += ", " + label;
    }
    return cell;
}

TEST(CatalogueWonders, EveryBoardInEveryStage) {
    const Catalogue& c = cat();
    for (const GoldenBoard& g : kGoldenBoards) {
        SCOPED_TRACE(g.name);
        EXPECT_EQ(c.wonder_name[g.id], g.name);
        EXPECT_EQ(c.wonder_resource[g.id], g.resource);
        // An ASSERT, because the loop runs to the catalogue's count and indexes g.stages with it;
        // a larger count would read past the vector's end.
        ASSERT_EQ(c.wonder_stages[g.id], static_cast<int>(g.stages.size()));
        for (int s = 0; s < c.wonder_stages[g.id]; ++s) {
            // Cost, points, coins and text are compared as one string, so a failure prints both
            // cells in full and shows which part differs.
            EXPECT_EQ(stage_cell(c, g.id, s), g.stages[s]) << "stage " << s;
        }
    }
}

TEST(CataloguePictures, FileNamesFollowTheNames) {
    // Samples a card in both sizes, a pseudo-card and a board. The file name is the catalogue name
    // with ".jpg" after it and, for the large picture, "big " in front, so renaming a card also
    // changes which file is expected.
    EXPECT_EQ(card_picture_file(cat(), 0), "Lumber Yard.jpg");
    EXPECT_EQ(card_big_picture_file(cat(), 0), "big Lumber Yard.jpg");
    EXPECT_EQ(card_picture_file(cat(), 78), "Stone.jpg");
    EXPECT_EQ(wonder_picture_file(cat(), 0), "The Colossus of Rhodes (A).jpg");
}

}  // namespace
}  // namespace karvelon
