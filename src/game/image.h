// Reading a game-state image into the tables of a position, apart from any Game: the loader
// reads a saved game into a position of its own and installs it only once it is found sound.
#pragma once

#include <cstdint>
#include <span>

#include "game/game_state.h"

namespace karvelon {

// The number of items that an image of `n` players takes from the start of `items`, or 0 when
// they do not make one that fits the tables: a length beyond its table, a list without its end
// mark, too few items, or another player count stored after the players (then nothing lines
// up). The values themselves are judged by position_fault.
int image_length(std::span<const std::int16_t> items, int n);

// Writes an image that image_length accepted for `into.num_players` into the tables and the four
// saved variables; the entries after each list's end mark stay. Returns the items read.
int read_image(std::span<const std::int16_t> items, GameState& into);

}  // namespace karvelon
