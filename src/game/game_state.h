// The tables and variables that hold one game, with their fixed capacities.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "catalogue/catalogue.h"
#include "lists/card_list.h"

namespace karvelon {

inline constexpr int kMaxPlayers = 8;  // per-player tables; a game has 3 to 7
inline constexpr int kMinPlayersInGame = 3;
inline constexpr int kMaxPlayersInGame = 7;
inline constexpr int kPackRows = 9;
inline constexpr int kPackSlots = 9;
inline constexpr int kPackSize = 7;    // cards dealt to each pack
inline constexpr int kPickSlots = 31;  // 30 built cards and the end mark
inline constexpr int kDiscardSlots = 501;
inline constexpr int kTokenSlots = 7;  // two per age; slot 6 is never used
inline constexpr int kStoredTokens = 6;
inline constexpr int kLastAge = 3;

using PackTable = RowTable<kPackSlots, kPackRows>;
using PickTable = RowTable<kPickSlots, kMaxPlayers>;

// Selection codes: a player's move for the turn.
inline constexpr std::int16_t kNoMove = -1;
inline constexpr std::int16_t kDiscardCode = 10;  // + slot
inline constexpr std::int16_t kWonderCode = 20;   // + slot

// Values of `phase`.
inline constexpr std::string_view kPhaseNormal = "";
inline constexpr std::string_view kPhaseFreeBuild = "halik";
inline constexpr std::string_view kPhaseEnd = "end";

struct GameState {
    PackTable packs{};
    PickTable picks{};
    std::array<WonderId, kMaxPlayers> player_wonder{};
    std::array<std::int16_t, kMaxPlayers> wonder_stages_built{};
    std::array<std::array<std::int16_t, kTokenSlots>, kMaxPlayers> military_tokens{};
    std::array<std::int16_t, kMaxPlayers> coins{};
    std::array<CardId, kDiscardSlots> discards{};
    std::array<std::int16_t, kMaxPlayers> selection{};
    std::array<std::string, kMaxPlayers> player_name;
    std::array<std::int16_t, 5> military_points{};

    std::int16_t num_players = 0;
    std::int16_t current_age = 0;
    std::int16_t human_pack = 0;
    std::int16_t middle_player = 0;
    std::int16_t solution_count = 0;
    std::int16_t ai_mode = 0;
    std::int16_t free_build_used = 0;
    std::int16_t halik = 0;
    std::int16_t delayed_halik = 0;
    std::string phase;

    int next_player(int p) const { return (p + 1) % num_players; }
    int previous_player(int p) const { return (p + num_players - 1) % num_players; }
    // The pack player p holds this turn: packs pass left in ages 1 and 3, right in age 2.
    int pack_of(int p) const {
        return current_age == 2 ? (human_pack - p + num_players) % num_players
                                : (human_pack + p) % num_players;
    }

    // Every pack in play is empty: the age is over but for what its last turn left to do.
    bool packs_used_up() const {
        for (int k = 0; k < num_players; ++k) {
            if (packs[static_cast<std::size_t>(k)][0] != kEnd) {
                return false;
            }
        }
        return true;
    }

    bool operator==(const GameState&) const = default;
};

}  // namespace karvelon
