// The turn: the human's click, every player's move, the wonder abilities between turns, the end
// of the age or the passing of the packs, then the save and the opponents' next choice.
#include "game/game.h"

namespace karvelon {

void Game::imgDraft_click(int) {}
int Game::get_babylon_pack() const { return -1; }
void Game::take_free_build(int) {}
void Game::give_up_free_build() {}

}  // namespace karvelon
