// The catalogue: the fixed tables of the cards, the resource pseudo-cards and the wonder boards,
// indexed by card id and by wonder id, built once and only read afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "lists/card_list.h"

namespace karvelon {

using WonderId = std::int16_t;

inline constexpr int kNumCards = 78;       // the real cards; 78 to 84 are the pseudo-cards
inline constexpr int kNumCatalogued = 85;  // real cards and pseudo-cards
inline constexpr int kCardCapacity = 501;  // ids 0 to 500
inline constexpr int kNumWonders = 14;
inline constexpr int kWonderCapacity = 51;  // wonder ids 0 to 50
inline constexpr int kStageCapacity = 6;    // stages 0 to 5
inline constexpr int kResourceColumns = 8;  // resource indexes 0 to 6, and 7, always empty
inline constexpr int kNumResources = 7;
inline constexpr int kFirstGood = 4;   // 0 to 3 raw materials, 4 to 6 manufactured goods
inline constexpr int kDeckMarks = 11;  // card_in_deck columns 0 to 10; 3 to 7 are used

enum Resource : int { kWood, kStone, kClay, kOre, kCloth, kGlass, kPapyrus };

// The board sides, by wonder id: side A of board w is 2w, side B 2w + 1.
enum WonderSide : WonderId {
    kRhodesA,
    kRhodesB,
    kLighthouseA,
    kLighthouseB,
    kEphesusA,
    kEphesusB,
    kBabylonA,
    kBabylonB,
    kOlympiaA,
    kOlympiaB,
    kHalicarnassusA,
    kHalicarnassusB,
    kGizaA,
    kGizaB,
};

// card_color and card_science as codes; kNone for the empty text.
enum class Color : std::uint8_t { kNone, kBrown, kPurple, kGray, kBlue, kYellow, kRed, kGreen };
enum class Science : std::uint8_t { kGear, kCompass, kTablet, kNone };

// The code of a colour name; kNone for a name that no card bears.
Color color_named(std::string_view name);

// Units of each resource, by resource index.
using ResourceRow = std::array<std::int16_t, kResourceColumns>;

// The tables keep the game's own names. Card tables are indexed [card], resource tables
// [card][resource] and stage tables [wonder][stage].
struct Catalogue {
    std::int16_t num_cards = 0;
    std::int16_t num_wonders = 0;
    std::array<std::string, kResourceColumns> resource_name;

    std::array<std::string, kCardCapacity> card_name;
    std::array<std::string, kCardCapacity> card_color;
    std::array<std::int16_t, kCardCapacity> card_age{};
    std::array<std::int16_t, kCardCapacity> card_coin_cost{};
    std::array<ResourceRow, kCardCapacity> card_cost{};
    std::array<ResourceRow, kCardCapacity> card_production{};
    std::array<std::int16_t, kCardCapacity> card_is_choice{};
    std::array<std::int16_t, kCardCapacity> card_vp{};
    std::array<std::int16_t, kCardCapacity> card_shields{};
    std::array<std::string, kCardCapacity> card_science;
    std::array<std::array<std::string, 4>, kCardCapacity> card_chain;
    std::array<std::array<std::int16_t, kDeckMarks>, kCardCapacity> card_in_deck{};
    std::array<std::string, kCardCapacity> card_text;

    std::array<std::string, kWonderCapacity> wonder_name;
    std::array<std::string, kWonderCapacity> wonder_resource;
    std::array<std::int16_t, kWonderCapacity> wonder_stages{};
    std::array<std::array<ResourceRow, kStageCapacity>, kWonderCapacity> wonder_stage_cost{};
    std::array<std::array<std::int16_t, kStageCapacity>, kWonderCapacity> wonder_stage_vp{};
    std::array<std::array<std::int16_t, kStageCapacity>, kWonderCapacity> wonder_stage_coins{};
    std::array<std::array<std::string, kStageCapacity>, kWonderCapacity> wonder_stage_text;

    // Codes derived from the texts above when the tables are built, so that the rules compare
    // small numbers where they compare names, colours and symbols. Equal name keys mean equal
    // names: a card's key is the first id that bears its name, which is what find_card gives.
    std::array<CardId, kCardCapacity> name_key{};
    // The name keys of card_chain columns 1 and 2; kEnd where the column is empty.
    std::array<std::array<CardId, 2>, kCardCapacity> chain_key{};
    std::array<Color, kCardCapacity> color{};
    std::array<Science, kCardCapacity> science{};
    // Bit r is set when the card produces resource r.
    std::array<std::uint8_t, kCardCapacity> produces{};

    // The first card, ids 0 to 84, whose name is exactly `name`; kEnd when there is none.
    CardId find_card(std::string_view name) const;
};

// Whether `list`, up to its end mark, holds a card of the same name as `card`: the cards of ages
// 1 and 2 that share a name count as one.
bool holds_name(const Catalogue& catalogue, ConstList list, CardId card);

// Fills every table, in the order the game defines, and computes card_is_choice.
Catalogue build_catalogue();

// The small and the large picture of a card, and the picture of a board side, as paths inside
// the images folder ("Lumber Yard.jpg", "big Lumber Yard.jpg", "The Colossus of Rhodes (A).jpg").
std::string card_picture_file(const Catalogue& catalogue, CardId card);
std::string card_big_picture_file(const Catalogue& catalogue, CardId card);
std::string wonder_picture_file(const Catalogue& catalogue, WonderId wonder);

}  // namespace karvelon
