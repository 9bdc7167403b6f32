// Tests of the payment search: admission, need and supply rows, neighbour prices, the depth-first
// search with its dominance rule, and the free build of the Statue of Zeus side A.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/position.h"

namespace karvelon {
namespace {

// Stands in the stage argument to ask for a card instead of a wonder stage. Stages are counted
// from 0, so -1 cannot collide with one.
constexpr int kCard = -1;
constexpr int kUntouched = 42;  // solution_count before the call

struct Found {
    int result = 0;
    std::vector<std::string> texts;
};

// Runs the search for a card (stage kCard) or a stage of the player's own board.
Found search(Position& pos, int player, int stage, std::string_view card_name = {}) {
    Solutions solutions;
    // Preset to a value that no case expects as a list length, so a caller can tell an early
    // answer, which leaves the field alone, from a search that stored its count there.
    pos.s.solution_count = kUntouched;
    // The last argument changes meaning with the stage: a card id for kCard, otherwise the id of
    // the builder's own board, which selects the stage costs.
    const int target = stage == kCard ? card(card_name) : pos.s.player_wonder[player];
    Found found;
    found.result = pos.game.get_payment_solutions(solutions, player, stage, target);
    for (int i = 0; i < found.result; ++i) {
        // A text is a run of two-digit pairs, the price and then the player who owns the unit:
        // "2111" is 2 coins to player 1 and then 1 more to player 1. A pair with price 0 is one of
        // the builder's own units.
        found.texts.push_back(solutions[static_cast<std::size_t>(i)].text());
    }
    return found;
}

using Texts = std::vector<std::string>;

// The worked example: the builder on the Statue of Zeus (A) with 2 stages, owning "West Trading
// Post" and "Marketplace"; player 3 with "Clay" and "Glassworks"; player 1 with "Stone",
// "Clay Pool" and "Glassworks".
void worked_example(Position& pos, int builder) {
    // With builder 0, player 3 sits before and player 1 after, so West Trading Post brings player
    // 3's Clay to 1 while player 1's stays at 2. Marketplace brings Glass to 1 on both sides. The
    // board's own Wood is already covered for Temple, which leaves one Clay and one Glass to buy.
    pos.wonder(builder, kOlympiaA, 2).coins(builder, 4);
    pos.build(builder, {"West Trading Post", "Marketplace"});
    pos.wonder(3, kBabylonA).build(3, {"Glassworks"});
    pos.build(1, {"Clay Pool", "Glassworks"});
}

struct ExampleCase {
    const char* name;
    int builder;
    int coins;
    int free_build_used;
    bool clay_pit;
    const char* target;
    Texts want;
};

// For Temple the search meets four combinations. 1313 owes 2 to player 3 and 1311 owes 1 to both.
// 2113 owes 2 to player 1 and 1 to player 3, so it is dropped because 1311 is no dearer towards
// either. 2111 owes 3 to player 1 alone and stays. The free build is appended last.
TEST(PaymentSearch, WorkedExampleAndItsVariations) {
    // With 2 coins, Clay at 2 uses up the budget and the Glass at 1 no longer fits, so 2111 goes.
    // The last two cases differ in the owner digit: the text "00" suppresses the free build, while
    // player 2's own unit reads "02" and lets it through.
    const ExampleCase cases[] = {
        {"the example", 0, 4, 0, false, "Temple", {"1313", "1311", "2111", "0: Olympia"}},
        {"2 coins: row 3 leaves no budget",
         0,
         2,
         0,
         false,
         "Temple",
         {"1313", "1311", "0: Olympia"}},
        {"free build spent", 0, 4, 1, false, "Temple", {"1313", "1311", "2111"}},
        {"own Clay Pit drops every bought Clay",
         0,
         4,
         0,
         true,
         "Temple",
         {"0013", "0011", "0: Olympia"}},
        {"a single 00 keeps the free build out", 0, 4, 0, true, "Guard Tower", {"00"}},
        {"a computer's single 02 does not", 2, 4, 0, true, "Guard Tower", {"02", "0: Olympia"}},
    };
    for (const ExampleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos(4);
        worked_example(pos, c.builder);
        // Has to follow worked_example(), which sets 4 coins of its own.
        pos.coins(c.builder, c.coins);
        pos.s.free_build_used = static_cast<std::int16_t>(c.free_build_used);
        if (c.clay_pit) {
            pos.build(c.builder, {"Clay Pit"});
        }
        const Found found = search(pos, c.builder, kCard, c.target);
        EXPECT_EQ(found.texts, c.want);
        EXPECT_EQ(found.result, static_cast<int>(c.want.size()));
        // All six cases get past the early answers, so the preset 42 must have been replaced by
        // the returned count.
        EXPECT_EQ(pos.s.solution_count, found.result);
    }
}

// One position and the list it must give. The target is read as a card name for kCard; for a stage
// it is ignored, because search() takes the board from the position.
struct Case {
    const char* name;
    std::function<void(Position&)> setup;
    int stage;  // kCard, or the stage to build
    const char* target;
    Texts want;            // empty: the build is impossible
    bool searched = true;  // false: an early answer, solution_count keeps its value
};

// Every case gets a fresh position, so nothing carries over. Cases that set no coins spend the
// Position's starting ones, which must therefore reach 2 for a purchase such as "23".
void check(const Case& c, int players = 4, int builder = 0) {
    SCOPED_TRACE(c.name);
    Position pos(players);
    c.setup(pos);
    const Found found = search(pos, builder, c.stage, c.target);
    EXPECT_EQ(found.texts, c.want);
    EXPECT_EQ(found.result, static_cast<int>(c.want.size()));
    EXPECT_EQ(pos.s.solution_count, c.searched ? found.result : kUntouched);
}

// For a card the tests run in the order duplicate name, chain, coin cost, own production, and then
// the search. For a stage, the test for a finished board replaces the first three. An answer found
// on the way returns without writing solution_count and without the free build entry, even for a
// builder entitled to it.
TEST(PaymentSearch, AdmissionComesFirstInItsOrder) {
    // The chain case with -1 coins pins the order down: any coin cost, even 0, exceeds -1, so a
    // coin test placed before the chain would refuse the card. A finished board refuses a further
    // stage but still serves a card, since the free build asks for at least two stages of the A
    // side.
    const Case cases[] = {
        {"an owned name beats a chain to it",
         [](Position& p) {
             // Altar alone would make Temple free by its chain. Owning Temple as well must win, so
             // the whole list is checked for the name before any chain counts.
             p.build(0, {"Altar", "Temple"});
         },
         kCard,
         "Temple",
         {},
         false},
        {"a chain is free, with no free build after it",
         [](Position& p) { p.wonder(0, kOlympiaA, 2).build(0, {"Altar"}); },
         kCard,
         "Temple",
         {"0"},
         false},
        {"a chain is free before the coin test",
         [](Position& p) { p.build(0, {"Theater"}).coins(0, -1); },
         kCard,
         "Statue",
         {"0"},
         false},
        {"a coin cost beyond the coins, free build or not",
         [](Position& p) { p.wonder(0, kOlympiaA, 2).coins(0, 0); },
         kCard,
         "Tree Farm",
         {},
         false},
        {"own production covers the cost",
         [](Position& p) { p.wonder(0, kOlympiaA, 2).build(0, {"Clay Pool"}); },
         kCard,
         "Guard Tower",
         {"0"},
         false},
        {"every stage built, no free build",
         [](Position& p) { p.wonder(0, kOlympiaA, 3).coins(0, 9); },
         3,
         "",
         {},
         false},
        {"every stage built, the free build still serves a card",
         [](Position& p) { p.wonder(0, kOlympiaA, 3).coins(0, 0); },
         kCard,
         "Temple",
         {"0: Olympia"}},
        {"a stage that nothing covers, through the free build alone",
         [](Position& p) { p.wonder(0, kOlympiaA, 2).coins(0, 0); },
         2,
         "",
         {"0: Olympia"}},
        {"one stage of the Statue (A) gives no free build",
         [](Position& p) { p.wonder(0, kOlympiaA, 1).coins(0, 0); },
         kCard,
         "Temple",
         {}},
        {"the Statue (B) gives no free build",
         [](Position& p) { p.wonder(0, kOlympiaB, 3).coins(0, 0); },
         kCard,
         "Temple",
         {}},
        {"a longer text of own units keeps the free build on offer",
         [](Position& p) {
             // Forum needs two Clay, and both either-or cards can give one. The result "0000"
             // costs nothing but is not the one-pair text "00", so the free build is still added.
             p.wonder(0, kOlympiaA, 2).coins(0, 0).build(0, {"Tree Farm", "Clay Pit"});
         },
         kCard,
         "Forum",
         {"0000", "0: Olympia"}},
    };
    for (const Case& c : cases) {
        check(c);
    }
}

// Ownership is judged by name, so holding either id refuses the other. The game is called directly
// here because search() takes a name and would resolve it to a single id.
TEST(PaymentSearch, ANameOwnedUnderAnotherIdIsADuplicate) {
    // "Loom", "Glassworks" and "Press" each have an age-1 and an age-2 id.
    for (const char* name : {"Loom", "Glassworks", "Press"}) {
        SCOPED_TRACE(name);
        const CardId age_1 = card(name);
        const auto age_2 = static_cast<CardId>(age_1 + 1);
        // The pairs rely on twin ids standing next to each other in the catalogue; this stops the
        // test if that layout changes.
        ASSERT_EQ(test_catalogue().card_name[age_2], name);
        for (const auto& [owned, asked] : {std::pair{age_1, age_2}, std::pair{age_2, age_1}}) {
            Position pos(4);
            // Nine coins rule out a lack of money as the reason for the refusal.
            pos.coins(0, 9).build_ids(0, {owned});
            Solutions solutions;
            EXPECT_EQ(pos.game.get_payment_solutions(solutions, 0, kCard, asked), 0);
        }
    }
}

// The builder, player 0 of 4, buys one unit of Ore ("Barracks") or of Cloth ("Apothecary");
// both neighbours (3 before, 1 after) own "Ore Vein" and "Loom".
struct PriceCase {
    const char* name;
    WonderId board;
    int stages;
    std::vector<std::string_view> cards;
    int coins;
    const char* target;
    Texts want;
};

// Both offers stay in the list because they owe different neighbours: 23 costs 2 towards player 3
// and nothing towards player 1, and 21 the reverse. The previous neighbour's rows are searched
// first, so its entry leads even when it is dearer, as in 23 before 11 with East Trading Post.
TEST(PaymentSearch, NeighbourPrices) {
    const PriceCase cases[] = {
        {"no discount", kGizaA, 0, {}, 5, "Barracks", {"23", "21"}},
        {"West Trading Post: raw from the previous neighbour",
         kGizaA,
         0,
         {"West Trading Post"},
         5,
         "Barracks",
         {"13", "21"}},
        {"East Trading Post: raw from the next neighbour",
         kGizaA,
         0,
         {"East Trading Post"},
         5,
         "Barracks",
         {"23", "11"}},
        {"Marketplace leaves raw materials alone",
         kGizaA,
         0,
         {"Marketplace"},
         5,
         "Barracks",
         {"23", "21"}},
        {"Statue (B) with a stage: raw from both", kOlympiaB, 1, {}, 5, "Barracks", {"13", "11"}},
        {"Statue (B) without a stage", kOlympiaB, 0, {}, 5, "Barracks", {"23", "21"}},
        {"Statue (B) and a trading post still 1",
         kOlympiaB,
         1,
         {"West Trading Post"},
         5,
         "Barracks",
         {"13", "11"}},
        {"Marketplace: goods from both", kGizaA, 0, {"Marketplace"}, 5, "Apothecary", {"13", "11"}},
        {"trading posts leave goods alone",
         kGizaA,
         0,
         {"West Trading Post", "East Trading Post"},
         5,
         "Apothecary",
         {"23", "21"}},
        {"Statue (B) leaves goods alone", kOlympiaB, 1, {}, 5, "Apothecary", {"23", "21"}},
        {"1 coin buys nothing at 2", kGizaA, 0, {}, 1, "Barracks", {}},
        {"1 coin buys the unit at 1", kGizaA, 0, {"West Trading Post"}, 1, "Barracks", {"13"}},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos(4);
        pos.wonder(0, c.board, c.stages).coins(0, c.coins);
        for (const std::string_view name : c.cards) {
            pos.build(0, {name});
        }
        // Both neighbours hold the same two cards, so a difference between their prices can come
        // only from the builder's own discounts.
        pos.build(3, {"Ore Vein", "Loom"}).build(1, {"Ore Vein", "Loom"});
        const Found found = search(pos, 0, kCard, c.target);
        EXPECT_EQ(found.texts, c.want);
    }
}

// With no coins, only the builder's own rows can serve.
struct LighthouseCase {
    WonderId board;
    int stages;
    int builder;
    const char* target;
    Texts want;
};

// Side A gives a raw material row from its second stage. Side B gives that row from its first
// stage and a row of goods from its second. School needs a unit of both kinds, so side B fails
// with one stage and gives 0000 with two.
TEST(PaymentSearch, LighthouseRowsOfTheBuilder) {
    const LighthouseCase cases[] = {
        {kLighthouseA, 1, 0, "Barracks", {}},       {kLighthouseA, 2, 0, "Barracks", {"00"}},
        {kLighthouseA, 3, 0, "Apothecary", {}},     {kLighthouseB, 1, 0, "Barracks", {"00"}},
        {kLighthouseB, 1, 0, "Apothecary", {}},     {kLighthouseB, 2, 0, "Apothecary", {"00"}},
        {kLighthouseB, 1, 0, "School", {}},         {kLighthouseB, 2, 0, "School", {"0000"}},
        {kLighthouseB, 3, 2, "Apothecary", {"02"}},
    };
    for (const LighthouseCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "board " << c.board << ", " << c.stages << " stages, " << c.target);
        Position pos(4);
        pos.wonder(c.builder, c.board, c.stages).coins(c.builder, 0);
        const Found found = search(pos, c.builder, kCard, c.target);
        EXPECT_EQ(found.texts, c.want);
    }
}

// A row is one unit of supply and is spent whole. A card making two units gives two rows, while an
// either-or card gives one row that offers two resources. So the Sawmill covers a stage of two
// Wood as 2323 for 4 coins, and the Tree Farm cannot.
TEST(PaymentSearch, SupplyRows) {
    // Rows leading to the same payee and amount collapse into one entry: a second Wood from player
    // 3 would read 23 again, and a solution of equal cost counts as dominated.
    const Case cases[] = {
        {"a neighbour's Yellow either-or cards never supply",
         [](Position& p) {
             // Nine coins are plenty for one Ore, so an empty list shows that the Yellow cards
             // were passed over.
             p.coins(0, 9).build(3, {"Caravansery", "Forum"}).build(1, {"Caravansery"});
         },
         kCard,
         "Barracks",
         {}},
        {"the builder's own Forum supplies at 0",
         [](Position& p) { p.build(0, {"Forum"}); },
         kCard,
         "Workshop",
         {"00"}},
        {"the builder's own Caravansery supplies at 0",
         [](Position& p) { p.coins(0, 0).build(0, {"Caravansery"}); },
         kCard,
         "Barracks",
         {"00"}},
        {"a neighbour's Lighthouse never supplies",
         [](Position& p) { p.coins(0, 9).wonder(1, kLighthouseB, 3); },
         kCard,
         "Barracks",
         {}},
        {"a neighbour's Sawmill gives two rows",
         [](Position& p) { p.wonder(0, kGizaB).coins(0, 4).build(3, {"Sawmill"}); },
         0,
         "",
         {"2323"}},
        {"a neighbour's Tree Farm gives one row",
         [](Position& p) { p.wonder(0, kGizaB).coins(0, 4).build(3, {"Tree Farm"}); },
         0,
         "",
         {}},
        {"one Tree Farm row serves Wood or Clay, never both",
         [](Position& p) { p.wonder(0, kRhodesA).coins(0, 9).build(3, {"Tree Farm"}); },
         kCard,
         "Stables",
         {}},
        {"the Tree Farm row gives the Wood, Clay Pool the Clay",
         [](Position& p) {
             // Rhodes covers the Ore of Stables, leaving one Wood and one Clay. Clay Pool adds the
             // second row, so both needs find a row of their own.
             p.wonder(0, kRhodesA).coins(0, 9).build(3, {"Tree Farm", "Clay Pool"});
         },
         kCard,
         "Stables",
         {"2323"}},
        {"interchangeable rows: the Sawmill's second unit adds nothing",
         [](Position& p) { p.build(3, {"Sawmill"}); },
         kCard,
         "Stockade",
         {"23"}},
        {"interchangeable rows: a Wood board and a Lumber Yard",
         [](Position& p) { p.wonder(3, kOlympiaA).build(3, {"Lumber Yard"}); },
         kCard,
         "Stockade",
         {"23"}},
        {"the neighbours' own resource cards supply",
         [](Position& p) { p.wonder(3, kRhodesA).wonder(1, kRhodesA); },
         kCard,
         "Barracks",
         {"23", "21"}},
    };
    for (const Case& c : cases) {
        check(c);
    }
}

TEST(PaymentSearch, ThreePlayersHaveTwoAndOneAsNeighbours) {
    // The previous seat is (0 + 3 - 1) % 3 = 2 and the next is (0 + 1) % 3 = 1, so West Trading
    // Post discounts player 2. The text 12 is 1 coin to player 2, and 21 is 2 coins to player 1.
    const Case c{"player 2 before, player 1 after",
                 [](Position& p) {
                     p.build(0, {"West Trading Post"});
                     p.build(2, {"Ore Vein"}).build(1, {"Ore Vein"});
                 },
                 kCard,
                 "Barracks",
                 {"12", "21"}};
    check(c, 3);
}

// A new solution is dropped when a kept one costs no more towards either neighbour. A kept one is
// removed when the new one is strictly cheaper towards both. Two solutions that each win on one
// side stay together.
TEST(PaymentSearch, DominanceRule) {
    const Case cases[] = {
        // Kept in turn: 002313 (3 to player 3), 002311, 002113, 002111 (3 to player 1). Then
        // 000013 removes 002311, whose place the last one, 002111, takes; 000011 removes 002113,
        // whose place 000013 takes. 000013 owes less to player 3 and the same to player 1 as
        // 002313, which therefore stays.
        {"cheaper towards both removes, the last kept one moves up",
         [](Position& p) {
             p.wonder(0, kBabylonA).coins(0, 5);
             // Sawmill covers two of the three Wood, leaving one Wood, one Stone and one Cloth.
             // Timber Yard is tried for the Wood first, so the branches that buy Stone at 2 come
             // before those that take Wood from Tree Farm and keep Timber Yard for the Stone.
             p.build(0, {"Sawmill", "Timber Yard", "Tree Farm", "Marketplace"});
             p.build(3, {"Loom"}).build(1, {"Loom"});
         },
         kCard,
         "Magistrates Guild",
         {"002313", "002111", "000013", "000011"}},
        // 0023 takes the Wood from Tree Farm and buys the Clay; 0000 takes the Wood from Timber
        // Yard and the Clay from Tree Farm. Owing nothing, it is not cheaper towards both.
        {"a free solution after one owing a single neighbour",
         [](Position& p) {
             p.wonder(0, kRhodesA).coins(0, 5).build(0, {"Tree Farm", "Timber Yard"});
             p.build(3, {"Clay Pool"});
         },
         kCard,
         "Stables",
         {"0023", "0000"}},
    };
    for (const Case& c : cases) {
        check(c);
    }
}

// The result is a position in the player's list, or -1. Position 0 holds the board's resource
// card, so built cards start at 1. The second id of Loom is not found although the name is owned,
// unlike in the duplicate test of admission.
TEST(PaymentSearch, FindCardInPicksComparesIds) {
    Position pos(4);
    pos.build(0, {"Loom", "Marketplace"});
    EXPECT_EQ(pos.game.find_card_in_picks(0, card("Stone")), 0);
    EXPECT_EQ(pos.game.find_card_in_picks(0, card("Marketplace")), 2);
    EXPECT_EQ(pos.game.find_card_in_picks(0, static_cast<CardId>(card("Loom") + 1)), -1);
    EXPECT_EQ(pos.game.find_card_in_picks(1, card("Marketplace")), -1);
    pos.s.picks[0][1] = kEnd;  // the list ends before the Marketplace still stored behind it
    EXPECT_EQ(pos.game.find_card_in_picks(0, card("Marketplace")), -1);
}

// The search as the rules state it, for comparison with the game's: texts of pairs, need and
// rows copied at every step, names compared as texts, a kept solution read again at every
// comparison.
class ReferenceSearch {
  public:
    // Keeps references, so the catalogue and the state must outlive the object, and changes to the
    // state show in the next run().
    ReferenceSearch(const Catalogue& cat, const GameState& s) : cat_(cat), s_(s) {}

    // The list, "0" standing for the free entry.
    Texts run(int player, int stage, int target) {
        list_.clear();
        const auto& picks = s_.picks[player];
        const int n = row_length(s_.picks, player);
        std::array<int, kNumResources> need{};
        if (stage == kCard) {
            for (int k = 0; k < n; ++k) {
                if (cat_.card_name[picks[k]] == cat_.card_name[target]) {
                    return {};
                }
            }
            // Needs its own loop after the name check: with Altar before Temple in the list, a
            // combined loop would meet the chain first and answer "0" for a card already owned.
            for (int k = 0; k < n; ++k) {
                if (cat_.card_chain[picks[k]][2] == cat_.card_name[target] ||
                    cat_.card_chain[picks[k]][1] == cat_.card_name[target]) {
                    return {"0"};
                }
            }
            if (cat_.card_coin_cost[target] > s_.coins[player]) {
                return {};
            }
            for (int r = 0; r < kNumResources; ++r) {
                need[r] = cat_.card_cost[target][r];
            }
        } else {
            // Also guards the cost lookup below: on a finished board the next stage number equals
            // the stage count, one past the last stage.
            if (s_.wonder_stages_built[player] == cat_.wonder_stages[s_.player_wonder[player]]) {
                return {};
            }
            for (int r = 0; r < kNumResources; ++r) {
                need[r] = cat_.wonder_stage_cost[target][stage][r];
            }
        }
        for (int k = 0; k < n; ++k) {
            if (cat_.card_is_choice[picks[k]] == 0) {
                for (int r = 0; r < kNumResources; ++r) {
                    // May fall below 0 when production exceeds the cost; such a surplus counts as
                    // covered and cannot help another resource. Either-or cards are left out here
                    // because their resource is chosen during the search.
                    need[r] -= cat_.card_production[picks[k]][r];
                }
            }
        }
        bool needed = false;
        for (const int units : need) {
            needed = needed || units > 0;
        }
        if (!needed) {
            return {"0"};
        }
        // The order in which rows are added decides the order of the results: own either-or cards,
        // the Lighthouse rows, the previous neighbour, then the next one. Changing it would alter
        // both the list and which of two equal solutions survives.
        std::vector<Row> supply;
        for (int k = 0; k < n; ++k) {
            if (cat_.card_is_choice[picks[k]] == 1) {
                Row& row = supply.emplace_back();
                for (int r = 0; r < kNumResources; ++r) {
                    if (cat_.card_production[picks[k]][r] > 0) {
                        row.offer(r, 0, player);
                    }
                }
            }
        }
        const int w = s_.player_wonder[player];
        const int built = s_.wonder_stages_built[player];
        if ((w == kLighthouseB && built >= 1) || (w == kLighthouseA && built >= 2)) {
            Row& row = supply.emplace_back();
            for (int r = kWood; r <= kOre; ++r) {
                row.offer(r, 0, player);
            }
        }
        if (w == kLighthouseB && built >= 2) {
            Row& row = supply.emplace_back();
            for (int r = kCloth; r <= kPapyrus; ++r) {
                row.offer(r, 0, player);
            }
        }
        // Adds the rows of one neighbour. The trading post that discounts raw materials differs by
        // side, so its name is passed in.
        const auto neighbour = [&](int q, const std::string& trading_post) {
            for (int k = 0; k < row_length(s_.picks, q); ++k) {
                const CardId c = s_.picks[q][k];
                if (cat_.card_color[c] == "Yellow") {
                    continue;
                }
                supply.emplace_back();
                bool offered = false;
                for (int r = 0; r < kNumResources; ++r) {
                    const int units = cat_.card_production[c][r];
                    if (units <= 0) {
                        continue;
                    }
                    // Any one of the three discounts sets the price to 1; holding two of them does
                    // not lower it further.
                    const bool cheap = (r < kFirstGood && owns(player, trading_post)) ||
                                       (r >= kFirstGood && owns(player, "Marketplace")) ||
                                       (r < kFirstGood && w == kOlympiaB && built >= 1);
                    for (int u = 0; u < units; ++u) {
                        // The first unit goes into the row opened for the card, and a further unit
                        // of the same resource opens another. Two Wood from Sawmill become two
                        // rows, while the Wood and the Clay of Tree Farm share one.
                        if (u > 0) {
                            supply.emplace_back();
                        }
                        supply.back().offer(r, cheap ? 1 : 2, q);
                    }
                    offered = true;
                }
                // A card that produces nothing would otherwise leave an empty row behind.
                if (!offered) {
                    supply.pop_back();
                }
            }
        };
        // Adding num_players before subtracting 1 keeps the remainder from going negative: for
        // player 0 of 4 it gives 3.
        neighbour((player + s_.num_players - 1) % s_.num_players, "West Trading Post");
        neighbour((player + 1) % s_.num_players, "East Trading Post");
        // Resource and row of -1 mark the start, where no row has been taken yet.
        search(need, supply, "", -1, -1, s_.coins[player]);
        // Compares the text, so it holds for player 0 alone; another builder's own unit carries a
        // different owner digit. An empty list passes too, which is how the free build can be the
        // only entry.
        if (!(list_.size() == 1 && list_[0] == "00") && w == kOlympiaA && built >= 2 &&
            s_.free_build_used == 0) {
            list_.push_back("0: Olympia");
        }
        return list_;
    }

  private:
    // One unit of supply. Being on offer has its own flag because a price of 0 is valid for the
    // builder's own units.
    struct Row {
        std::array<int, kNumResources> offered{}, price{}, owner{};
        void offer(int r, int at, int by) {
            offered[r] = 1;
            price[r] = at;
            owner[r] = by;
        }
    };
    // The coins owed to up to two payees, in the order they first appear in the text; -1 means no
    // payee.
    struct Parts {
        int p1 = -1, c1 = 0, p2 = -1, c2 = 0;
    };

    static Parts parse(const std::string& text) {
        Parts parts;
        for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
            const int price = text[i] - '0';
            const int owner = text[i + 1] - '0';
            // Own units name no payee, so 0013 has player 3 as its first payee, not player 0.
            if (price <= 0) {
                continue;
            }
            if (parts.p1 == -1) {
                parts.p1 = owner;
            }
            if (owner == parts.p1) {
                parts.c1 += price;
            } else {
                // A builder buys from two neighbours at most, so whoever is not the first payee
                // must be the second.
                parts.p2 = owner;
                parts.c2 += price;
            }
        }
        return parts;
    }

    // Looks for the id the catalogue finds for the name, whereas admission compares the names
    // themselves.
    bool owns(int player, const std::string& name) const {
        const CardId id = cat_.find_card(name);
        for (int k = 0; k < row_length(s_.picks, player); ++k) {
            if (s_.picks[player][k] == id) {
                return true;
            }
        }
        return false;
    }

    // First applies the row chosen by the caller, then branches on the next need. Need, supply and
    // path are passed by value, so a branch changes its own copies and nothing has to be undone on
    // return.
    void search(std::array<int, kNumResources> need, std::vector<Row> supply, std::string path,
                int resource, int row, int budget) {
        if (row >= 0) {
            path += static_cast<char>('0' + supply[row].price[resource]);
            path += static_cast<char>('0' + supply[row].owner[resource]);
            need[resource] -= 1;
            budget -= supply[row].price[resource];
            // Withdraws every resource of the row, so a Tree Farm used for Wood can no longer give
            // Clay.
            supply[row].offered = {};
        }
        for (int r = 0; r < kNumResources; ++r) {
            if (need[r] > 0) {
                for (std::size_t j = 0; j < supply.size(); ++j) {
                    if (supply[j].offered[r] == 1 && supply[j].price[r] <= budget) {
                        search(need, supply, path, r, static_cast<int>(j), budget);
                    }
                }
                // Only the first resource still needed is branched on, which keeps the pairs in
                // resource order and avoids listing the same purchase in another order. If no row
                // fitted the budget, the path ends here and nothing is kept.
                return;
            }
        }
        const Parts n = parse(path);
        for (std::size_t k = 0; k < list_.size();) {
            Parts kept = parse(list_[k]);
            // Lines up the payees before comparing. For a new 2113 and a kept 1311, the kept parts
            // turn from (3: 1, 1: 1) into (1: 1, 3: 1), so 2 is compared with 1 and 1 with 1. If
            // the kept one owes nothing to the new one's first payee, the swap brings 0 into that
            // place.
            if (kept.p1 != n.p1) {
                std::swap(kept.p1, kept.p2);
                std::swap(kept.c1, kept.c2);
            }
            if (n.c1 >= kept.c1 && n.c2 >= kept.c2) {
                return;
            }
            // Both must be strictly less. A solution owing nothing therefore does not remove one
            // that owes a single neighbour, since 0 is not less than 0 on the other side.
            if (n.c1 < kept.c1 && n.c2 < kept.c2) {
                list_[k] = list_.back();
                list_.pop_back();
                k = 0;
                continue;
            }
            ++k;
        }
        list_.push_back(path);
    }

    const Catalogue& cat_;
    const GameState& s_;
    Texts list_;
};

// Random positions rich in producing cards, every card and the next stage for every player: the
// game's search must give the same lists, in the same order, as the rules' own.
TEST(PaymentSearch, AgreesWithTheRulesOnRandomPositions) {
    const Catalogue& cat = test_catalogue();
    // The fixed seed and the plain remainder give the same positions on every run, so a failure
    // can be repeated from its message.
    std::mt19937 random(2024);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int lists_of_three_or_more = 0;
    for (int position = 0; position < 150; ++position) {
        const int players = 3 + below(5);
        Position pos(players);
        for (int p = 0; p < players; ++p) {
            const auto w = static_cast<WonderId>(below(kNumWonders));
            pos.wonder(p, w, below(cat.wonder_stages[w] + 1)).coins(p, below(14));
            // Keeps a player from owning one name twice, even under two ids. A repeated draw is
            // skipped, so the hand can end up smaller than the number drawn.
            std::set<std::string> names;
            for (int k = below(14); k > 0; --k) {
                // Mostly Brown and Gray cards, some Yellow ones, some of any kind.
                const int kind = below(8);
                const int c = kind < 4   ? below(14)
                              : kind < 6 ? 24 + below(6)
                              : kind < 7 ? 43 + below(6)
                                         : below(kNumCards);
                if (names.insert(cat.card_name[c]).second) {
                    pos.build_ids(p, {static_cast<CardId>(c)});
                }
            }
        }
        pos.s.free_build_used = static_cast<std::int16_t>(below(2));
        for (int p = 0; p < players; ++p) {
            // Target -1 stands for the next wonder stage. Its number is the count of stages
            // already built, and a finished board exercises the refusal.
            for (int target = -1; target < kNumCards; ++target) {
                const int stage = target == -1 ? pos.s.wonder_stages_built[p] : kCard;
                const int id = target == -1 ? pos.s.player_wonder[p] : target;
                Solutions solutions;
                const int result = pos.game.get_payment_solutions(solutions, p, stage, id);
                Texts texts;
                for (int i = 0; i < result; ++i) {
                    texts.push_back(solutions[static_cast<std::size_t>(i)].text());
                }
                const Texts want = ReferenceSearch(cat, pos.s).run(p, stage, id);
                ASSERT_EQ(texts, want)
                    << "position " << position << ", player " << p << ", target " << target;
                // Counts the lists long enough to have several solutions compared with one
                // another, so that agreement on short lists alone cannot pass the test.
                lists_of_three_or_more += result >= 3 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(lists_of_three_or_more, 100);  // the positions do reach the dominance rule
}

}  // namespace
}  // namespace karvelon
