// Payment solutions read, ordered, shown and settled.
#include "game/game.h"

namespace karvelon {

namespace {

// Turns the payment search's solutions into amounts, an order, texts and coin movements.
// parse_solution folds the unit pairs into sums per payee, and the cost, the displayed text and
// the settlement all build on those sums. apply_payment sorts the list in place before it uses the
// human's chosen position, so that position must refer to the order sort_solutions gives.
constexpr int kOlympiaCost = 99;  // dearer than any paid solution, so the free build sorts last

}  // namespace

// Writes two characters per unit, price then owner, so both must be single digits: a unit bought
// for 2 from player 3 and one of player 0's own give "2300".
std::string PaymentSolution::text() const {
    switch (kind) {
        case Kind::kFree:
            return "0";
        case Kind::kOlympia:
            return "0: Olympia";
        case Kind::kPairs:
            break;
    }
    std::string out;
    for (int i = 0; i < count; ++i) {
        const Pair& pair = pairs[static_cast<std::size_t>(i)];
        out += static_cast<char>('0' + pair.price);
        out += static_cast<char>('0' + pair.owner);
    }
    return out;
}

bool PaymentSolution::operator==(const PaymentSolution& other) const {
    if (kind != other.kind || count != other.count) {
        return false;
    }
    // Slots past count may still hold units of an abandoned search path, since the search copies
    // its whole path array, so only the used pairs are compared.
    for (int i = 0; i < count; ++i) {
        if (pairs[static_cast<std::size_t>(i)] != other.pairs[static_cast<std::size_t>(i)]) {
            return false;
        }
    }
    return true;
}

// Payees are ranked by first appearance, not by seat: pairs (2,3), (0,0), (1,1), (2,3) give player
// 3 four coins and player 1 one. Two places suffice because the search buys from the two
// neighbours only.
SolutionParts parse_solution(const PaymentSolution& solution) {
    SolutionParts parts;
    if (solution.is_olympia()) {
        // A sorting weight without a payee, so it must not be read as coins owed.
        parts.first_coins = kOlympiaCost;
        return parts;
    }
    if (solution.kind == PaymentSolution::Kind::kFree) {
        return parts;
    }
    for (int i = 0; i < solution.count; ++i) {
        const PaymentSolution::Pair& pair = solution.pairs[static_cast<std::size_t>(i)];
        if (pair.price <= 0) {
            continue;  // the builder's own unit: the builder never pays itself
        }
        if (parts.first_payee == -1) {
            parts.first_payee = pair.owner;
        }
        if (pair.owner == parts.first_payee) {
            parts.first_coins += pair.price;
        } else {
            parts.second_payee = pair.owner;
            parts.second_coins += pair.price;
        }
    }
    return parts;
}

int solution_cost(const PaymentSolution& solution) {
    if (solution.is_olympia()) {
        return kOlympiaCost;
    }
    const SolutionParts parts = parse_solution(solution);
    return parts.first_coins + parts.second_coins;
}

void sort_solutions(Solutions& list, int length) {
    if (length > kSolutionCapacity) {
        length = kSolutionCapacity;
    }
    // Costs are worked out once and moved in step with the list, so that cost[i] keeps describing
    // list[i]. Costs 4, 2, 99, 2 end as 2, 2, 4, 99.
    std::array<int, kSolutionCapacity> cost;
    for (int i = 0; i < length; ++i) {
        cost[static_cast<std::size_t>(i)] = solution_cost(list[static_cast<std::size_t>(i)]);
    }
    // Insertion before the first dearer one keeps equal costs in the search's order, which the
    // human's choice by position depends on.
    for (int i = 1; i < length; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        const int moving_cost = cost[ui];
        for (std::size_t j = 0; j < ui; ++j) {
            if (cost[j] > moving_cost) {
                // The copy is needed because the first shift overwrites this slot.
                const PaymentSolution moving = list[ui];
                for (std::size_t k = ui; k > j; --k) {
                    list[k] = list[k - 1];
                    cost[k] = cost[k - 1];
                }
                list[j] = moving;
                cost[j] = moving_cost;
                break;
            }
        }
    }
}

int owed_to(const SolutionParts& parts, int player) {
    // An absent payee is stored as -1, so without this test player -1 would match it and, for
    // Olympia, be owed 99.
    if (player < 0) {
        return 0;
    }
    if (parts.first_payee == player) {
        return parts.first_coins;
    }
    if (parts.second_payee == player) {
        return parts.second_coins;
    }
    return 0;
}

// Shows the amounts from the seat of player 0: with four players, 2 coins to player 3 and 1 to
// player 1 read "<2  1>".
std::string Game::format_solution(const PaymentSolution& solution) const {
    if (solution.is_olympia()) {
        return solution.text();
    }
    const SolutionParts parts = parse_solution(solution);
    // The human's previous neighbour stands first, then its next neighbour, player 1.
    const int previous = s_.num_players - 1;
    const int next = 1;
    std::string text;
    if (parts.first_payee == previous) {
        text = concat("<", parts.first_coins);
    } else if (parts.second_payee == previous) {
        text = concat("<", parts.second_coins);
    }
    if (parts.first_payee == next) {
        if (!text.empty()) {
            text += "  ";
        }
        text += concat(parts.first_coins, ">");
    }
    if (parts.second_payee == next) {
        if (!text.empty()) {
            text += "  ";
        }
        text += concat(parts.second_coins, ">");
    }
    return text.empty() ? std::string("0") : text;
}

void Game::apply_payment(Solutions& list, int length, int player) {
    if (length < 1) {
        return;  // a move that cannot be paid is never carried out
    }
    int position = 0;
    if (length > 1) {
        sort_solutions(list, length);
        if (player == 0) {
            // A discard never reaches payment, so a code of 10 or more is a wonder stage.
            const int code = s_.selection[0];
            position = table_.chosen_payment(code >= kDiscardCode ? Table::kWonderPayment : code);
            // A choice list with nothing selected, or longer than this list, pays the cheapest.
            if (position < 0 || position >= length) {
                position = 0;
            }
        }
    }
    const PaymentSolution& chosen = list[static_cast<std::size_t>(position)];
    const auto builder = static_cast<std::size_t>(player);
    // Settled before any parsing, as no coins change hands. The flag set here stops
    // get_payment_solutions from offering the free build again.
    if (chosen.is_olympia()) {
        log(s_.player_name[builder], " uses Olympia to pay for building.");
        s_.free_build_used = 1;
        return;
    }
    const SolutionParts parts = parse_solution(chosen);
    // Moves coins straight from builder to payee without checking the balance: the search has
    // already kept the sum of all prices within the builder's coins.
    const auto pay = [&](int payee, int amount) {
        const auto q = static_cast<std::size_t>(payee);
        s_.coins[q] = static_cast<std::int16_t>(s_.coins[q] + amount);
        s_.coins[builder] = static_cast<std::int16_t>(s_.coins[builder] - amount);
        log(s_.player_name[builder], " pays ", s_.player_name[q], " ", amount, " coins.");
    };
    if (parts.first_payee != -1) {
        pay(parts.first_payee, parts.first_coins);
    }
    if (parts.second_payee != -1) {
        pay(parts.second_payee, parts.second_coins);
    }
}

}  // namespace karvelon
