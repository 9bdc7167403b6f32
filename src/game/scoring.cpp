// Scoring: one function per category, and the total.
#include "game/game.h"

namespace karvelon {

double Game::get_total_score(int) { return 0; }
int Game::get_civilian_score(int) const { return 0; }
double Game::get_science_score(int) const { return 0; }
int Game::get_military_score(int) const { return 0; }
int Game::get_commerce_score(int) const { return 0; }
int Game::get_guild_score(int) { return 0; }
int Game::count_guild_points(int) const { return 0; }
int Game::get_wonder_score(int) const { return 0; }
int Game::count_color(int, std::string_view) const { return 0; }
double science_points(const std::array<int, 3>&) { return 0; }

}  // namespace karvelon
