// The game-state image: a whole position as a flat row of integers.
#include "game/game.h"

namespace karvelon {

int Game::copy_game_state(int) { return 0; }
int Game::restore_game_state(int) { return 0; }

}  // namespace karvelon
