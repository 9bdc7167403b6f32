// The game-state image: its item order, the pack-size check, and restoring a row.
#include <gtest/gtest.h>

#include <vector>

#include "game/position.h"

namespace karvelon {
namespace {

std::vector<int> items(const Game& game, int row, int length) {
    const ImageRow& g = game.image(row);
    return {g.begin(), g.begin() + length};
}

// Age 2, each player with a different number of built cards and pack cards, conflict results, a
// board, stages and coins; two discards; the four variables away from their defaults.
void make_varied(Position& pos) {
    pos.build_ids(0, {3, 30}).build_ids(2, {0});
    pos.pack_ids(0, {5, 6}).pack_ids(1, {7, 8}).pack_ids(2, {});
    pos.s.military_tokens[1] = {1, -1, 3, 0, 0, 0, 9};  // slot 6 is never stored
    pos.wonder(1, 5, 2).coins(1, 7);
    pos.discards({10, 20});
    pos.s.human_pack = 2;
    pos.s.free_build_used = 1;
}

TEST(Image, ItemOrder) {
    Position pos(3, 2);
    make_varied(pos);
    const int k = pos.game.copy_game_state(0);
    const std::vector<int> expected = {
        // player 0: Stone, Ore Vein, Pawnshop; pack row 0
        3, 78, 3, 30, -1, 2, 5, 6, -1, 0, 0, 0, 0, 0, 0, 12, 0, 3,
        // player 1: the Papayrus of board 5; pack row 1
        1, 83, -1, 2, 7, 8, -1, 1, -1, 3, 0, 0, 0, 5, 2, 7,
        // player 2: Stone, Lumber Yard; pack row 2 empty
        2, 78, 0, -1, 0, -1, 0, 0, 0, 0, 0, 0, 12, 0, 3,
        // discards, num_players, current_age, human_pack, free_build_used
        2, 10, 20, -1, 3, 2, 2, 1};
    EXPECT_EQ(k, static_cast<int>(expected.size()));
    EXPECT_EQ(items(pos.game, 0, k), expected);
}

TEST(Image, NewGameOfThreeTakesSixtyNineItems) {
    Position pos(3);
    for (int p = 0; p < 3; ++p) {
        const auto c = static_cast<CardId>(7 * p);
        pos.pack_ids(p, {c, static_cast<CardId>(c + 1), static_cast<CardId>(c + 2),
                         static_cast<CardId>(c + 3), static_cast<CardId>(c + 4),
                         static_cast<CardId>(c + 5), static_cast<CardId>(c + 6)});
    }
    const int k = pos.game.copy_game_state(1);
    ASSERT_EQ(k, 69);
    const std::vector<int> all = items(pos.game, 1, k);
    EXPECT_EQ(std::vector<int>(all.end() - 4, all.end()), (std::vector<int>{3, 1, 0, 0}));
}

TEST(Image, PackSizeCheck) {
    struct Case {
        int row0, row1, row2;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {7, 7, 7, {}},
        {1, 0, 0, {}},  // one card left: the seventh card of a Babylon B player
        {0, 7, 7, {}},
        {6, 7, 7, {"Pack size error: 677"}},
        {7, 6, 5, {"Pack size error: 765"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row0 << "/" << c.row1 << "/" << c.row2);
        Position pos(3);
        const int lengths[] = {c.row0, c.row1, c.row2};
        for (int p = 0; p < 3; ++p) {
            pos.s.packs[static_cast<std::size_t>(p)].fill(kEnd);
            for (int slot = 0; slot < lengths[p]; ++slot) {
                add_to_row(pos.s.packs, p, static_cast<CardId>(slot));
            }
        }
        const GameState before = pos.s;
        const int k = pos.game.copy_game_state(0);
        EXPECT_EQ(pos.table.messages, c.messages);
        // The check only reports: the copy goes on and changes nothing, on every copy.
        EXPECT_EQ(k, 3 * (1 + 13) + c.row0 + c.row1 + c.row2 + 6);
        EXPECT_TRUE(pos.s == before);
        pos.game.copy_game_state(1);
        EXPECT_EQ(pos.table.messages.size(), 2 * c.messages.size());
    }
}

TEST(Image, RestoreGivesBackTheCopiedGame) {
    Position pos(3, 2);
    make_varied(pos);
    const GameState before = pos.s;
    const int k = pos.game.copy_game_state(1);

    // Longer and shorter lists, other values everywhere the image reaches.
    pos.build_ids(0, {40, 41, 42}).build_ids(1, {0, 1});
    pos.pack_ids(0, {}).pack_ids(2, {9, 10, 11, 12});
    pos.s.military_tokens[1] = {5, 5, 5, 5, 5, 5, 9};
    pos.wonder(2, 13, 4).coins(0, 0);
    pos.discards({1, 2, 3, 4, 5, 6});
    pos.s.current_age = 3;
    pos.s.human_pack = 0;
    pos.s.free_build_used = 0;
    // Outside the image: left as they are by the restore.
    pos.s.selection = {4, 5, 6, 7, 8, 9, 10, 11};
    pos.s.halik = 2;
    pos.s.delayed_halik = 1;
    pos.s.middle_player = 2;
    pos.s.phase = "halik";
    pos.s.packs[3] = {77, kEnd};
    pos.s.picks[3] = {76, kEnd};
    const GameState changed = pos.s;

    EXPECT_EQ(pos.game.restore_game_state(1), k);
    EXPECT_TRUE(image_items(pos.s) == image_items(before));
    EXPECT_EQ(pos.s.selection, changed.selection);
    EXPECT_EQ(pos.s.halik, 2);
    EXPECT_EQ(pos.s.delayed_halik, 1);
    EXPECT_EQ(pos.s.middle_player, 2);
    EXPECT_EQ(pos.s.phase, "halik");
    EXPECT_EQ(pos.s.packs[3], changed.packs[3]);
    EXPECT_EQ(pos.s.picks[3], changed.picks[3]);
    EXPECT_EQ(pos.s.military_tokens[1][6], 9);
    // A shorter list over a longer one: the old entries stay behind the end mark.
    EXPECT_EQ(pos.s.discards[2], kEnd);
    EXPECT_EQ(pos.s.discards[3], 4);
    EXPECT_EQ(row_length(pos.s.picks, 0), 3);
    EXPECT_EQ(pos.s.picks[0][4], 41);
}

TEST(Image, FullTablesRoundTrip) {
    // Every list at its capacity: the largest image there can be.
    Position pos(7, 3);
    for (int p = 0; p < 7; ++p) {
        pos.s.picks[static_cast<std::size_t>(p)].fill(kEnd);
        pos.s.packs[static_cast<std::size_t>(p)].fill(kEnd);
        for (int j = 0; j < kPickSlots - 1; ++j) {
            add_to_row(pos.s.picks, p, static_cast<CardId>((p + j) % kNumCatalogued));
        }
        for (int j = 0; j < kPackSlots - 1; ++j) {
            add_to_row(pos.s.packs, p, static_cast<CardId>(j + p));
        }
    }
    pos.s.discards.fill(kEnd);
    for (int j = 0; j < kDiscardSlots - 1; ++j) {
        add_to_list(pos.s.discards, static_cast<CardId>(j % kNumCards));
    }
    const GameState before = pos.s;
    const int k = pos.game.copy_game_state(1);
    EXPECT_EQ(k, 863);
    // The bound the loader derives from it.
    EXPECT_EQ(kLargestImage, k);

    for (int p = 0; p < 7; ++p) {
        pos.s.picks[static_cast<std::size_t>(p)].fill(kEnd);
        pos.s.packs[static_cast<std::size_t>(p)].fill(kEnd);
    }
    pos.s.discards.fill(kEnd);
    EXPECT_EQ(pos.game.restore_game_state(1), 863);
    EXPECT_TRUE(pos.s == before);
}

TEST(Image, RowsAreIndependent) {
    Position pos(3, 2);
    make_varied(pos);
    const int k0 = pos.game.copy_game_state(0);
    const std::vector<int> row0 = items(pos.game, 0, k0);
    pos.build_ids(1, {50, 51}).coins(2, 9);
    const int k1 = pos.game.copy_game_state(1);
    EXPECT_EQ(items(pos.game, 0, k0), row0);
    const std::vector<int> row1 = items(pos.game, 1, k1);
    pos.build_ids(2, {52});
    pos.game.copy_game_state(0);
    EXPECT_EQ(items(pos.game, 1, k1), row1);
    EXPECT_NE(row0, row1);
}

TEST(Image, ImageOfAnotherPlayerCountIsNotRestored) {
    // Read over another count nothing lines up; restoring it would scatter its items over the
    // tables, so nothing is written.
    for (const int other : {3, 5}) {
        SCOPED_TRACE(other);
        Position pos(4);
        pos.pack_ids(0, {1, 2}).pack_ids(1, {3, 4}).pack_ids(2, {5, 6}).pack_ids(3, {7, 8});
        pos.game.copy_game_state(1);
        pos.s.num_players = static_cast<std::int16_t>(other);
        pos.build_ids(0, {40});
        const GameState before = pos.s;
        EXPECT_EQ(pos.game.restore_game_state(1), 0);
        EXPECT_TRUE(pos.s == before);
    }
}

}  // namespace
}  // namespace karvelon
