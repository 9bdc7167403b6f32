// Dealing: the deck of the age for the player count, the guild draw, and the packs of seven.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/position.h"

namespace karvelon {
namespace {

// Counts the copies of each card over the packs in play. A card that was not dealt gets no entry,
// so the map can be compared whole with that of marked_deck.
std::map<CardId, int> dealt_cards(const GameState& s) {
    std::map<CardId, int> counts;
    for (int k = 0; k < s.num_players; ++k) {
        for (int i = 0; i < row_length(s.packs, k); ++i) {
            ++counts[s.packs[k][i]];
        }
    }
    return counts;
}

// A card enters once for each player count from 3 up to the given one at which it is marked, so
// the deck for five includes that for four.
std::map<CardId, int> marked_deck(int players, int age) {
    const Catalogue& c = test_catalogue();
    std::map<CardId, int> counts;
    for (int k = 0; k < kNumCards; ++k) {
        for (int n = 3; n <= players; ++n) {
            if (c.card_age[k] == age && c.card_in_deck[k][n] == 1) {
                ++counts[static_cast<CardId>(k)];
            }
        }
    }
    return counts;
}

TEST(Deal, EveryAgeAndPlayerCountDealsTheMarkedDeckInPacksOfSeven) {
    for (int players = 3; players <= 7; ++players) {
        for (int age = 1; age <= 3; ++age) {
            // Each pairing has its own fixed seed, such as 301 for three players in age 1, so a
            // failing deal can be repeated.
            Position pos(players, age, 100 * players + age);
            for (auto& row : pos.s.packs) {
                row.fill(55);
            }
            pos.game.deal_cards();
            const GameState& s = pos.s;
            for (int k = 0; k < players; ++k) {
                EXPECT_EQ(row_length(s.packs, k), 7);
                EXPECT_EQ(s.packs[k][7], kEnd);
                EXPECT_EQ(s.packs[k][8], 55);  // slot 8 untouched
            }
            for (int k = players; k < kPackRows; ++k) {
                EXPECT_EQ(s.packs[k], (std::array<CardId, 9>{55, 55, 55, 55, 55, 55, 55, 55, 55}));
            }
            auto dealt = dealt_cards(s);
            int guilds = 0;
            for (CardId g = 14; g <= 23; ++g) {
                // The lookup uses count because dealt[g] would insert a zero entry for an absent
                // guild, and the comparison with marked_deck would then fail.
                if (dealt.count(g) != 0) {
                    EXPECT_EQ(dealt[g], 1) << "guild " << g << " twice";
                    ++guilds;
                    dealt.erase(g);
                }
            }
            // With seven players in age 3 this is 9 of the 10 guilds, and the marked deck supplies
            // the other 40 of the 49 cards.
            EXPECT_EQ(guilds, age == 3 ? players + 2 : 0);
            EXPECT_EQ(dealt, marked_deck(players, age)) << players << " players, age " << age;
            EXPECT_TRUE(pos.table.messages.empty());
        }
    }
}

TEST(Deal, CopiesFollowThePlayerCount) {
    struct Case {
        const char* name;
        int players;
        int copies;
    };
    const Case cases[] = {
        {"Stone Pit", 4, 1},                       // marked at 3 and 5
        {"Stone Pit", 5, 2}, {"Tree Farm", 5, 0},  // marked at 6 only
        {"Tree Farm", 6, 1}, {"Town Hall", 7, 3},
    };
    for (const Case& c : cases) {
        Position pos(c.players, test_catalogue().card_age[card(c.name)]);
        pos.game.deal_cards();
        auto dealt = dealt_cards(pos.s);
        // Indexing the map yields 0 for a card that was not dealt, which the Tree Farm case with
        // five players relies on.
        EXPECT_EQ(dealt[card(c.name)], c.copies) << c.name << ", " << c.players << " players";
    }
}

TEST(Deal, TheSameSeedDealsTheSamePacks) {
    Position a(5, 2, 42);
    Position b(5, 2, 42);
    a.game.deal_cards();
    b.game.deal_cards();
    // The whole table is compared, so the slots that a deal for five leaves alone must also start
    // out equal.
    EXPECT_EQ(a.s.packs, b.s.packs);
}

}  // namespace
}  // namespace karvelon
