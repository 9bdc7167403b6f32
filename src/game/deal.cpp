// Dealing the age decks.
#include "game/game.h"

namespace karvelon {

void Game::deal_cards() {
    random_.reseed();
    const int n = s_.num_players;
    std::array<CardId, kScratchSize> deck{};
    int deck_size = 0;
    for (int k = 0; k < cat_.num_cards; ++k) {
        const auto card = static_cast<std::size_t>(k);
        // A card enters once for every marked column up to the number of players: marked at 3 and
        // 5, it gives one copy in a game of four and two in a game of five.
        for (int players = kMinPlayersInGame; players <= n; ++players) {
            if (cat_.card_age[card] == s_.current_age &&
                cat_.card_in_deck[card][static_cast<std::size_t>(players)] == 1) {
                deck[static_cast<std::size_t>(deck_size++)] = static_cast<CardId>(k);
            }
        }
    }
    if (s_.current_age == kLastAge) {
        std::array<bool, kCardCapacity> drawn{};
        // Draws n + 2 different purple cards, six for four players. Only a successful draw
        // advances the count, so the loop ends only if the catalogue has that many purple cards.
        for (int guilds = 0; guilds < n + 2;) {
            const int r = random_.below(cat_.num_cards);
            if (cat_.color[static_cast<std::size_t>(r)] == Color::kPurple &&
                !drawn[static_cast<std::size_t>(r)]) {
                drawn[static_cast<std::size_t>(r)] = true;
                deck[static_cast<std::size_t>(deck_size++)] = static_cast<CardId>(r);
                ++guilds;
            }
        }
    }
    // The end mark must be in place before the shuffle, which is given no count of the cards.
    deck[static_cast<std::size_t>(deck_size)] = kEnd;
    shuffle_list(deck, random_);

    // A deck too big for the pack table would spill past it; only what fits is dealt.
    const int dealt = std::min(deck_size, kPackRows * kPackSize);
    // Packs are filled one after another: card kPackSize goes to slot 0 of pack 1.
    for (int i = 0; i < dealt; ++i) {
        s_.packs[static_cast<std::size_t>(i / kPackSize)][static_cast<std::size_t>(i % kPackSize)] =
            deck[static_cast<std::size_t>(i)];
    }
    for (int p = 0; p < n; ++p) {
        s_.packs[static_cast<std::size_t>(p)][kPackSize] = kEnd;
    }

    // A deck of the wrong size is only reported; the cards are already dealt and the game goes on.
    if (deck_size != kPackSize * n) {
        table_.show_message(concat("Age ", s_.current_age, ", players: ", n, " = ", deck_size, "(",
                                   kPackSize * n, " expected)"));
    }
}

}  // namespace karvelon
