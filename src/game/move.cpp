// Carrying out a move: build, wonder stage or discard, with the coins and the log lines.
#include "game/game.h"

namespace karvelon {

void Game::play_selection(int) {}
void Game::add_card_to_picks(int player, CardId card) { add_to_row(s_.picks, player, card); }
int Game::is_duplicate(int, CardId) const { return 0; }
void Game::discard_card(int, int) {}
void Game::update_discard_counts() {}

}  // namespace karvelon
