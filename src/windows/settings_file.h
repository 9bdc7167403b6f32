// settings.txt and the four lists of the settings window: their items, their defaults, and the
// file's five lines read and written. No Qt here, so that the reader can be tested and fuzzed
// on its own.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace karvelon {

inline constexpr std::string_view kSettingsFile = "settings.txt";
// The format number the file carries first; a file with any other is not read.
inline constexpr int kSettingsVersion = 3;
// No file the window writes comes near this; anything after it is not read.
inline constexpr std::size_t kSettingsReadLimit = 4096;

// One drop-down list of the settings window.
struct SettingsList {
    std::string_view name;   // the list's control name
    std::string_view label;  // the label beside it
    std::span<const std::string_view> items;
    int default_item;
};

inline constexpr std::array<std::string_view, 5> kNumPlayersItems{"3", "4", "5", "6", "7"};
inline constexpr std::array<std::string_view, 3> kWonderTypeItems{"Random", "Random A Side",
                                                                  "Random B Side"};
inline constexpr std::array<std::string_view, 2> kSortItems{"Age", "Color"};
inline constexpr std::array<std::string_view, 2> kDetailItems{"Yes", "No"};

// The lists in the order the window fills them and the file stores them.
inline constexpr std::array<SettingsList, 4> kSettingsLists{{
    {"comboNumPlayers", "Number of Players:", kNumPlayersItems, 1},
    {"comboWonderType", "Wonders to Use:", kWonderTypeItems, 0},
    {"comboSort", "Sort Buildings By:", kSortItems, 1},
    {"comboDetail", "Show Card Detail:", kDetailItems, 1},
}};

// The item chosen in each list, by position, in the order of kSettingsLists.
using SettingsChoice = std::array<int, kSettingsLists.size()>;

SettingsChoice default_settings();

// The choice that a settings.txt with these contents gives the lists when the window loads: the
// defaults, then each stored text that is an item of its list. A first field that is not the
// format number 3 (blanks around it allowed) leaves every default; a missing field, or a text
// that is no item of its list, leaves that list's default. Only the first kSettingsReadLimit
// bytes are read.
SettingsChoice read_settings(std::string_view contents);

// The five lines of settings.txt for this choice, each ended by CR LF.
std::string write_settings(const SettingsChoice& choice);

}  // namespace karvelon
