// The computer opponents' choice of move, by trial on the live game and rating.
#include "game/game.h"

namespace karvelon {

void Game::make_ai_selections() {}

}  // namespace karvelon
