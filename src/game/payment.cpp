// Payment solutions read, ordered, shown and settled.
#include "game/game.h"

namespace karvelon {

std::string PaymentSolution::text() const { return {}; }
bool PaymentSolution::operator==(const PaymentSolution&) const { return false; }
SolutionParts parse_solution(const PaymentSolution&) { return {}; }
int solution_cost(const PaymentSolution&) { return 0; }
void sort_solutions(Solutions&, int) {}
int owed_to(const SolutionParts&, int) { return 0; }
std::string Game::format_solution(const PaymentSolution&) const { return {}; }
void Game::apply_payment(Solutions&, int, int) {}

}  // namespace karvelon
