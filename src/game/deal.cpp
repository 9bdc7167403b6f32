// Dealing the age decks.
#include "game/game.h"

namespace karvelon {

void Game::deal_cards() {}

}  // namespace karvelon
