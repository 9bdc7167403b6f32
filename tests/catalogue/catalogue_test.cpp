// The catalogue against the facts the game relies on: deck sizes, names, choice cards, chains and
// the wonder boards, so that a slip in a transcribed row shows.
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace karvelon {
namespace {

const Catalogue& cat() {
    static const Catalogue c = build_catalogue();
    return c;
}

// Cards of one age in the deck of `players` players, copies counted; guilds excluded.
int marked_cards(int players, int age) {
    int n = 0;
    for (int c = 0; c < kNumCards; ++c) {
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
    const Row rows[] = {
        {3, 21, 21, 16}, {4, 28, 28, 22}, {5, 35, 35, 28}, {6, 42, 42, 34}, {7, 49, 49, 40}};
    for (const Row& r : rows) {
        EXPECT_EQ(marked_cards(r.players, 1), r.age1) << r.players << " players";
        EXPECT_EQ(marked_cards(r.players, 2), r.age2) << r.players << " players";
        EXPECT_EQ(marked_cards(r.players, 3), r.age3_marked) << r.players << " players";
        EXPECT_EQ(r.age3_marked + r.players + 2, 7 * r.players);
    }
}

TEST(CatalogueDecks, GuildsAndPseudoCardsCarryNoMarks) {
    for (int c = 14; c <= 23; ++c) {
        EXPECT_EQ(cat().card_color[c], "Purple");
        EXPECT_EQ(cat().card_age[c], 3);
    }
    for (int c : {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 78, 79, 80, 81, 82, 83, 84}) {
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
    EXPECT_EQ(list_length(std::span<const std::string>(cat().card_name)), 85);
    EXPECT_EQ(cat().num_cards, 78);
    EXPECT_EQ(cat().card_name[83], "Papayrus");
    EXPECT_EQ(cat().resource_name[6], "Papayrus");
    EXPECT_EQ(cat().resource_name[7], "");
}

TEST(CatalogueCards, FindCardIsExactAndGivesTheFirstId) {
    struct Case {
        const char* name;
        CardId id;
    };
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
        if (!names.insert(cat().card_name[c]).second) {
            ++repeats;
            EXPECT_TRUE(c == 25 || c == 27 || c == 29) << cat().card_name[c];
        }
    }
    EXPECT_EQ(repeats, 3);
}

TEST(CatalogueCards, ChoiceCardsAreTheEitherOrProducers) {
    for (int c = 0; c < kCardCapacity; ++c) {
        const bool choice = (c >= 4 && c <= 9) || c == 47 || c == 48;
        EXPECT_EQ(cat().card_is_choice[c], choice ? 1 : 0) << "card " << c;
    }
    EXPECT_EQ(cat().card_production[10][kWood], 2);  // Sawmill: two of one resource
    EXPECT_EQ(cat().card_production[48][kOre], 1);
}

TEST(CatalogueCards, ChainsNameLaterCardsAndOnlyColumnsOneAndTwo) {
    int chains = 0;
    for (int c = 0; c < kCardCapacity; ++c) {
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
            ASSERT_NE(t, kEnd) << target;
            EXPECT_EQ(cat().card_age[t], cat().card_age[c] + 1) << target;
        }
    }
    EXPECT_EQ(chains, 26);
}

TEST(CatalogueCards, CoinCostsAndEffectTexts) {
    for (int c = 0; c < kCardCapacity; ++c) {
        EXPECT_EQ(cat().card_coin_cost[c], c >= 4 && c <= 13 ? 1 : 0) << "card " << c;
    }
    EXPECT_EQ(cat().card_text[19], "1 VP for each -1 point Military counter your neighbors have.");
    EXPECT_EQ(cat().card_text[21], "Counts as either 1 Compass, Gear, or Tablet");
    EXPECT_EQ(cat().card_text[46],
              "Pay 1 coin instead of 2 when buying cloth, glass, or papayrus from the person to "
              "your left or right.");
    EXPECT_EQ(cat().card_text[47], "");
    int texts = 0;
    for (const std::string& t : cat().card_text) {
        texts += t.empty() ? 0 : 1;
    }
    EXPECT_EQ(texts, 20);
}

TEST(CatalogueCards, SampleRowsInFull) {
    const Catalogue& c = cat();
    EXPECT_EQ(c.card_name[40], "Palace");
    EXPECT_EQ(c.card_cost[40], (ResourceRow{1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(c.card_vp[40], 8);
    EXPECT_EQ(c.card_cost[37], (ResourceRow{0, 0, 2, 1, 1, 1, 1, 0}));  // Pantheon CCOLGP
    EXPECT_EQ(c.card_shields[62], 3);
    EXPECT_EQ(c.card_cost[62], (ResourceRow{2, 0, 0, 1, 1, 0, 0, 0}));  // Arsenal WWOL
    EXPECT_EQ(c.card_science[70], "Tablet");
    EXPECT_EQ(c.card_chain[67][1], "Archery Range");
    EXPECT_EQ(c.card_chain[67][2], "Laboratory");
    EXPECT_EQ(c.card_age[29], 2);
    EXPECT_EQ(c.card_in_deck[39][6], 1);  // Town Hall: 3, 5, 6
    EXPECT_EQ(c.card_age[84], 1);
    EXPECT_EQ(c.card_production[84][kWood], 1);
}

TEST(CatalogueWonders, StageCountsCostsAndTexts) {
    const Catalogue& c = cat();
    EXPECT_EQ(c.num_wonders, 14);
    for (int w = 0; w < kWonderCapacity; ++w) {
        const int expected = w >= 14 ? 0 : w == 1 ? 2 : w == 13 ? 4 : 3;
        EXPECT_EQ(c.wonder_stages[w], expected) << "wonder " << w;
        for (int s = c.wonder_stages[w]; s < kStageCapacity; ++s) {
            EXPECT_EQ(c.wonder_stage_cost[w][s], ResourceRow{});
            EXPECT_EQ(c.wonder_stage_vp[w][s], 0);
            EXPECT_EQ(c.wonder_stage_coins[w][s], 0);
            EXPECT_EQ(c.wonder_stage_text[w][s], "");
        }
        for (int s = 0; s < kStageCapacity; ++s) {
            EXPECT_EQ(c.wonder_stage_cost[w][s][7], 0);
        }
    }
    EXPECT_EQ(c.wonder_stage_text[9][0].size(), 88u);
    EXPECT_EQ(c.wonder_stage_text[9][0].back(), ' ');
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(
            c.wonder_stage_text[11][s],
            "When you build this, look through the discard pile and build one card for free.");
    }
    EXPECT_EQ(c.wonder_stage_text[6][1], c.wonder_stage_text[7][2]);
    EXPECT_EQ(c.wonder_stage_text[1][0], "Add 1 Shield to you total in each conflict resolution.");
    EXPECT_EQ(c.wonder_stage_text[1][1], c.wonder_stage_text[1][0]);
    EXPECT_EQ(c.wonder_stage_cost[13][3], (ResourceRow{0, 4, 0, 0, 0, 0, 1, 0}));  // SSSSP
    EXPECT_EQ(c.wonder_name[0], "The Colossus of Rhodes (A)");
    EXPECT_EQ(c.wonder_name[13], "The Pyramids of Giza (B)");
}

TEST(CatalogueWonders, ZeroPointStagesAndStageCoins) {
    const Catalogue& c = cat();
    std::set<int> zero_vp, coins;
    for (int w = 0; w < kNumWonders; ++w) {
        for (int s = 0; s < c.wonder_stages[w]; ++s) {
            if (c.wonder_stage_vp[w][s] == 0) {
                zero_vp.insert(w);
            }
            if (c.wonder_stage_coins[w][s] != 0) {
                coins.insert(w);
            }
        }
    }
    EXPECT_EQ(zero_vp, (std::set<int>{0, 2, 3, 4, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(coins, (std::set<int>{1, 4, 5}));
    EXPECT_EQ(c.wonder_stage_coins[4][1], 9);
}

TEST(CatalogueWonders, EachBoardsResourceIsAPseudoCard) {
    const CardId expected[] = {79, 79, 82, 82, 83, 83, 80, 80, 84, 84, 81, 81, 78, 78};
    for (int w = 0; w < kNumWonders; ++w) {
        EXPECT_EQ(cat().find_card(cat().wonder_resource[w]), expected[w]) << "wonder " << w;
    }
}

TEST(CataloguePictures, FileNamesFollowTheNames) {
    EXPECT_EQ(card_picture_file(cat(), 0), "Lumber Yard.jpg");
    EXPECT_EQ(card_big_picture_file(cat(), 0), "big Lumber Yard.jpg");
    EXPECT_EQ(card_picture_file(cat(), 78), "Stone.jpg");
    EXPECT_EQ(wonder_picture_file(cat(), 0), "The Colossus of Rhodes (A).jpg");
}

}  // namespace
}  // namespace karvelon
