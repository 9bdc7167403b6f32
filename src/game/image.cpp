// The game-state image: a whole position as a flat row of integers, for the saved game (row 0)
// and for the computer opponents' trial snapshot (row 1).
#include <algorithm>

#include "game/game.h"
#include "game/image.h"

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
void get_list(std::span<const std::int16_t> g, int& k, std::array<CardId, N>& list) {
    const int length = g[static_cast<std::size_t>(k++)];
    std::copy_n(g.begin() + k, length + 1, list.begin());
    k += length + 1;
}

// Skips a list whose length and end mark fit a table of `capacity` entries; false otherwise.
bool skip_list(std::span<const std::int16_t> g, int& k, int capacity) {
    const int available = static_cast<int>(g.size());
    if (k >= available) {
        return false;
    }
    const int length = g[static_cast<std::size_t>(k++)];
    if (length < 0 || length >= capacity || k + length >= available ||
        g[static_cast<std::size_t>(k + length)] != kEnd) {
        return false;
    }
    k += length + 1;
    return true;
}

}  // namespace

int image_length(std::span<const std::int16_t> items, int n) {
    if (n < 1 || n > kMaxPlayers) {
        return 0;
    }
    int k = 0;
    for (int p = 0; p < n; ++p) {
        if (!skip_list(items, k, kPickSlots) || !skip_list(items, k, kPackSlots)) {
            return 0;
        }
        k += kStoredTokens + 3;
    }
    if (!skip_list(items, k, kDiscardSlots) || k + 4 > static_cast<int>(items.size()) ||
        items[static_cast<std::size_t>(k)] != n) {
        return 0;
    }
    return k + 4;
}

int read_image(std::span<const std::int16_t> items, GameState& into) {
    GameState& s = into;
    const int n = s.num_players;
    int k = 0;
    for (int p = 0; p < n; ++p) {
        const auto i = static_cast<std::size_t>(p);
        get_list(items, k, s.picks[i]);
        get_list(items, k, s.packs[i]);
        std::copy_n(items.begin() + k, kStoredTokens, s.military_tokens[i].begin());
        k += kStoredTokens;
        s.player_wonder[i] = items[static_cast<std::size_t>(k++)];
        s.wonder_stages_built[i] = items[static_cast<std::size_t>(k++)];
        s.coins[i] = items[static_cast<std::size_t>(k++)];
    }
    get_list(items, k, s.discards);
    s.num_players = items[static_cast<std::size_t>(k++)];
    s.current_age = items[static_cast<std::size_t>(k++)];
    s.human_pack = items[static_cast<std::size_t>(k++)];
    s.free_build_used = items[static_cast<std::size_t>(k++)];
    return k;
}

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
    // The trials' own snapshots always fit; the check keeps a row that does not from writing past
    // the tables, and then nothing is written at all.
    if (image_length(g, s_.num_players) == 0) {
        return 0;
    }
    return read_image(g, s_);
}

}  // namespace karvelon
