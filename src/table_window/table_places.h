// Where each control of the main window stands, in twips inside the client area, and which slot
// of a player panel each built card takes. No Qt here: the places are the game's own numbers.
#pragma once

#include <array>
#include <span>

#include "catalogue/catalogue.h"
#include "game/game_state.h"
#include "platform/place.h"

namespace karvelon {

// The client area below the menu bar.
inline constexpr Place kTableArea{0, 0, 15090, 11460};

inline constexpr int kDraftSlots = 7;
inline constexpr int kPanels = 3;
inline constexpr int kPanelColumns = 3;
inline constexpr int kPanelRows = 10;
inline constexpr int kPanelSlots = kPanelColumns * kPanelRows;
inline constexpr int kColorRows = 7;  // the "Color" layout fills columns seven high
inline constexpr int kPickImages = kPanels * kPanelSlots;

// The pack strip.
constexpr Place draft_place(int slot) {
    return {3480 + 1560 * slot, 4080, 1545, 600};
}
constexpr Place cost_label_place(int slot) {
    return {3480 + 1560 * slot, 4680, 1575, 255};
}
constexpr Place cost_list_place(int slot) {
    return {3600 + 1560 * slot, 4680, 1335, 315};
}
inline constexpr Place kChooseLabel{3480, 3720, 5055, 255};
inline constexpr Place kBuildFrame{6480, 3720, 4695, 375};
// optBuild(i), inside the frame.
constexpr Place build_option_place(int option) {
    constexpr std::array<int, 3> kLeft{360, 1320, 3120};
    return {kLeft[static_cast<std::size_t>(option)], 120, 2055, 255};
}
inline constexpr Place kWonderCostLabel{11160, 3840, 1455, 255};
inline constexpr Place kWonderCostList{11160, 3750, 1575, 315};

// The player panels: slot 30p + 10c + r is panel p, column c, row r from the bottom.
constexpr Place pick_place(int slot) {
    const int panel = slot / kPanelSlots;
    const int column = slot % kPanelSlots / kPanelRows;
    const int row = slot % kPanelRows;
    return {120 + 4920 * panel + 1560 * column, 9120 - 600 * row, 1545, 600};
}
// The labels of panel p; lblWonder's tops differ a little from panel to panel.
constexpr Place name_place(int panel) {
    return {120 + 4920 * panel, 9840, 1935, 255};
}
constexpr Place wonder_label_place(int panel) {
    constexpr std::array<Place, kPanels> kPlaces{
        {{720, 9840, 3855, 255}, {5880, 9855, 3855, 255}, {10560, 9860, 3855, 255}}};
    return kPlaces[static_cast<std::size_t>(panel)];
}
constexpr Place score_place(int panel) {
    return {120 + 4920 * panel, 10080, 1935, 255};
}
constexpr Place coins_place(int panel) {
    return {2160 + 4920 * panel, 10080, 1935, 255};
}
constexpr Place military_place(int panel) {
    return {120 + 4920 * panel, 10320, 2655, 255};
}

// The table's labels and the board view.
inline constexpr Place kPrevButton{120, 10680, 855, 615};
inline constexpr Place kNextButton{13800, 10680, 855, 615};
inline constexpr Place kAgeLabel{12720, 120, 2415, 255};
inline constexpr Place kWonderList{3480, 240, 3135, 315};
inline constexpr Place kWonderImage{3360, 120, 9240, 3480};

// The card detail, the log and the discard counter.
inline constexpr Place kDetailImage{120, 120, 3120, 4800};
inline constexpr Place kDetailLabel{3480, 600, 7095, 2295};
inline constexpr Place kLog{12720, 840, 2055, 3255};
inline constexpr Place kDiscardLabel{12720, 480, 2055, 255};

// Slot numbers of the built cards `row` (a player's picks in their stored order) in panel p,
// entry by entry: by age, each age in its column from the bottom, or, in the "Color" layout, in
// the row's order seven high, column after column. A card past the room of its layout gets -1 and
// is not drawn; the game never comes near it.
using PanelSlots = std::array<int, kPickSlots>;
PanelSlots panel_slots(int panel, std::span<const CardId> row, const Catalogue& catalogue,
                       bool color_layout);

}  // namespace karvelon
