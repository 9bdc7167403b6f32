// The soundness check of a position. Each bound is the most that the rules let a game reach, so
// that no save a game writes is ever refused, and each keeps what follows inside the tables.
#include "game/soundness.h"

#include <algorithm>
#include <array>

#include "game/text.h"

namespace karvelon {

namespace {

// A game has at most 21 turns: 6 with each age's packs of 7, and the seventh card.
constexpr int kMostTurns = kLastAge * kPackSize;

// Coins. A player starts with 3, and no turn gives it more than 70: at most 42 of its own, since
// the most one card pays is a Vineyard's 42 (the Brown cards of three players, 14 names each),
// more than a discard's 3 or a stage's 9, and a stage that grants a free build pays nothing
// itself; and at most 14 from each neighbour (7 units at 2) for that neighbour's own move.
constexpr int kStartCoins = 3;
constexpr int kMostGainInATurn = 42 + 2 * 14;
// So no player ever holds more than this, and a game stays far inside 16 bits.
static_assert(kStartCoins + kMostTurns * kMostGainInATurn < 32767 / 2);

// The turns player p has played: all of each earlier age, and in this one a turn for each card
// gone from the pack it holds, since every player plays one card of its pack each turn; but the
// last card of a used-up pack was discarded unplayed, unless its holder's Babylon B kept it.
int turns_played(const GameState& s, int p) {
    const auto i = static_cast<std::size_t>(p);
    const int held = row_length(s.packs, s.pack_of(p));
    const bool seventh_played = s.player_wonder[i] == kBabylonB && s.wonder_stages_built[i] >= 2;
    const int this_age = held == 0 && !seventh_played ? kPackSize - 1 : kPackSize - held;
    return kPackSize * (s.current_age - 1) + this_age;
}

std::string who(const GameState& s, int p) {
    const std::string& name = s.player_name[static_cast<std::size_t>(p)];
    return name.empty() ? concat("player ", p) : name;
}

bool is_real_card(CardId c) {
    return c >= 0 && c < kNumCards;
}

// The length of a list, or -1 when its table holds no end mark.
template <std::size_t N>
int length_of(const std::array<CardId, N>& list) {
    const int n = list_length(ConstList(list));
    return n < static_cast<int>(N) ? n : -1;
}

// The first entry of `list` from position `from` on that is no card of the ages, or -1.
template <std::size_t N>
int first_unreal(const std::array<CardId, N>& list, int length, int from = 0) {
    for (int i = from; i < length; ++i) {
        if (!is_real_card(list[static_cast<std::size_t>(i)])) {
            return i;
        }
    }
    return -1;
}

bool grants_free_build_now(WonderId w, int stages) {
    // The stage just built grants it: the second of side A, any of side B.
    return (w == kHalicarnassusA && stages == 2) || (w == kHalicarnassusB && stages >= 1);
}

}  // namespace

// Each turn adds at most one card to a player's built cards: the card it builds, or the one it
// takes from the discard pile after a stage, whose own card is used up. With at most 21 turns a
// row never holds more than 22 entries and keeps room for the card that a trial and a guild copy
// each add for a moment.
int most_built(const GameState& s, int player) {
    return turns_played(s, player);
}

int most_coins(const GameState& s, int player) {
    return kStartCoins + turns_played(s, player) * kMostGainInATurn;
}

std::string position_fault(const GameState& s, const Catalogue& cat) {
    const int n = s.num_players;
    if (n < kMinPlayersInGame || n > kMaxPlayersInGame) {
        return concat("it is a game of ", n, " players; a game has 3 to 7.");
    }
    // The turn saves only in ages 1 to 3: after the last conflicts the game ends or starts anew.
    const int age = s.current_age;
    if (age < 1 || age > kLastAge) {
        return concat("it is in age ", age, "; a game is saved in age 1, 2 or 3.");
    }
    if (s.human_pack < 0 || s.human_pack >= n) {
        return concat("the human holds pack ", s.human_pack, ", which is not in play.");
    }
    if (s.free_build_used != 0 && s.free_build_used != 1) {
        return concat("the Olympia free build is marked ", s.free_build_used, "; it is 0 or 1.");
    }

    // Every player has one side of a board that no other player has.
    std::array<bool, kNumWonders / 2> board_taken{};
    for (int p = 0; p < n; ++p) {
        const auto i = static_cast<std::size_t>(p);
        const WonderId w = s.player_wonder[i];
        if (w < 0 || w >= kNumWonders) {
            return concat(who(s, p), " has board ", w, ", which does not exist.");
        }
        bool& taken = board_taken[static_cast<std::size_t>(w / 2)];
        if (taken) {
            return concat(who(s, p), " has a board that another player has too.");
        }
        taken = true;
        const int stages = s.wonder_stages_built[i];
        const int most = cat.wonder_stages[static_cast<std::size_t>(w)];
        if (stages < 0 || stages > most) {
            return concat(who(s, p), " has built ", stages, " stages of a board that has ", most,
                          ".");
        }
    }

    // The packs: dealt 7 cards each, one fewer after each turn, all alike but for two moments.
    std::array<int, kMaxPlayersInGame> held{};
    int in_packs = 0;
    for (int k = 0; k < n; ++k) {
        const auto& pack = s.packs[static_cast<std::size_t>(k)];
        const int m = length_of(pack);
        if (m < 0 || m > kPackSize) {
            return concat("pack ", k, " holds more cards than a pack is dealt.");
        }
        if (const int at = first_unreal(pack, m); at >= 0) {
            return concat("pack ", k, " holds card ", pack[static_cast<std::size_t>(at)],
                          ", which is no card of the ages.");
        }
        held[static_cast<std::size_t>(k)] = m;
        in_packs += m;
    }
    const auto lengths = std::span<const int>(held.data(), static_cast<std::size_t>(n));
    const bool alike =
        std::all_of(lengths.begin(), lengths.end(), [&](int m) { return m == lengths.front(); });
    const auto human = static_cast<std::size_t>(0);
    if (alike && lengths.front() == 0) {
        // Every pack is used up only while the human's free build from the discard pile, earned
        // in the last turn of the age, is still to be taken; the age ends after it.
        if (!grants_free_build_now(s.player_wonder[human], s.wonder_stages_built[human])) {
            return "every pack is empty, but the human has no free build from the discard pile "
                   "to take.";
        }
    } else if (!alike) {
        // The seventh card of The Hanging Gardens of Babylon (B): the game is saved before it
        // only when the human is to play it.
        const bool seventh = in_packs == 1 && held[static_cast<std::size_t>(s.human_pack)] == 1 &&
                             s.player_wonder[human] == kBabylonB &&
                             s.wonder_stages_built[human] >= 2;
        if (!seventh) {
            std::string sizes;
            for (int k = 0; k < n; ++k) {
                sizes += concat(k == 0 ? "" : (k + 1 == n ? " and " : ", "),
                                held[static_cast<std::size_t>(k)]);
            }
            return concat("the packs hold ", sizes, " cards; no turn leaves them so.");
        }
    }

    int built_in_all = 0;
    int stages_in_all = 0;
    for (int p = 0; p < n; ++p) {
        const auto i = static_cast<std::size_t>(p);
        const auto& row = s.picks[i];
        const int length = length_of(row);
        const WonderId w = s.player_wonder[i];
        if (length < 1 ||
            row[0] != cat.find_card(cat.wonder_resource[static_cast<std::size_t>(w)])) {
            return concat(who(s, p), "'s built cards do not begin with the resource of ", who(s, p),
                          "'s board.");
        }
        if (const int at = first_unreal(row, length, 1); at >= 0) {
            return concat(who(s, p), " has built card ", row[static_cast<std::size_t>(at)],
                          ", which is no card of the ages.");
        }
        const ConstList built(row.data(), static_cast<std::size_t>(length));
        for (int j = 2; j < length; ++j) {
            const CardId c = row[static_cast<std::size_t>(j)];
            if (holds_name(cat, built.subspan(1, static_cast<std::size_t>(j - 1)), c)) {
                return concat(who(s, p), " has built two cards named ",
                              cat.card_name[static_cast<std::size_t>(c)], ".");
            }
        }
        // The bounds follow the turns played, so that a turn from a sound position leaves a
        // sound one, and the save it writes loads again.
        const int most = most_built(s, p);
        if (length - 1 > most) {
            return concat(who(s, p), " has built ", length - 1,
                          " cards; by this turn a player builds at most ", most, ".");
        }
        built_in_all += length - 1;
        stages_in_all += s.wonder_stages_built[i];

        const int coins = s.coins[i];
        const int most_held = most_coins(s, p);
        if (coins < 0 || coins > most_held) {
            return concat(who(s, p), " has ", coins, " coins; by this turn a player has 0 to ",
                          most_held, ".");
        }

        // The two results of each age fought: the points of a victory, a defeat's -1, or 0 for
        // a tie; the ages still to come hold 0 until their conflicts.
        for (int slot = 0; slot < kStoredTokens; ++slot) {
            const int result = s.military_tokens[i][static_cast<std::size_t>(slot)];
            const int of_age = slot / 2 + 1;
            const bool fought = of_age < age;
            if (fought ? (result != -1 && result != 0 &&
                          result != s.military_points[static_cast<std::size_t>(of_age)])
                       : result != 0) {
                return concat(who(s, p), " has the conflict result ", result, " for age ", of_age,
                              ", which no conflict gave.");
            }
        }
    }

    const int pile = length_of(s.discards);
    if (pile < 0) {
        return "the discard pile has no end.";
    }
    if (const int at = first_unreal(s.discards, pile); at >= 0) {
        return concat("the discard pile holds card ", s.discards[static_cast<std::size_t>(at)],
                      ", which is no card of the ages.");
    }
    // Every card dealt so far, 7 per player in each age, is in a pack, on the pile, built, or
    // used up under a stage: so the pile never outgrows the 147 cards of a whole game.
    const int dealt = kPackSize * n * age;
    const int found = in_packs + pile + built_in_all + stages_in_all;
    if (found > dealt) {
        return concat("the packs, the discard pile, the built cards and the wonder stages hold ",
                      found, " cards; the game has dealt ", dealt, ".");
    }
    return {};
}

}  // namespace karvelon
