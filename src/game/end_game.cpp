// The end of a game: the winners, the score message and the question of a new game.
#include "game/game.h"

namespace karvelon {

void Game::end_game() {}

}  // namespace karvelon
