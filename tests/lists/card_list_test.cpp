// The list operations: lengths, appends, removals, the sort with its pseudo-card keys, the
// shuffle, and what each does at the edges of its table.
#include "lists/card_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace karvelon {
namespace {

// A table of `size` positions holding `entries`, then the end mark, then 99s as old contents.
std::vector<CardId> table_of(std::vector<CardId> entries, std::size_t size = 12) {
    // Filled before the copy, so positions past the end mark hold 99, a value none of the tests
    // use as an entry. A stray write there shows up when whole tables are compared.
    std::vector<CardId> t(size, 99);
    std::copy(entries.begin(), entries.end(), t.begin());
    // As many entries as positions leaves no room for the end mark, so none is written. More
    // entries than `size` would make the copy run past the vector, so callers must not pass them.
    if (entries.size() < size) {
        t[entries.size()] = kEnd;
    }
    return t;
}

std::vector<CardId> entries_of(const std::vector<CardId>& t) {
    // Cuts the table at its first end mark by way of list_length, so a wrong length also fails the
    // tests that compare entries.
    return {t.begin(), t.begin() + list_length(t)};
}

TEST(ListLength, CountsUpToTheFirstEndMark) {
    EXPECT_EQ(list_length(table_of({})), 0);
    EXPECT_EQ(list_length(table_of({5, 9, 3})), 3);
    // The 7 and the second mark lie behind the first one: the length is 1, not 2 or 3.
    std::vector<CardId> t = {4, kEnd, 7, kEnd};
    EXPECT_EQ(list_length(t), 1);
}

TEST(ListLength, StopsAtTheTableEndWithoutAnEndMark) {
    std::vector<CardId> t(4, 2);
    EXPECT_EQ(list_length(t), 4);
}

TEST(AddToList, WritesValueAndEndMark) {
    auto t = table_of({});
    add_to_list(t, 12);
    EXPECT_EQ(t[0], 12);
    EXPECT_EQ(t[1], kEnd);
    // The second append has to overwrite the end mark at position 1 and set a new one at position
    // 2.
    add_to_list(t, 3);
    EXPECT_EQ(entries_of(t), (std::vector<CardId>{12, 3}));
    EXPECT_EQ(t[2], kEnd);
}

TEST(AddToList, RefusesAFullTableAndLeavesItAlone) {
    auto t = table_of({1, 2, 3}, 4);  // three entries and the end mark fill four positions
    const auto before = t;
    EXPECT_THROW(add_to_list(t, 4), ListOverflow);
    EXPECT_EQ(t, before);
    // Without an end mark the length is the table's size, 3, so there is no position even for the
    // value.
    std::vector<CardId> no_end(3, 7);
    EXPECT_THROW(add_to_list(no_end, 1), ListOverflow);
}

struct RemoveCase {
    std::vector<CardId> entries;
    int position;
    std::vector<CardId> expected;  // the whole table afterwards
};

TEST(RemoveAt, MovesLaterEntriesDownAndMarksOldAndNewEnd) {
    // In the second case 4 moves from position 2 to 1 and the new end mark goes to 2, while the
    // old one at 3 stays, which gives two marks in a row.
    const RemoveCase cases[] = {
        {{5, 9}, 0, {9, kEnd, kEnd, 99}},
        {{5, 9, 4}, 1, {5, 4, kEnd, kEnd}},
        {{5, 9, 4}, 2, {5, 9, kEnd, kEnd}},
        {{5, 9}, 2, {5, 9, kEnd, 99}},   // at the length: nothing moves
        {{5, 9}, 3, {5, 9, kEnd, 99}},   // beyond it: the same
        {{5, 9}, -1, {5, 9, kEnd, 99}},  // before the table: nothing at all
        {{}, 0, {kEnd, 99, 99, 99}},
    };
    for (const RemoveCase& c : cases) {
        auto t = table_of(c.entries, 4);
        remove_at(t, c.position);
        EXPECT_EQ(t, c.expected) << "position " << c.position;
    }
}

TEST(RemoveAt, StaysInsideATableWithoutEndMark) {
    std::vector<CardId> t = {1, 2, 3};
    // The length is 3 here, so 2 and 3 move down and the last position gets the mark. There is no
    // fourth position to read one from.
    remove_at(t, 0);
    EXPECT_EQ(t, (std::vector<CardId>{2, 3, kEnd}));
}

TEST(RemoveFromRow, LeavesEndMarksAtOldAndNewEnd) {
    RowTable<6, 2> table{};
    table[1] = {4, 5, 6, kEnd, 99, 99};
    remove_from_row(table, 1, 2);
    EXPECT_EQ(table[1], (std::array<CardId, 6>{4, 5, kEnd, kEnd, 99, 99}));
    // The row now holds 4 and 5. 5 moves to the front and position 1 becomes the end, while the
    // marks at 2 and 3 remain from before.
    remove_from_row(table, 1, 0);
    EXPECT_EQ(table[1], (std::array<CardId, 6>{5, kEnd, kEnd, kEnd, 99, 99}));
    EXPECT_EQ(row_length(table, 1), 1);
}

TEST(RowOperations, AppendAndLengthWorkOnTheirRowOnly) {
    RowTable<4, 3> table{};
    // The braces set every position to 0, which counts as an entry. Without a mark in front each
    // row would be full, with length 4, and the first append would throw.
    for (auto& row : table) {
        row[0] = kEnd;
    }
    add_to_row(table, 2, 30);
    add_to_row(table, 2, 31);
    EXPECT_EQ(row_length(table, 2), 2);
    EXPECT_EQ(row_length(table, 1), 0);
    add_to_row(table, 2, 32);  // the last entry that leaves room for the end mark
    EXPECT_THROW(add_to_row(table, 2, 33), ListOverflow);
    EXPECT_THROW(row_length(table, 3), std::out_of_range);
}

TEST(GetAndSetRow, CopyTheEntriesAndTheEndMark) {
    RowTable<5, 1> table{{{7, 8, kEnd, 99, 99}}};
    std::array<CardId, 5> t{};
    // 55 differs from the row's 99s, so the result shows that get_row left positions 3 and 4
    // unwritten rather than copying them.
    t.fill(55);
    get_row(table, 0, t);
    EXPECT_EQ(t, (std::array<CardId, 5>{7, 8, kEnd, 55, 55}));
    // These values have no end mark, so the count can only come from the row: two entries and the
    // mark make three values. The 3 lands where the mark stood.
    t = {1, 2, 3, 4, 5};
    set_row(table, 0, t);  // as many values as the row held, end mark included
    EXPECT_EQ(table[0], (std::array<CardId, 5>{1, 2, 3, 99, 99}));
}

struct SortCase {
    std::vector<CardId> entries;
    std::vector<CardId> expected;
};

TEST(SortList, KeepsPseudoCardsInFrontAndSortsTheRest) {
    // A pseudo-card that leads the list stays there, but one further back does not hold the front:
    // in {10, 80, 20, 5} the 5 passes both 80 and 10, while 20 stays behind 80. The last case
    // sorts 77 as an ordinary card, whereas 78 in the second case keeps its place.
    const SortCase cases[] = {
        {{80, 30, 12, 45}, {80, 12, 30, 45}},
        {{78, 84, 3, 1, 2}, {78, 84, 1, 2, 3}},
        {{10, 80, 5}, {5, 10, 80}},
        {{10, 80, 20, 5}, {5, 10, 80, 20}},
        {{5, 5, 3}, {3, 5, 5}},
        {{}, {}},
        {{42}, {42}},
        {{84, 77, 0, 43, 24, 55}, {84, 0, 24, 43, 55, 77}},
    };
    for (const SortCase& c : cases) {
        auto t = table_of(c.entries);
        sort_list(t);
        EXPECT_EQ(entries_of(t), c.expected);
        EXPECT_EQ(t[c.entries.size()], kEnd);
    }
}

TEST(SortRow, SortsInPlaceAndLeavesTheRestOfTheRow) {
    RowTable<6, 2> table{};
    table[0] = {83, 40, 2, kEnd, 99, 99};
    sort_row(table, 0);
    EXPECT_EQ(table[0], (std::array<CardId, 6>{83, 2, 40, kEnd, 99, 99}));
}

TEST(ShuffleList, PermutesTheEntriesAndKeepsTheEndMark) {
    Random random = Random::seeded(7);
    auto t = table_of({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 12);
    shuffle_list(t, random);
    auto shuffled = entries_of(t);
    EXPECT_EQ(shuffled.size(), 10u);
    EXPECT_EQ(t[10], kEnd);
    EXPECT_EQ(t[11], 99);
    // Sorting takes the order out of the comparison, so a lost or doubled entry is what would fail
    // it.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<CardId>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(ShuffleList, LeavesEmptyAndSingleListsAlone) {
    Random random = Random::seeded(7);
    auto empty = table_of({});
    shuffle_list(empty, random);
    EXPECT_EQ(empty, table_of({}));
    auto one = table_of({33});
    shuffle_list(one, random);
    EXPECT_EQ(one, table_of({33}));
}

TEST(ShuffleList, GivesEveryOrderOfThreeEntries) {
    // One generator serves all the rounds. Seeding it anew in each would repeat a single order 600
    // times.
    Random random = Random::seeded(11);
    std::vector<std::vector<CardId>> seen;
    for (int i = 0; i < 600; ++i) {
        auto t = table_of({1, 2, 3});
        shuffle_list(t, random);
        const auto order = entries_of(t);
        // Only orders not met before are kept, so the final size counts distinct orders, 3 * 2 * 1
        // = 6 for three entries.
        if (std::find(seen.begin(), seen.end(), order) == seen.end()) {
            seen.push_back(order);
        }
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(ShuffleList, SameSeedSameOrder) {
    Random a = Random::seeded(3);
    Random b = Random::seeded(3);
    auto t = table_of({1, 2, 3, 4, 5, 6, 7, 8});
    auto u = t;
    shuffle_list(t, a);
    shuffle_list(u, b);
    EXPECT_EQ(t, u);
}

TEST(ShuffleList, RefusesAListTooLongForItsScratchTables) {
    Random random = Random::seeded(1);
    // The mark at index kScratchSize makes the length exactly kScratchSize, so a list of that many
    // entries is already refused.
    std::vector<CardId> t(kScratchSize + 1, 3);
    t[kScratchSize] = kEnd;
    EXPECT_THROW(shuffle_list(t, random), ListOverflow);
}

TEST(RandomReal, StaysInTheHalfOpenUnitInterval) {
    Random random = Random::seeded(5);
    for (int i = 0; i < 10000; ++i) {
        const double r = random.real();
        ASSERT_GE(r, 0.0);
        // 1.0 itself must not occur: multiplied by a count n it would give index n, one past the
        // last.
        ASSERT_LT(r, 1.0);
    }
}

}  // namespace
}  // namespace karvelon
