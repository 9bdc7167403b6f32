// Scoring: one function per category, and the total.
#include <algorithm>
#include <cmath>

#include "game/game.h"

namespace karvelon {

namespace {

// The player's built cards, up to the end mark.
ConstList built(const GameState& s, int player) {
    // The row is a fixed table with an end mark, and its first entry is the resource of the
    // player's board, so loops over this list visit that entry too.
    const ConstList row(s.picks[static_cast<std::size_t>(player)]);
    // Cutting at the end mark matters because callers use each entry as an index into the
    // catalogue tables, where the mark or a stale slot behind it must never arrive.
    return row.first(static_cast<std::size_t>(list_length(row)));
}

int stages_of(const GameState& s, int player) {
    return s.wonder_stages_built[static_cast<std::size_t>(player)];
}

// Each stored result of -1 is one defeat, two results to an age: 1, -1, -1, 0, 0, 0 gives 2.
int conflicts_lost(const GameState& s, int player) {
    const auto& tokens = s.military_tokens[static_cast<std::size_t>(player)];
    return static_cast<int>(std::count(tokens.begin(), tokens.begin() + kStoredTokens, -1));
}

}  // namespace

// This cannot be const, because get_guild_score lays trial cards in the player's row while it
// works.
double Game::get_total_score(int player) {
    // Leftover coins earn nothing: 11 coins give 3.67, floored to 3.
    const double coin_points = std::floor(s_.coins[static_cast<std::size_t>(player)] / 3.0);
    return get_commerce_score(player) + get_military_score(player) + get_science_score(player) +
           get_civilian_score(player) + get_guild_score(player) + get_wonder_score(player) +
           coin_points;
}

// No colour is tested, so any built card with a nonzero card_vp scores here; such a value on a
// card that another category also scores would count it twice.
int Game::get_civilian_score(int player) const {
    int points = 0;
    for (const CardId c : built(s_, player)) {
        points += cat_.card_vp[static_cast<std::size_t>(c)];
    }
    return points;
}

// Adds the square of each count and 7 for each complete set of three different symbols, so counts
// of 3, 2 and 1 give 9 + 4 + 1 + 7 = 21.
double science_points(const std::array<int, 3>& counts) {
    const int g = counts[0];
    const int c = counts[1];
    const int t = counts[2];
    int m = g;
    if (c < m) {
        m = c;
    }
    if (t < m) {
        m = t;
    }
    return static_cast<double>(g) * g + static_cast<double>(c) * c + static_cast<double>(t) * t +
           7 * m;
}

// Counts the symbols on built cards, then tries each placing of the free symbols from the
// Scientists Guild and the Babylon board. With counts 2, 1, 0 and one free symbol, the choices
// give 10, 8 and 13, so completing the set wins.
double Game::get_science_score(int player) const {
    std::array<int, 3> counts{};
    for (const CardId c : built(s_, player)) {
        const Science symbol = cat_.science[static_cast<std::size_t>(c)];
        // kNone has no slot in counts and must not become an index.
        if (symbol != Science::kNone) {
            ++counts[static_cast<std::size_t>(symbol)];
        }
    }
    double best = science_points(counts);

    const WonderId w = s_.player_wonder[static_cast<std::size_t>(player)];
    const int stages = stages_of(s_, player);
    const bool board_symbol = (w == kBabylonA && stages >= 2) || (w == kBabylonB && stages >= 3);
    const bool guild_symbol = find_card_in_picks(player, named_.scientists_guild) > -1;
    // i places the guild's symbol and j the board's, and both may pick the same kind. With only
    // one of them, or neither, some rounds repeat a result, which leaves the maximum unchanged.
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            if (guild_symbol) {
                ++counts[i];
            }
            if (board_symbol) {
                ++counts[j];
            }
            best = std::max(best, science_points(counts));
            // Taking the symbols back makes the next pair start from the built cards alone.
            if (guild_symbol) {
                --counts[i];
            }
            if (board_symbol) {
                --counts[j];
            }
        }
    }
    return best;
}

int Game::get_military_score(int player) const {
    return count_military_tokens(player);
}

int Game::get_commerce_score(int player) const {
    int points = 0;
    for (const CardId c : built(s_, player)) {
        // Matching by name_key lets different card ids with the same key score alike.
        const CardId name = cat_.name_key[static_cast<std::size_t>(c)];
        if (name == named_.haven) {
            points += count_color(player, Color::kBrown);
        } else if (name == named_.chamber_of_commerce) {
            points += 2 * count_color(player, Color::kGray);
        } else if (name == named_.lighthouse) {
            points += count_color(player, Color::kYellow);
        } else if (name == named_.arena) {
            points += stages_of(s_, player);
        }
    }
    return points;
}

// Reads the row as it stands, which is how get_guild_score has a copied guild counted.
int Game::count_guild_points(int player) const {
    const int prev = s_.previous_player(player);
    const int next = s_.next_player(player);
    const auto both = [&](Color color) {
        return count_color(prev, color) + count_color(next, color);
    };
    int points = 0;
    for (const CardId c : built(s_, player)) {
        const CardId name = cat_.name_key[static_cast<std::size_t>(c)];
        if (name == named_.workers_guild) {
            points += both(Color::kBrown);
        } else if (name == named_.craftsmens_guild) {
            points += 2 * both(Color::kGray);
        } else if (name == named_.traders_guild) {
            points += both(Color::kYellow);
        } else if (name == named_.philosophers_guild) {
            points += both(Color::kGreen);
        } else if (name == named_.spies_guild) {
            points += both(Color::kRed);
        } else if (name == named_.magistrates_guild) {
            points += both(Color::kBlue);
        } else if (name == named_.shipowners_guild) {
            // During a trial in get_guild_score the copied card is purple and in the row, so it
            // adds a point here as well.
            points += count_color(player, Color::kBrown) + count_color(player, Color::kGray) +
                      count_color(player, Color::kPurple);
        } else if (name == named_.strategists_guild) {
            points += conflicts_lost(s_, prev) + conflicts_lost(s_, next);
        } else if (name == named_.builders_guild) {
            points += stages_of(s_, prev) + stages_of(s_, next) + stages_of(s_, player);
        }
    }
    return points;
}

// Olympia B with its third stage scores the best single copy of a neighbour's guild. The score
// without a copy is the starting value, so a copy can't lower the result.
int Game::get_guild_score(int player) {
    int best = count_guild_points(player);
    if (s_.player_wonder[static_cast<std::size_t>(player)] != kOlympiaB ||
        stages_of(s_, player) < 3) {
        return best;
    }
    const int prev = s_.previous_player(player);
    const int next = s_.next_player(player);
    auto& row = s_.picks[static_cast<std::size_t>(player)];
    for (CardId g = 0; g < cat_.num_cards; ++g) {
        if (cat_.color[static_cast<std::size_t>(g)] != Color::kPurple ||
            (find_card_in_picks(prev, g) <= -1 && find_card_in_picks(next, g) <= -1)) {
            continue;
        }
        // The copy is scored as one more card of the player's own, then taken out again; the
        // slot after the end mark, which the append overwrites, is put back too, so that the
        // row is left exactly as it was.
        const auto n = static_cast<std::size_t>(row_length(s_.picks, player));
        // n is the slot of the end mark: in a row of 5 entries the card goes into slot 5 and the
        // mark moves to slot 6, whose old value is kept here.
        const CardId after_end = n + 1 < row.size() ? row[n + 1] : kEnd;
        add_to_row(s_.picks, player, g);
        const int v = count_guild_points(player);
        // The length is measured again after the append, so length - 1 is the trial card.
        remove_from_row(s_.picks, player, row_length(s_.picks, player) - 1);
        if (n + 1 < row.size()) {
            row[n + 1] = after_end;
        }
        best = std::max(best, v);
    }
    return best;
}

int Game::get_wonder_score(int player) const {
    const auto w = static_cast<std::size_t>(s_.player_wonder[static_cast<std::size_t>(player)]);
    int points = 0;
    for (int stage = 0; stage < stages_of(s_, player); ++stage) {
        // Stages are built in order, so two built stages add entries 0 and 1 of the board's
        // values.
        points += cat_.wonder_stage_vp[w][static_cast<std::size_t>(stage)];
    }
    return points;
}

int Game::count_color(int player, std::string_view color) const {
    const Color code = color_named(color);
    // An unknown colour name must stop here, or the count would take in cards whose colour is
    // kNone.
    return code == Color::kNone ? 0 : count_color(player, code);
}

int Game::count_color(int player, Color color) const {
    int n = 0;
    for (const CardId c : built(s_, player)) {
        if (cat_.color[static_cast<std::size_t>(c)] == color) {
            ++n;
        }
    }
    return n;
}

}  // namespace karvelon
