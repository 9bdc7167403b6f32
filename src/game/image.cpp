// The game-state image: a whole position as a flat row of integers, for the saved game (row 0)
// and for the computer opponents' trial snapshot (row 1).
#include <algorithm>

#include "game/game.h"

namespace karvelon {

namespace {

// Writes a list as its length, its entries and the closing end mark.
template <std::size_t N>
void put_list(ImageRow& g, int& k, const std::array<CardId, N>& list) {
    const int length = list_length(ConstList(list));
    g[static_cast<std::size_t>(k++)] = static_cast<std::int16_t>(length);
    std::copy_n(list.begin(), length, g.begin() + k);
    k += length;
    // Written rather than copied: a row filled to its last slot has no mark to copy.
    g[static_cast<std::size_t>(k++)] = kEnd;
}

// Reads a list back over a table row; the old entries after its end mark stay.
template <std::size_t N>
void get_list(const ImageRow& g, int& k, std::array<CardId, N>& list) {
    const int length = g[static_cast<std::size_t>(k++)];
    std::copy_n(g.begin() + k, length + 1, list.begin());
    k += length + 1;
}

// Skips a list whose length and end mark fit a table of `capacity` entries; false otherwise.
bool skip_list(const ImageRow& g, int& k, int capacity) {
    if (k >= kImageCapacity) {
        return false;
    }
    const int length = g[static_cast<std::size_t>(k++)];
    if (length < 0 || length >= capacity || k + length >= kImageCapacity ||
        g[static_cast<std::size_t>(k + length)] != kEnd) {
        return false;
    }
    k += length + 1;
    return true;
}

// The length of the image in `g` read over `n` players, or 0 when it would write past the tables,
// read past the row, or was written for another player count (then nothing lines up). Only a
// damaged file can give such an image; its other values are not judged.
int fitting_length(const ImageRow& g, int n) {
    if (n < 1 || n > kMaxPlayers) {
        return 0;
    }
    int k = 0;
    for (int p = 0; p < n; ++p) {
        if (!skip_list(g, k, kPickSlots) || !skip_list(g, k, kPackSlots)) {
            return 0;
        }
        k += kStoredTokens + 3;
    }
    if (!skip_list(g, k, kDiscardSlots) || k + 4 > kImageCapacity ||
        g[static_cast<std::size_t>(k)] != n) {
        return 0;
    }
    return k + 4;
}

}  // namespace

int Game::copy_game_state(int row) {
    const int a = row_length(s_.packs, 0);
    const int b = row_length(s_.packs, 1);
    if (a != b && a > 1) {
        table_.show_message(concat("Pack size error: ", a, b, row_length(s_.packs, 2)));
    }

    ImageRow& g = game_state_.at(static_cast<std::size_t>(row));
    int k = 0;
    for (int p = 0; p < s_.num_players; ++p) {
        const auto i = static_cast<std::size_t>(p);
        put_list(g, k, s_.picks[i]);
        put_list(g, k, s_.packs[i]);
        std::copy_n(s_.military_tokens[i].begin(), kStoredTokens, g.begin() + k);
        k += kStoredTokens;
        g[static_cast<std::size_t>(k++)] = s_.player_wonder[i];
        g[static_cast<std::size_t>(k++)] = s_.wonder_stages_built[i];
        g[static_cast<std::size_t>(k++)] = s_.coins[i];
    }
    put_list(g, k, s_.discards);
    g[static_cast<std::size_t>(k++)] = s_.num_players;
    g[static_cast<std::size_t>(k++)] = s_.current_age;
    g[static_cast<std::size_t>(k++)] = s_.human_pack;
    g[static_cast<std::size_t>(k++)] = s_.free_build_used;
    return k;
}

int Game::restore_game_state(int row) {
    const ImageRow& g = game_state_.at(static_cast<std::size_t>(row));
    const int n = s_.num_players;
    // The trials' own snapshots always fit; the check keeps a damaged row 0 from writing past
    // the tables, and then nothing is written at all.
    if (fitting_length(g, n) == 0) {
        return 0;
    }
    int k = 0;
    for (int p = 0; p < n; ++p) {
        const auto i = static_cast<std::size_t>(p);
        get_list(g, k, s_.picks[i]);
        get_list(g, k, s_.packs[i]);
        std::copy_n(g.begin() + k, kStoredTokens, s_.military_tokens[i].begin());
        k += kStoredTokens;
        s_.player_wonder[i] = g[static_cast<std::size_t>(k++)];
        s_.wonder_stages_built[i] = g[static_cast<std::size_t>(k++)];
        s_.coins[i] = g[static_cast<std::size_t>(k++)];
    }
    get_list(g, k, s_.discards);
    s_.num_players = g[static_cast<std::size_t>(k++)];
    s_.current_age = g[static_cast<std::size_t>(k++)];
    s_.human_pack = g[static_cast<std::size_t>(k++)];
    s_.free_build_used = g[static_cast<std::size_t>(k++)];
    return k;
}

}  // namespace karvelon
