// Tests of paying for a build: reading a solution, its cost and the order of a list, the text
// the human sees, and settling the chosen solution in coins, the log and the free build.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/position.h"

namespace karvelon {
namespace {

using Texts = std::vector<std::string>;

// A solution from the game's text of it.
PaymentSolution solution(std::string_view text) {
    // Both special texts must be caught before the loop, because neither is made of digit pairs:
    // "0" would give no pair at all, and "0: Olympia" would read its colon as a player.
    if (text == "0") {
        return PaymentSolution::free();
    }
    if (text == "0: Olympia") {
        return PaymentSolution::olympia();
    }
    PaymentSolution s;
    // Splits the text into price and owner: "1311" becomes {1, 3} and {1, 1}, with count 2.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        s.pairs[static_cast<std::size_t>(s.count++)] = {
            static_cast<std::int8_t>(text[i] - '0'), static_cast<std::int8_t>(text[i + 1] - '0')};
    }
    return s;
}

// Returns the number of entries written; whatever the list holds behind them is left as it was.
int fill(Solutions& list, const Texts& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        list[i] = solution(texts[i]);
    }
    return static_cast<int>(texts.size());
}

Texts texts_of(const Solutions& list, int length) {
    Texts out;
    for (int i = 0; i < length; ++i) {
        out.push_back(list[static_cast<std::size_t>(i)].text());
    }
    return out;
}

// The parts are the first payee with the coins owed, then the second payee with theirs, where -1
// and 0 mean there is none. The cost is the sum of both amounts.
struct ReadCase {
    const char* text;
    int players;
    SolutionParts parts;
    int cost;
    const char* shown;
};

// Payees are read in the order they appear, but the shown text goes by seat, the previous
// neighbour on the left and the next on the right. So 232311 and 112323 have their parts swapped
// and still both show "<4  1>".
TEST(PaymentSolution, ReadCostAndShownToTheHuman) {
    const ReadCase cases[] = {
        {"1311", 4, {3, 1, 1, 1}, 2, "<1  1>"},   {"232311", 4, {3, 4, 1, 1}, 5, "<4  1>"},
        {"112323", 4, {1, 1, 3, 4}, 5, "<4  1>"}, {"2313", 4, {3, 3, -1, 0}, 3, "<3"},
        {"0013", 4, {3, 1, -1, 0}, 1, "<1"},      {"0011", 4, {1, 1, -1, 0}, 1, "1>"},
        {"0000", 4, {-1, 0, -1, 0}, 0, "0"},      {"12", 3, {2, 1, -1, 0}, 1, "<1"},
        {"21", 3, {1, 2, -1, 0}, 2, "2>"},        {"2122", 3, {1, 2, 2, 2}, 4, "<2  2>"},
        {"1626", 7, {6, 3, -1, 0}, 3, "<3"},      {"0", 4, {-1, 0, -1, 0}, 0, "0"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The number of players decides who the previous neighbour is: player 2 of 3, player 3 of
        // 4 or player 6 of 7.
        Position pos(c.players);
        const PaymentSolution s = solution(c.text);
        EXPECT_EQ(s.text(), c.text);
        EXPECT_EQ(parse_solution(s), c.parts);
        EXPECT_EQ(solution_cost(s), c.cost);
        EXPECT_EQ(pos.game.format_solution(s), c.shown);
    }
}

TEST(PaymentSolution, TheFreeBuildEntry) {
    Position pos(4);
    const PaymentSolution olympia = PaymentSolution::olympia();
    EXPECT_EQ(olympia.text(), "0: Olympia");
    // The free build reports 99 coins, above the costs in the sort cases, which puts it behind the
    // paid solutions. Settling it moves no coins.
    EXPECT_EQ(parse_solution(olympia).first_coins, 99);
    EXPECT_EQ(solution_cost(olympia), 99);
    EXPECT_EQ(pos.game.format_solution(olympia), "0: Olympia");
    // Three forms kept apart: the free entry, a price-0 pair and the free build.
    EXPECT_NE(PaymentSolution::free(), solution("00"));
    EXPECT_NE(PaymentSolution::free(), olympia);
}

TEST(PaymentSolution, OwedToEachPayee) {
    const SolutionParts parts = parse_solution(solution("112323"));
    EXPECT_EQ(owed_to(parts, 1), 1);
    EXPECT_EQ(owed_to(parts, 3), 4);
    EXPECT_EQ(owed_to(parts, 0), 0);
    // The free entry has no payee, so asking for player 0 must give 0 and not take an unused place
    // for that player.
    EXPECT_EQ(owed_to(parse_solution(PaymentSolution::free()), 0), 0);
}

TEST(PaymentSolution, EqualityReadsOnlyTheUsedPairs) {
    PaymentSolution a = solution("1311");
    PaymentSolution b = solution("1311");
    b.pairs[5] = {2, 6};  // left over behind the used pairs
    EXPECT_EQ(a, b);
    // The order of pairs counts: 1113 owes the same amounts as 1311 and is still a different
    // solution.
    EXPECT_NE(a, solution("1113"));
    EXPECT_NE(a, solution("131111"));
}

struct SortCase {
    const char* name;
    Texts list;
    Texts want;
};

// Stability matters because the human picks by position: entries of equal cost that changed places
// would make the same position pay a different neighbour.
TEST(PaymentSort, StableAndAscendingByCost) {
    const SortCase cases[] = {
        {"costs 3 2 2 4 1: equal costs keep their order",
         {"2313", "1311", "1113", "2321", "11"},
         {"11", "1311", "1113", "2313", "2321"}},
        {"the free build stays last",
         {"232311", "1313", "1311", "2111", "0: Olympia"},
         {"1313", "1311", "2111", "232311", "0: Olympia"}},
        {"the free build alone", {"0: Olympia"}, {"0: Olympia"}},
        {"price-0 pairs cost nothing", {"0013", "0000", "0011"}, {"0000", "0013", "0011"}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        Solutions list;
        const int length = fill(list, c.list);
        sort_solutions(list, length);
        EXPECT_EQ(texts_of(list, length), c.want);
    }
}

// The third entry costs 1, less than the 3 of 2313, yet it must stay in place because it lies
// behind the given length.
TEST(PaymentSort, OnlyTheGivenLength) {
    Solutions list;
    fill(list, {"2313", "11", "13"});
    sort_solutions(list, 2);
    EXPECT_EQ(texts_of(list, 3), (Texts{"11", "2313", "13"}));
}

// Four players, each with 10 coins; the builder pays with `list`.
struct ApplyCase {
    const char* name;
    int player;
    Texts list;
    int selection = 0;      // the human's selection code
    int card_choice = 0;    // position chosen in cmbCost
    int wonder_choice = 0;  // position chosen in cmbWonderCost
    int ai_mode = 0;
    Texts log{};
    std::array<int, 4> coins{10, 10, 10, 10};
    int free_build_used = 0;
};

// A computer pays the first solution in ascending cost, while the human's choice counts positions
// in that same order. For costs 2, 2, 3 and the free build, choice 2 pays 3 coins and choice 3
// uses the free build. With 1311 and 13, a choice outside the list falls back to 13, the cheaper
// one, not the first one stored.
TEST(PaymentApply, SettlesTheChosenSolution) {
    // In the trial case ai_mode is 1: the coins move as usual but the log stays empty.
    const ApplyCase cases[] = {
        {.name = "the free entry moves nothing", .player = 0, .list = {"0"}},
        {.name = "own units only move nothing", .player = 0, .list = {"0000"}},
        {.name = "previous neighbour's pairs first",
         .player = 0,
         .list = {"232311"},
         .log = {"Human pays AI3 4 coins.", "Human pays AI1 1 coins."},
         .coins = {5, 11, 10, 14}},
        {.name = "next neighbour's pairs first",
         .player = 0,
         .list = {"112323"},
         .log = {"Human pays AI1 1 coins.", "Human pays AI3 4 coins."},
         .coins = {5, 11, 10, 14}},
        {.name = "a computer pays the cheapest, not the free build",
         .player = 2,
         .list = {"2321", "1323", "1113", "0: Olympia"},
         .log = {"AI2 pays AI1 1 coins.", "AI2 pays AI3 1 coins."},
         .coins = {10, 11, 8, 11}},
        {.name = "a computer with the free build alone",
         .player = 2,
         .list = {"0: Olympia"},
         .log = {"AI2 uses Olympia to pay for building."},
         .free_build_used = 1},
        {.name = "a computer's trial moves coins silently",
         .player = 2,
         .list = {"1113"},
         .ai_mode = 1,
         .coins = {10, 11, 8, 11}},
        {.name = "the human's choice under a card",
         .player = 0,
         .list = {"1313", "1311", "2111", "0: Olympia"},
         .selection = 2,
         .card_choice = 2,
         .wonder_choice = 0,
         .log = {"Human pays AI1 3 coins."},
         .coins = {7, 13, 10, 10}},
        {.name = "the human's choice between equal costs",
         .player = 0,
         .list = {"1313", "1311", "2111", "0: Olympia"},
         .selection = 4,
         .card_choice = 1,
         .wonder_choice = 0,
         .log = {"Human pays AI3 1 coins.", "Human pays AI1 1 coins."},
         .coins = {8, 11, 10, 11}},
        {.name = "the human's free build chosen for a wonder stage",
         .player = 0,
         .list = {"1313", "1311", "2111", "0: Olympia"},
         .selection = 23,
         .card_choice = 0,
         .wonder_choice = 3,
         .log = {"Human uses Olympia to pay for building."},
         .free_build_used = 1},
        {.name = "the human's only solution the free build",
         .player = 0,
         .list = {"0: Olympia"},
         .selection = 1,
         .card_choice = 2,
         .log = {"Human uses Olympia to pay for building."},
         .free_build_used = 1},
        {.name = "a choice past the end of the list pays the first",
         .player = 0,
         .list = {"1311", "13"},
         .card_choice = 5,
         .log = {"Human pays AI3 1 coins."},
         .coins = {9, 10, 10, 11}},
        {.name = "no choice selected pays the first",
         .player = 0,
         .list = {"1311", "13"},
         .card_choice = -1,
         .log = {"Human pays AI3 1 coins."},
         .coins = {9, 10, 10, 11}},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos(4);
        for (int p = 0; p < 4; ++p) {
            pos.coins(p, 10);
        }
        pos.s.selection[0] = static_cast<std::int16_t>(c.selection);
        pos.s.ai_mode = static_cast<std::int16_t>(c.ai_mode);
        // Both positions are set and differ in the cases that list several solutions and name
        // both, so reading the wrong list would pay another solution.
        pos.table.payment = c.card_choice;
        pos.table.wonder_payment = c.wonder_choice;
        Solutions list;
        const int length = fill(list, c.list);
        pos.game.apply_payment(list, length, c.player);
        EXPECT_EQ(pos.table.log, c.log);
        for (std::size_t p = 0; p < 4; ++p) {
            EXPECT_EQ(pos.s.coins[p], c.coins[p]) << "player " << p;
        }
        EXPECT_EQ(pos.s.free_build_used, c.free_build_used);
    }
}

// Notes which list the game asks about and then answers as the headless table does, so the payment
// itself runs unchanged.
class RecordingTable : public HeadlessTable {
  public:
    int chosen_payment(int slot) override {
        slots.push_back(slot);
        return HeadlessTable::chosen_payment(slot);
    }
    std::vector<int> slots;
};

// Selections 0 and 3 ask the list of the same number, while 20 and 26 ask the wonder list. With a
// single solution the table is not asked.
TEST(PaymentApply, AsksTheListOfTheHumansMove) {
    struct {
        int selection;
        int length;
        std::vector<int> slots;
    } const cases[] = {
        {3, 2, {3}},
        {0, 2, {0}},
        {26, 2, {Table::kWonderPayment}},
        {20, 2, {Table::kWonderPayment}},
        {3, 1, {}},  // a single solution needs no choice
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "selection " << c.selection);
        Position pos(4);
        RecordingTable table;
        // The Position's game talks to the Position's own table, so a second game is built around
        // the recording one and given a copy of the state. The table is declared first because it
        // must outlive the game.
        Game game(test_catalogue(), table, Random::seeded(1), pos.folder.path());
        game.state() = pos.s;
        game.state().selection[0] = static_cast<std::int16_t>(c.selection);
        Solutions list;
        fill(list, {"13", "11"});
        // The list holds two solutions in every case; a length of 1 makes the game see just the
        // first.
        game.apply_payment(list, c.length, 0);
        EXPECT_EQ(table.slots, c.slots);
    }
}

// The human on the worked example's position: the list shown under the card, in sorted order,
// and the payment of the item chosen there.
TEST(PaymentApply, PaysTheItemShownAtTheChosenPosition) {
    Position pos(4);
    pos.wonder(0, 8, 2).coins(0, 4).build(0, {"West Trading Post", "Marketplace"});
    pos.wonder(3, 6).build(3, {"Glassworks"});
    pos.build(1, {"Clay Pool", "Glassworks"});
    pos.coins(1, 3).coins(3, 3);

    Solutions list;
    const int length = pos.game.get_payment_solutions(list, 0, -1, card("Temple"));
    // Sorts a copy, so that the payment below starts from the list as the search returned it.
    Solutions shown = list;
    sort_solutions(shown, length);
    Texts items;
    for (int i = 0; i < length; ++i) {
        items.push_back(pos.game.format_solution(shown[static_cast<std::size_t>(i)]));
    }
    EXPECT_EQ(items, (Texts{"<2", "<1  1>", "3>", "0: Olympia"}));

    pos.s.selection[0] = 1;
    // Position 2 is the item "3>", 3 coins to the next neighbour. Player 0 goes from 4 to 1 and
    // player 1 from 3 to 6, while player 3 keeps 3.
    pos.table.payment = 2;
    pos.game.apply_payment(list, length, 0);
    EXPECT_EQ(pos.table.log, (Texts{"Human pays AI1 3 coins."}));
    EXPECT_EQ(pos.s.coins[0], 1);
    EXPECT_EQ(pos.s.coins[1], 6);
    EXPECT_EQ(pos.s.coins[3], 3);
}

// With no coins and the needs of Temple uncovered, the free build is the single entry. Paying with
// it sets free_build_used to 1, and the same request then finds nothing, because the flag must be
// 0 for the entry to be added.
TEST(PaymentApply, TheFreeBuildIsOfferedOncePerAge) {
    Position pos(4);
    pos.wonder(0, 8, 2).coins(0, 0);
    Solutions list;
    int length = pos.game.get_payment_solutions(list, 0, -1, card("Temple"));
    ASSERT_EQ(texts_of(list, length), (Texts{"0: Olympia"}));
    pos.game.apply_payment(list, length, 0);
    EXPECT_EQ(pos.s.free_build_used, 1);
    EXPECT_EQ(pos.s.coins[0], 0);
    length = pos.game.get_payment_solutions(list, 0, -1, card("Temple"));
    EXPECT_EQ(length, 0);
}

}  // namespace
}  // namespace karvelon
