// The saved game: save.txt, with the save before it kept as save0.txt.
#include "game/game.h"

namespace karvelon {

void Game::save_game() {}
void Game::load_game(std::string_view) {}

}  // namespace karvelon
