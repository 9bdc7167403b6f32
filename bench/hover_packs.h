// The packs the start-up measurement hovers: between them they hold every card id once or more,
// seven to a pack, so that hovering a pack's seven slots in turn shows every large picture.
#pragma once

namespace karvelon::hover {

inline constexpr int kCards = 85;  // the real cards and the seven pseudo-cards
inline constexpr int kSlots = 7;
inline constexpr int kPacks = (kCards + kSlots - 1) / kSlots;

// Pack k holds cards 7k to 7k + 6; the last one, which would come up short, ends at card 84.
constexpr int pack_card(int pack, int slot) {
    const int first = pack * kSlots < kCards - kSlots ? pack * kSlots : kCards - kSlots;
    return first + slot;
}

}  // namespace karvelon::hover
