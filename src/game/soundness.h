// The one check that a position is one a game can reach. The loader runs it on a saved game
// before it installs anything, the tests run it, and debug builds run it after every turn.
#pragma once

#include <string>

#include "catalogue/catalogue.h"
#include "game/game_state.h"

namespace karvelon {

// The most cards that a player can have built (after its board's resource) and the most coins it
// can hold at this point of a game whose player count, age and packs are sound; the reasons stand
// beside the check.
int most_built(const GameState& s, int player);
int most_coins(const GameState& s, int player);

// Why no game reaches this position, in words for the player; empty when a game can. A position
// that passes keeps every later turn inside the tables and inside 16 bits.
std::string position_fault(const GameState& s, const Catalogue& cat);

}  // namespace karvelon
