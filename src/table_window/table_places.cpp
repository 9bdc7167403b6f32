// The slots of the built cards in a player panel.
#include "table_window/table_places.h"

namespace karvelon {

// Gives each built card a slot number counted across all panels; entries from kEnd on keep -1. By
// age, each column fills from its own count.
PanelSlots panel_slots(int panel, std::span<const CardId> row, const Catalogue& catalogue,
                       bool color_layout) {
    PanelSlots slots;
    slots.fill(-1);
    std::array<int, kLastAge> age_slot_counts{};
    const int first = kPanelSlots * panel;
    for (std::size_t k = 0; k < row.size() && k < slots.size() && row[k] != kEnd; ++k) {
        const int age = catalogue.card_age[static_cast<std::size_t>(row[k])];
        if (color_layout) {
            const int n = static_cast<int>(k);
            if (n < kColorRows * kPanelColumns) {
                // For panel 1 and n = 8 this is 30 + 10 * 1 + 1 = 41: second column, second row
                // from the bottom.
                slots[k] = first + kPanelRows * (n / kColorRows) + n % kColorRows;
            }
        } else if (age >= 1 && age <= kLastAge) {
            int& placed = age_slot_counts[static_cast<std::size_t>(age - 1)];
            // A full column leaves the card at -1.
            if (placed < kPanelRows) {
                slots[k] = first + kPanelRows * (age - 1) + placed;
            }
            ++placed;
        }
    }
    return slots;
}

}  // namespace karvelon
