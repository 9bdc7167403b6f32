// The rating of a player's position that the computer opponents compare.
#include "game/game.h"

namespace karvelon {

double Game::evaluate_position(int) { return 0; }

}  // namespace karvelon
