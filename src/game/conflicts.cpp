// Military strength, the conflicts at the end of each age, and the change of age.
#include "game/game.h"

namespace karvelon {

int Game::get_shields(int) const { return 0; }
int Game::count_military_tokens(int) const { return 0; }
void Game::next_age() {}

}  // namespace karvelon
