// The payment search: whether a player may build a card or a wonder stage, and every undominated
// way to pay for it from its own and its neighbours' resources.
#include <utility>

#include "game/game.h"

namespace karvelon {

namespace {

constexpr int kSupplyRows = 501;
constexpr int kCheapPrice = 1;
constexpr int kFullPrice = 2;

// One resource unit that supply row `row` can give.
struct Offer {
    std::int16_t row;
    std::int8_t price;
    std::int8_t owner;
};

// A kept solution as the dominance rule reads it: its parts in pair order, and what it owes each
// of the builder's neighbours.
struct Kept {
    std::int8_t first_payee;
    std::int8_t first_coins;
    std::int8_t second_payee;
    std::int8_t second_coins;
    std::int8_t to_previous;
    std::int8_t to_next;
};

// The working data of one search. The tables are left uninitialised on purpose: only their used
// part is ever read, and clearing them would cost more than the search itself.
struct Search {
    explicit Search(Solutions& kept_solutions) : solutions(kept_solutions) {}

    Solutions& solutions;
    int count = 0;
    std::array<std::int16_t, kNumResources> need;
    // The rows that offer each resource, in row order, so that a step scans only its candidates.
    std::array<std::array<Offer, kSupplyRows>, kNumResources> offers;
    std::array<std::int16_t, kNumResources> offer_count{};
    int supply_count = 0;
    std::array<bool, kSupplyRows> used;
    std::array<PaymentSolution::Pair, kMaxUnits> path{};
    int depth = 0;
    int previous = 0;
    int next = 0;
    // Pruning by the amounts owed to each neighbour needs two different neighbours.
    bool prune = false;
    std::array<Kept, kSolutionCapacity> kept;

    void offer(int row, int resource, int price, int owner) {
        if (row >= kSupplyRows) {
            return;  // no position comes near: a player's rows are a few dozen at most
        }
        auto& n = offer_count[static_cast<std::size_t>(resource)];
        offers[static_cast<std::size_t>(resource)][static_cast<std::size_t>(n)] =
            Offer{static_cast<std::int16_t>(row), static_cast<std::int8_t>(price),
                  static_cast<std::int8_t>(owner)};
        ++n;
    }
    int new_row() { return supply_count < kSupplyRows ? supply_count++ : kSupplyRows; }
};

// True when a kept solution owes no more than these amounts to either neighbour. Every path below
// then ends in a solution that the dominance rule drops, since such a kept solution is only ever
// replaced by one that owes less still.
bool covered(const Search& s, int to_previous, int to_next) {
    for (int k = 0; k < s.count; ++k) {
        const Kept& kept = s.kept[static_cast<std::size_t>(k)];
        if (kept.to_previous <= to_previous && kept.to_next <= to_next) {
            return true;
        }
    }
    return false;
}

// The dominance rule at a leaf.
void keep_if_undominated(Search& s, int to_previous, int to_next) {
    PaymentSolution solution;
    solution.kind = PaymentSolution::Kind::kPairs;
    solution.count = static_cast<std::int8_t>(s.depth);
    solution.pairs = s.path;
    const SolutionParts n = parse_solution(solution);

    int k = 0;
    while (k < s.count) {
        const Kept& kept = s.kept[static_cast<std::size_t>(k)];
        int k_first = kept.first_coins;
        int k_second = kept.second_coins;
        // Brings both solutions' amounts to the same neighbours.
        if (kept.first_payee != n.first_payee) {
            std::swap(k_first, k_second);
        }
        if (n.first_coins >= k_first && n.second_coins >= k_second) {
            return;
        }
        if (n.first_coins < k_first && n.second_coins < k_second) {
            --s.count;
            s.solutions[static_cast<std::size_t>(k)] =
                s.solutions[static_cast<std::size_t>(s.count)];
            s.kept[static_cast<std::size_t>(k)] = s.kept[static_cast<std::size_t>(s.count)];
            k = 0;
            continue;
        }
        ++k;
    }
    if (s.count >= kSolutionCapacity) {
        return;  // kept solutions owe pairwise different amounts, so far fewer ever exist
    }
    s.solutions[static_cast<std::size_t>(s.count)] = solution;
    s.kept[static_cast<std::size_t>(s.count)] =
        Kept{static_cast<std::int8_t>(n.first_payee),  static_cast<std::int8_t>(n.first_coins),
             static_cast<std::int8_t>(n.second_payee), static_cast<std::int8_t>(n.second_coins),
             static_cast<std::int8_t>(to_previous),    static_cast<std::int8_t>(to_next)};
    ++s.count;
}

// One step of the depth-first search, after the unit at position `index` of the offers of
// `resource` was taken (-1 and -1 at the start). The need and the used rows are undone on return,
// so every step sees its own path only.
//
// A further unit of the same resource is taken only from a later row: taking the same rows in
// another order reaches the same leaves later, with the same amounts, and the dominance rule
// drops every one of them, so skipping them keeps the list and its order unchanged.
void search_payment_solutions(Search& s, int budget, int resource, int index, int to_previous,
                              int to_next) {
    int r = 0;
    while (r < kNumResources && s.need[static_cast<std::size_t>(r)] <= 0) {
        ++r;
    }
    if (r == kNumResources) {
        keep_if_undominated(s, to_previous, to_next);
        return;
    }
    if (s.prune && covered(s, to_previous, to_next)) {
        return;
    }
    const auto ur = static_cast<std::size_t>(r);
    const int n = s.offer_count[ur];
    for (int i = r == resource ? index + 1 : 0; i < n; ++i) {
        const Offer o = s.offers[ur][static_cast<std::size_t>(i)];
        const auto row = static_cast<std::size_t>(o.row);
        if (s.used[row] || o.price > budget) {
            continue;
        }
        s.used[row] = true;
        --s.need[ur];
        s.path[static_cast<std::size_t>(s.depth++)] = PaymentSolution::Pair{o.price, o.owner};
        search_payment_solutions(s, budget - o.price, r, i,
                                 to_previous + (o.owner == s.previous ? o.price : 0),
                                 to_next + (o.owner == s.next ? o.price : 0));
        --s.depth;
        ++s.need[ur];
        s.used[row] = false;
    }
}

}  // namespace

int Game::get_payment_solutions(Solutions& solutions, int player, int stage, int target) {
    const auto p = static_cast<std::size_t>(player);
    const auto& own = s_.picks[p];
    const int own_count = row_length(s_.picks, player);
    const WonderId board = s_.player_wonder[p];
    const int stages_built = s_.wonder_stages_built[p];

    Search search(solutions);
    auto& need = search.need;
    const auto t = static_cast<std::size_t>(target);
    if (stage == -1) {
        const std::int16_t name = cat_.name_key[t];
        bool chained = false;
        for (int k = 0; k < own_count; ++k) {
            const auto c = static_cast<std::size_t>(own[static_cast<std::size_t>(k)]);
            if (cat_.name_key[c] == name) {
                return 0;
            }
            chained = chained || cat_.chain_key[c][1] == name || cat_.chain_key[c][0] == name;
        }
        if (chained) {
            solutions[0] = PaymentSolution::free();
            return 1;
        }
        if (cat_.card_coin_cost[t] > s_.coins[p]) {
            return 0;
        }
        for (std::size_t r = 0; r < kNumResources; ++r) {
            need[r] = cat_.card_cost[t][r];
        }
    } else {
        if (stages_built == cat_.wonder_stages[static_cast<std::size_t>(board)]) {
            return 0;
        }
        for (std::size_t r = 0; r < kNumResources; ++r) {
            need[r] = cat_.wonder_stage_cost[t][static_cast<std::size_t>(stage)][r];
        }
    }

    bool west_trading_post = false;
    bool east_trading_post = false;
    bool marketplace = false;
    for (int k = 0; k < own_count; ++k) {
        const CardId id = own[static_cast<std::size_t>(k)];
        const auto c = static_cast<std::size_t>(id);
        west_trading_post = west_trading_post || id == named_.west_trading_post;
        east_trading_post = east_trading_post || id == named_.east_trading_post;
        marketplace = marketplace || id == named_.marketplace;
        if (cat_.card_is_choice[c] == 0) {
            for (std::size_t r = 0; r < kNumResources; ++r) {
                need[r] = static_cast<std::int16_t>(need[r] - cat_.card_production[c][r]);
            }
        }
    }
    int units = 0;
    unsigned needed = 0;
    for (std::size_t r = 0; r < kNumResources; ++r) {
        if (need[r] > 0) {
            units += need[r];
            needed |= 1u << r;
        }
    }
    if (units == 0) {
        solutions[0] = PaymentSolution::free();
        return 1;
    }

    // Supply rows: own either-or cards, own Lighthouse, then each neighbour's cards. A row that
    // offers nothing needed can never be taken, so it is left out and its offers of unneeded
    // resources too; the rows kept stay in their order, which is all the search reads of them.
    const auto offer_needed = [&](int row, int r, int price, int owner) {
        if ((needed >> r) & 1u) {
            search.offer(row, r, price, owner);
        }
    };
    for (int k = 0; k < own_count; ++k) {
        const auto c = static_cast<std::size_t>(own[static_cast<std::size_t>(k)]);
        if (cat_.card_is_choice[c] == 1 && (cat_.produces[c] & needed) != 0) {
            const int row = search.new_row();
            for (int r = 0; r < kNumResources; ++r) {
                if (cat_.card_production[c][static_cast<std::size_t>(r)] > 0) {
                    offer_needed(row, r, 0, player);
                }
            }
        }
    }
    constexpr unsigned kRawMaterials = 0x0F;
    constexpr unsigned kGoods = 0x70;
    if (((board == kLighthouseB && stages_built >= 1) ||
         (board == kLighthouseA && stages_built >= 2)) &&
        (needed & kRawMaterials) != 0) {
        const int row = search.new_row();
        for (const int r : {kWood, kStone, kClay, kOre}) {
            offer_needed(row, r, 0, player);
        }
    }
    if (board == kLighthouseB && stages_built >= 2 && (needed & kGoods) != 0) {
        const int row = search.new_row();
        for (const int r : {kCloth, kGlass, kPapyrus}) {
            offer_needed(row, r, 0, player);
        }
    }
    const bool olympia_b = board == kOlympiaB && stages_built >= 1;
    const auto add_neighbour = [&](int neighbour, bool trading_post) {
        const auto q = static_cast<std::size_t>(neighbour);
        const int cards = row_length(s_.picks, neighbour);
        const int raw_price = trading_post || olympia_b ? kCheapPrice : kFullPrice;
        const int good_price = marketplace ? kCheapPrice : kFullPrice;
        for (int k = 0; k < cards; ++k) {
            const auto c = static_cast<std::size_t>(s_.picks[q][static_cast<std::size_t>(k)]);
            if (cat_.color[c] == Color::kYellow || (cat_.produces[c] & needed) == 0) {
                continue;
            }
            int row = search.supply_count;
            bool offered = false;
            for (int r = 0; r < kNumResources; ++r) {
                const int units_made = cat_.card_production[c][static_cast<std::size_t>(r)];
                if (units_made <= 0) {
                    continue;
                }
                const int price = r < kFirstGood ? raw_price : good_price;
                offer_needed(row, r, price, neighbour);
                for (int u = 1; u < units_made; ++u) {
                    offer_needed(++row, r, price, neighbour);
                }
                offered = true;
            }
            if (offered) {
                search.supply_count = row + 1 < kSupplyRows ? row + 1 : kSupplyRows;
            }
        }
    };
    search.previous = s_.previous_player(player);
    search.next = s_.next_player(player);
    search.prune = search.previous != search.next;
    add_neighbour(search.previous, west_trading_post);
    add_neighbour(search.next, east_trading_post);

    s_.solution_count = 0;
    // A path holds at most kMaxUnits units; no card or stage costs more.
    if (units <= kMaxUnits) {
        for (int row = 0; row < search.supply_count; ++row) {
            search.used[static_cast<std::size_t>(row)] = false;
        }
        search_payment_solutions(search, s_.coins[p], -1, -1, 0, 0);
    }

    // The free build, unless the only solution is player 0's single unit from its own row.
    int& count = search.count;
    const PaymentSolution::Pair own_unit{0, 0};
    const bool only_00 = count == 1 && solutions[0].kind == PaymentSolution::Kind::kPairs &&
                         solutions[0].count == 1 && solutions[0].pairs[0] == own_unit;
    if (!only_00 && board == kOlympiaA && stages_built >= 2 && s_.free_build_used == 0 &&
        count < kSolutionCapacity) {
        solutions[static_cast<std::size_t>(count)] = PaymentSolution::olympia();
        ++count;
    }
    s_.solution_count = static_cast<std::int16_t>(count);
    return count;
}

int Game::find_card_in_picks(int player, CardId card) const {
    const auto& row = s_.picks[static_cast<std::size_t>(player)];
    const int n = row_length(s_.picks, player);
    for (int k = 0; k < n; ++k) {
        if (row[static_cast<std::size_t>(k)] == card) {
            return k;
        }
    }
    return -1;
}

}  // namespace karvelon
