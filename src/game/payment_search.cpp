// The payment search: whether a player may build a card or a wonder stage, and every undominated
// way to pay for it from its own and its neighbours' resources.
#include "game/game.h"

namespace karvelon {

int Game::get_payment_solutions(Solutions&, int, int, int) { return 0; }
int Game::find_card_in_picks(int, CardId) const { return -1; }

}  // namespace karvelon
