// A payment solution: one way for one player to pay for one build.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace karvelon {

// Most units a build can need from the supply: Palace, all seven resources.
inline constexpr int kMaxUnits = 7;
// The caller's table of solutions has room for this many.
inline constexpr int kSolutionCapacity = 1001;

struct PaymentSolution {
    enum class Kind : std::uint8_t {
        kPairs,    // units taken from supply rows, one (price, owner) pair each
        kFree,     // nothing to take: own production, or a build chain ("0")
        kOlympia,  // the once-per-age free build of the Statue of Zeus side A ("0: Olympia")
    };
    struct Pair {
        std::int8_t price = 0;
        std::int8_t owner = 0;
        bool operator==(const Pair&) const = default;
    };

    Kind kind = Kind::kPairs;
    std::int8_t count = 0;
    std::array<Pair, kMaxUnits> pairs{};

    static PaymentSolution free() { return PaymentSolution{Kind::kFree, 0, {}}; }
    static PaymentSolution olympia() { return PaymentSolution{Kind::kOlympia, 0, {}}; }

    bool is_olympia() const { return kind == Kind::kOlympia; }
    // The game's text of the solution: "1311", "00", "0" or "0: Olympia".
    std::string text() const;

    bool operator==(const PaymentSolution& other) const;
};

// What a solution pays: first payee and its coins, second payee and its coins (-1 and 0 where
// there is none). An Olympia solution sets only first_coins, to 99.
struct SolutionParts {
    int first_payee = -1;
    int first_coins = 0;
    int second_payee = -1;
    int second_coins = 0;
    bool operator==(const SolutionParts&) const = default;
};

using Solutions = std::array<PaymentSolution, kSolutionCapacity>;

SolutionParts parse_solution(const PaymentSolution& solution);
// Coins the solution pays in all; 99 for the Olympia free build.
int solution_cost(const PaymentSolution& solution);
// Stable, ascending by cost.
void sort_solutions(Solutions& list, int length);
// What a solution owes player `player`; 0 when that player is no payee.
int owed_to(const SolutionParts& parts, int player);

}  // namespace karvelon
