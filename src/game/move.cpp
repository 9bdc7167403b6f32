// Carrying out a move: build, wonder stage or discard, with the coins and the log lines.
#include "game/game.h"

namespace karvelon {

// Decodes the selection by range: -1 is no move, 0 to 9 builds the card in that slot, 10 to 19
// discards it, and 20 upward spends it on a wonder stage. So 3 builds from slot 3, 13 discards it
// and 23 uses it for the wonder. The rule for a pack's last card runs after each of these, even
// after no move.
void Game::play_selection(int p) {
    const auto pi = static_cast<std::size_t>(p);
    const int k = s_.pack_of(p);
    const int s = s_.selection[pi];
    const int held = row_length(s_.packs, k);
    // A move whose slot holds no card, or that can no longer be paid, is no move: the turn
    // never records one, and carrying it out would build a card that is not there.
    const auto slot_holds_card = [&](int slot) { return slot >= 0 && slot < held; };

    if (s == kNoMove) {
        // nothing
    } else if (s < kDiscardCode) {
        if (slot_holds_card(s)) {
            const CardId x = s_.packs[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)];
            // Stage -1 asks for the cost of a card; the wonder branch passes a stage number and
            // the wonder's id instead. No solution means the move is dropped and the card stays in
            // the pack.
            const int n = get_payment_solutions(move_solutions_, p, -1, x);
            if (n > 0) {
                apply_payment(move_solutions_, n, p);
                s_.coins[pi] = static_cast<std::int16_t>(
                    s_.coins[pi] - cat_.card_coin_cost[static_cast<std::size_t>(x)]);
                log(s_.player_name[pi], " builds ", cat_.card_name[static_cast<std::size_t>(x)]);
                // `x` is a copy of the id, so it stays valid when the slot is removed next.
                add_card_to_picks(p, x);
                remove_from_row(s_.packs, k, s);
            }
        }
    } else if (s >= kWonderCode) {
        const int slot = s - kWonderCode;
        if (slot_holds_card(slot)) {
            const WonderId w = s_.player_wonder[pi];
            const int n = get_payment_solutions(move_solutions_, p, s_.wonder_stages_built[pi], w);
            if (n > 0) {
                apply_payment(move_solutions_, n, p);
                // Read before the count goes up: with one stage built, index 1 is the stage being
                // built now.
                const auto stage = static_cast<std::size_t>(s_.wonder_stages_built[pi]);
                const int stage_coins = cat_.wonder_stage_coins[static_cast<std::size_t>(w)][stage];
                if (stage_coins > 0) {
                    s_.coins[pi] = static_cast<std::int16_t>(s_.coins[pi] + stage_coins);
                }
                ++s_.wonder_stages_built[pi];
                log(s_.player_name[pi], " builds their wonder. ");
                // The card spent on the stage goes neither to the built cards nor to the discard
                // pile.
                remove_from_row(s_.packs, k, slot);
                // The count already includes the new stage, so side A qualifies only on finishing
                // its second stage, side B on each one.
                if ((w == kHalicarnassusA && s_.wonder_stages_built[pi] == 2) ||
                    w == kHalicarnassusB) {
                    s_.halik = static_cast<std::int16_t>(p);
                }
            }
        }
    } else {
        const int slot = s - kDiscardCode;
        if (slot_holds_card(slot)) {
            log(s_.player_name[pi], " discards a card for 3 coins. ");
            discard_card(k, slot);
            s_.coins[pi] = static_cast<std::int16_t>(s_.coins[pi] + 3);
        }
    }

    // The last card of a pack is discarded, unless its holder's Babylon B lets it be played.
    if (row_length(s_.packs, k) == 1 &&
        !(s_.player_wonder[pi] == kBabylonB && s_.wonder_stages_built[pi] >= 2)) {
        // The length is measured afresh because the move may just have shortened the pack: of two
        // cards, one is played and the other goes here. Unlike a chosen discard, this one pays no
        // coins. A second Babylon B stage finished in this same move already counts.
        discard_card(k, 0);
    }
}

// The card joins the row before any income is counted, so a card whose own colour is being counted
// counts itself. Cards are matched by name key, and one that matches none of the names earns
// nothing.
void Game::add_card_to_picks(int player, CardId card) {
    add_to_row(s_.picks, player, card);
    const int next = s_.next_player(player);
    const int previous = s_.previous_player(player);
    const CardId name = cat_.name_key[static_cast<std::size_t>(card)];
    int income = 0;
    if (name == named_.tavern) {
        income = 5;
    } else if (name == named_.vineyard) {
        // With two brown cards of the player's own and one and three beside them, this pays 6
        // coins. A game has at least three players, so the two neighbours are never the same one.
        income = count_color(player, Color::kBrown) + count_color(next, Color::kBrown) +
                 count_color(previous, Color::kBrown);
    } else if (name == named_.bazar) {
        income = 2 * (count_color(player, Color::kGray) + count_color(next, Color::kGray) +
                      count_color(previous, Color::kGray));
    } else if (name == named_.haven) {
        income = count_color(player, Color::kBrown);
    } else if (name == named_.lighthouse) {
        income = count_color(player, Color::kYellow);
    } else if (name == named_.chamber_of_commerce) {
        income = 2 * count_color(player, Color::kGray);
    } else if (name == named_.arena) {
        // Pays for the stages built so far; later stages add nothing to it.
        income = 3 * s_.wonder_stages_built[static_cast<std::size_t>(player)];
    }
    auto& coins = s_.coins[static_cast<std::size_t>(player)];
    coins = static_cast<std::int16_t>(coins + income);
}

// Compares by name, not by id, so another card of the same name counts as a duplicate.
int Game::is_duplicate(int player, CardId card) const {
    return holds_name(cat_, s_.picks[static_cast<std::size_t>(player)], card) ? 1 : 0;
}

// The card is copied to the pile before its slot is removed, since afterwards the slot no longer
// holds it.
void Game::discard_card(int pack, int slot) {
    add_to_list(s_.discards,
                s_.packs[static_cast<std::size_t>(pack)][static_cast<std::size_t>(slot)]);
    remove_from_row(s_.packs, pack, slot);
    update_discard_counts();
}

void Game::update_discard_counts() {
    // A computer's trial still changes the pile, but must not touch the label on the screen.
    if (s_.ai_mode == 1) {
        return;
    }
    std::array<int, 3> counts{};
    for (const CardId c : s_.discards) {
        if (c == kEnd) {
            break;
        }
        const auto card = static_cast<std::size_t>(c);
        // Purple cards count as the last age whatever the catalogue's age says: two cards of age
        // 1, one of age 2 and a purple one show "2/1/1".
        const int age = cat_.color[card] == Color::kPurple ? kLastAge : cat_.card_age[card];
        ++counts[static_cast<std::size_t>(age - 1)];
    }
    table_.set_discard_label(concat("Discard: ", counts[0], "/", counts[1], "/", counts[2]));
}

}  // namespace karvelon
