// What the start-up measurement hovers: packs that between them hold every real card once or
// more, seven to a pack, and with each pack a board for the human whose resource card, the
// first of the human's built cards, is the next of the seven resource cards in turn. Hovering
// the pack's seven cards and that resource card, save after save, shows every large picture.
#pragma once

namespace karvelon::hover {

inline constexpr int kCards = 78;     // the real cards; the resource cards follow them
inline constexpr int kResources = 7;  // one resource card for each board
inline constexpr int kSlots = 7;
inline constexpr int kPacks = (kCards + kSlots - 1) / kSlots;

// Pack k holds cards 7k to 7k + 6; the last one, which would come up short, ends at card 77.
constexpr int pack_card(int pack, int slot) {
    const int first = pack * kSlots < kCards - kSlots ? pack * kSlots : kCards - kSlots;
    return first + slot;
}

// The resource card the human holds with pack k.
constexpr int resource_card(int pack) {
    return kCards + pack % kResources;
}

}  // namespace karvelon::hover
