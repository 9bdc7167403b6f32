// The catalogue's rows and their construction.
#include "catalogue/catalogue.h"

#include <initializer_list>
#include <utility>

namespace karvelon {

namespace {

// One letter per unit: W Wood, S Stone, C Clay, O Ore, L Cloth, G Glass, P Papayrus.
// A '/' between letters marks the alternatives of an either-or card; it adds nothing itself.
ResourceRow units(std::string_view letters) {
    // Braces start the counts at zero, and the loop adds one for each known letter in whatever
    // order they stand. "WSCOO" ends as one wood, one stone, one clay and two ore.
    ResourceRow row{};
    for (const char letter : letters) {
        switch (letter) {
            case 'W':
                ++row[kWood];
                break;
            case 'S':
                ++row[kStone];
                break;
            case 'C':
                ++row[kClay];
                break;
            case 'O':
                ++row[kOre];
                break;
            case 'L':
                ++row[kCloth];
                break;
            case 'G':
                ++row[kGlass];
                break;
            case 'P':
                ++row[kPapyrus];
                break;
            default:
                // Takes the '/' and any other character without a sign. A new resource letter
                // needs a case above, or the rows using it would count too few units.
                break;
        }
    }
    return row;
}

// One line of the card table as typed by hand, in text and plain numbers. fill_cards copies it
// into the catalogue's arrays, and derive_codes later turns its words into codes, so the words
// must be spelt exactly as the code compares them.
struct CardRow {
    // The index of the card in the catalogue's arrays. Rows may stand in any order, but two rows
    // with one id would write over each other.
    int id;
    const char* name;
    const char* color;
    int age;
    // A price in coins, stored apart from the resource price in cost: Tree Farm costs 1 coin and
    // no resources.
    int coins;
    const char* cost;
    const char* produces;
    // Fixed points. Guilds and yellow cards have 0 here although many score, because their points
    // depend on the table and are described in kCardTexts.
    int vp;
    int shields;
    // One of the words in derive_codes' kSymbols, or nothing. Any other spelling ends as
    // Science::kNone.
    const char* science;
    // The name of a card that this one leads to, as Baths leads to Aqueduct. It is looked up by
    // exact name, and a name that no card bears becomes kEnd, the same as having no chain.
    const char* chain1;
    const char* chain2;
    // The player counts whose deck marks are set for this card. The guilds leave it empty and so
    // get no mark.
    std::initializer_list<int> copies_from;
};

// clang-format off
const CardRow kCardRows[] = {
    // Brown
    {0, "Lumber Yard", "Brown", 1, 0, "", "W", 0, 0, "", "", "", {3, 4}},
    {1, "Stone Pit", "Brown", 1, 0, "", "S", 0, 0, "", "", "", {3, 5}},
    {2, "Clay Pool", "Brown", 1, 0, "", "C", 0, 0, "", "", "", {3, 5}},
    {3, "Ore Vein", "Brown", 1, 0, "", "O", 0, 0, "", "", "", {3, 4}},
    {4, "Tree Farm", "Brown", 1, 1, "", "W/C", 0, 0, "", "", "", {6}},
    {5, "Excavation", "Brown", 1, 1, "", "S/C", 0, 0, "", "", "", {4}},
    {6, "Clay Pit", "Brown", 1, 1, "", "C/O", 0, 0, "", "", "", {3}},
    {7, "Timber Yard", "Brown", 1, 1, "", "W/S", 0, 0, "", "", "", {3}},
    {8, "Forest Cave", "Brown", 1, 1, "", "W/O", 0, 0, "", "", "", {5}},
    {9, "Mine", "Brown", 1, 1, "", "S/O", 0, 0, "", "", "", {6}},
    {10, "Sawmill", "Brown", 2, 1, "", "WW", 0, 0, "", "", "", {3, 4}},
    {11, "Quarry", "Brown", 2, 1, "", "SS", 0, 0, "", "", "", {3, 4}},
    {12, "Brickyard", "Brown", 2, 1, "", "CC", 0, 0, "", "", "", {3, 4}},
    {13, "Foundry", "Brown", 2, 1, "", "OO", 0, 0, "", "", "", {3, 4}},
    // Purple: the guilds carry no deck marks, age 3 draws them
    {14, "Workers Guild", "Purple", 3, 0, "WSCOO", "", 0, 0, "", "", "", {}},
    {15, "Craftsmens Guild", "Purple", 3, 0, "SSOO", "", 0, 0, "", "", "", {}},
    {16, "Traders Guild", "Purple", 3, 0, "LGP", "", 0, 0, "", "", "", {}},
    {17, "Philosophers Guild", "Purple", 3, 0, "CCCLP", "", 0, 0, "", "", "", {}},
    {18, "Spies Guild", "Purple", 3, 0, "CCCG", "", 0, 0, "", "", "", {}},
    {19, "Strategists Guild", "Purple", 3, 0, "SOOL", "", 0, 0, "", "", "", {}},
    {20, "Shipowners Guild", "Purple", 3, 0, "WWWGP", "", 0, 0, "", "", "", {}},
    {21, "Scientists Guild", "Purple", 3, 0, "WWOOP", "", 0, 0, "", "", "", {}},
    {22, "Magistrates Guild", "Purple", 3, 0, "WWWSL", "", 0, 0, "", "", "", {}},
    {23, "Builders Guild", "Purple", 3, 0, "SSCCG", "", 0, 0, "", "", "", {}},
    // Gray
    {24, "Loom", "Gray", 1, 0, "", "L", 0, 0, "", "", "", {3, 6}},
    {25, "Loom", "Gray", 2, 0, "", "L", 0, 0, "", "", "", {3, 5}},
    {26, "Glassworks", "Gray", 1, 0, "", "G", 0, 0, "", "", "", {3, 6}},
    {27, "Glassworks", "Gray", 2, 0, "", "G", 0, 0, "", "", "", {3, 5}},
    {28, "Press", "Gray", 1, 0, "", "P", 0, 0, "", "", "", {3, 6}},
    {29, "Press", "Gray", 2, 0, "", "P", 0, 0, "", "", "", {3, 5}},
    // Blue
    {30, "Pawnshop", "Blue", 1, 0, "", "", 3, 0, "", "", "", {4, 7}},
    {31, "Baths", "Blue", 1, 0, "S", "", 3, 0, "", "Aqueduct", "", {3, 7}},
    {32, "Altar", "Blue", 1, 0, "", "", 2, 0, "", "Temple", "", {3, 5}},
    {33, "Theater", "Blue", 1, 0, "", "", 2, 0, "", "Statue", "", {3, 6}},
    {34, "Aqueduct", "Blue", 2, 0, "SSS", "", 5, 0, "", "", "", {3, 7}},
    {35, "Temple", "Blue", 2, 0, "WCG", "", 3, 0, "", "Pantheon", "", {3, 6}},
    {36, "Statue", "Blue", 2, 0, "WOO", "", 4, 0, "", "Gardens", "", {3, 7}},
    {37, "Pantheon", "Blue", 3, 0, "CCOLGP", "", 7, 0, "", "", "", {3, 6}},
    {38, "Gardens", "Blue", 3, 0, "WCC", "", 5, 0, "", "", "", {3, 4}},
    {39, "Town Hall", "Blue", 3, 0, "SSOG", "", 6, 0, "", "", "", {3, 5, 6}},
    {40, "Palace", "Blue", 3, 0, "WSCOLGP", "", 8, 0, "", "", "", {3, 7}},
    {41, "Courthouse", "Blue", 2, 0, "CCL", "", 4, 0, "", "", "", {3, 5}},
    {42, "Senate", "Blue", 3, 0, "WWSO", "", 6, 0, "", "", "", {3, 5}},
    // Yellow
    {43, "Tavern", "Yellow", 1, 0, "", "", 0, 0, "", "", "", {4, 5, 7}},
    {44, "East Trading Post", "Yellow", 1, 0, "", "", 0, 0, "", "Forum", "", {3, 7}},
    {45, "West Trading Post", "Yellow", 1, 0, "", "", 0, 0, "", "Forum", "", {3, 7}},
    {46, "Marketplace", "Yellow", 1, 0, "", "", 0, 0, "", "Caravansery", "", {3, 6}},
    {47, "Forum", "Yellow", 2, 0, "CC", "L/G/P", 0, 0, "", "Haven", "", {3, 6, 7}},
    {48, "Caravansery", "Yellow", 2, 0, "WW", "W/S/C/O", 0, 0, "", "Lighthouse", "", {3, 5, 6}},
    {49, "Vineyard", "Yellow", 2, 0, "", "", 0, 0, "", "", "", {3, 6}},
    {50, "Bazar", "Yellow", 2, 0, "", "", 0, 0, "", "", "", {4, 7}},
    {51, "Haven", "Yellow", 3, 0, "WOL", "", 0, 0, "", "", "", {3, 4}},
    {52, "Lighthouse", "Yellow", 3, 0, "SG", "", 0, 0, "", "", "", {3, 6}},
    {53, "Chamber of Commerce", "Yellow", 3, 0, "CCP", "", 0, 0, "", "", "", {4, 6}},
    {54, "Arena", "Yellow", 3, 0, "SSO", "", 0, 0, "", "", "", {3, 5, 7}},
    // Red
    {55, "Stockade", "Red", 1, 0, "W", "", 0, 1, "", "", "", {3, 7}},
    {56, "Barracks", "Red", 1, 0, "O", "", 0, 1, "", "", "", {3, 5}},
    {57, "Guard Tower", "Red", 1, 0, "C", "", 0, 1, "", "", "", {3, 4}},
    {58, "Walls", "Red", 2, 0, "SSS", "", 0, 2, "", "Fortifications", "", {3, 7}},
    {59, "Training Ground", "Red", 2, 0, "WOO", "", 0, 2, "", "Circus", "", {4, 6, 7}},
    {60, "Fortifications", "Red", 3, 0, "SOOO", "", 0, 3, "", "", "", {3, 7}},
    {61, "Circus", "Red", 3, 0, "SSSO", "", 0, 3, "", "", "", {4, 5, 6}},
    {62, "Arsenal", "Red", 3, 0, "WWOL", "", 0, 3, "", "", "", {3, 4, 7}},
    {63, "Stables", "Red", 2, 0, "WCO", "", 0, 2, "", "", "", {3, 5}},
    {64, "Archery Range", "Red", 2, 0, "WWO", "", 0, 2, "", "", "", {3, 6}},
    {65, "Siege Workshop", "Red", 3, 0, "WCCC", "", 0, 3, "", "", "", {3, 5}},
    // Green
    {66, "Observatory", "Green", 3, 0, "OOLG", "", 0, 0, "Gear", "", "", {3, 7}},
    {67, "Workshop", "Green", 1, 0, "G", "", 0, 0, "Gear", "Archery Range", "Laboratory", {3, 7}},
    {68, "Study", "Green", 3, 0, "WLP", "", 0, 0, "Gear", "", "", {3, 5}},
    {69, "Laboratory", "Green", 2, 0, "CCP", "", 0, 0, "Gear", "Siege Workshop", "Observatory", {3, 5}},
    {70, "School", "Green", 2, 0, "WP", "", 0, 0, "Tablet", "Academy", "Study", {3, 7}},
    {71, "Scriptorium", "Green", 1, 0, "P", "", 0, 0, "Tablet", "Courthouse", "Library", {3, 4}},
    {72, "Library", "Green", 2, 0, "SSL", "", 0, 0, "Tablet", "Senate", "University", {3, 6}},
    {73, "University", "Green", 3, 0, "WWSO", "", 0, 0, "Tablet", "", "", {3, 4}},
    {74, "Apothecary", "Green", 1, 0, "L", "", 0, 0, "Compass", "Stables", "Dispensary", {3, 5}},
    {75, "Academy", "Green", 3, 0, "SSSG", "", 0, 0, "Compass", "", "", {3, 7}},
    {76, "Dispensary", "Green", 2, 0, "OOG", "", 0, 0, "Compass", "Lodge", "Arena", {3, 4}},
    {77, "Lodge", "Green", 3, 0, "CCLP", "", 0, 0, "Compass", "", "", {3, 6}},
    // Resource pseudo-cards: the resource printed on a wonder board
    {78, "Stone", "", 1, 0, "", "S", 0, 0, "", "", "", {}},
    {79, "Ore", "", 1, 0, "", "O", 0, 0, "", "", "", {}},
    {80, "Clay", "", 1, 0, "", "C", 0, 0, "", "", "", {}},
    {81, "Cloth", "", 1, 0, "", "L", 0, 0, "", "", "", {}},
    {82, "Glass", "", 1, 0, "", "G", 0, 0, "", "", "", {}},
    {83, "Papayrus", "", 1, 0, "", "P", 0, 0, "", "", "", {}},
    {84, "Wood", "", 1, 0, "", "W", 0, 0, "", "", "", {}},
};

// Rules text kept apart from CardRow, since few cards need it: those whose effect the number
// columns cannot express. Forum and Caravansery have none, as their production says it.
struct CardText {
    int id;
    const char* text;
};

// Joined to the cards by id, not by position. The wording is free of the codes: "Gold" here means
// the cards whose color is "Yellow" in kCardRows, and color_named would not know "Gold".
const CardText kCardTexts[] = {
    {14, "1 VP for each Brown card your neighbors have."},
    {15, "2 VP for each Gray card your neighbors have."},
    {16, "1 VP for each Gold card your neighbors have."},
    {17, "1 VP for each Green card your neighbors have."},
    {18, "1 VP for each Red card your neighbors have."},
    {19, "1 VP for each -1 point Military counter your neighbors have."},
    {20, "1 VP for each Brown, Gray, or Purple card you have."},
    {21, "Counts as either 1 Compass, Gear, or Tablet"},
    {22, "1 VP for each Blue card your neighbors have."},
    {23, "1 VP for wonder stage built by you and your neighbors have."},
    {43, "Gain 5 coins."},
    {44, "Pay 1 coin instead of 2 when buying clay, stone, ore, or wood from the person to your right."},
    {45, "Pay 1 coin instead of 2 when buying clay, stone, ore, or wood from the person to your left."},
    {46, "Pay 1 coin instead of 2 when buying cloth, glass, or papayrus from the person to your left or right."},
    {49, "Gain 1 coin for each Brown card you and your neighbors have."},
    {50, "Gain 2 coins for each Gray card you and your neighbors have."},
    {51, "Gain 1 coin now and 1 VP at the end of the game for each Brown card you have."},
    {52, "Gain 1 coin now and 1 VP at the end of the game for each Gold card you have."},
    {53, "Gain 2 coins now and 2 VPs at the end of the game for each Gray card you have."},
    {54, "Gain 3 coins now and 1 VP at the end of the game for each stage of your wonder that is built."},
};

// Indexed by StageRow::text, so position is meaning: an entry put in the middle would shift the
// text of the stages that use later ones. New texts belong at the end. Entry 0 serves the stages
// that have no text.
const char* const kStageTexts[] = {
    "",
    "Add 2 Shields to you total in each conflict resolution.",                                   // T1
    "Add 1 Shield to you total in each conflict resolution.",                                    // T2
    "Gain a stone, clay, wood, or ore each turn.",                                               // T3
    "Gain a glass, papayrus, or cloth each turn.",                                               // T4
    "At the end of the game, gain an extra scientific symbol of your choice.",                   // T5
    "You can use your 7th Age card instead of discarding it.",                                   // T6
    "Once per age, build a structure of your choice for free.",                                  // T7
    "You can purchase stone, clay, wood, or ore from your neighbors for 1 coin instead of 2. ",  // T8
    "You may copy a guild card of your choice built by one of your neighbors.",                  // T9
    "When you build this, look through the discard pile and build one card for free.",           // T10
};

// One stage of a wonder. Its cost uses the same letters as CardRow::cost and goes through units as
// well.
struct StageRow {
    const char* cost;
    int vp;
    // Not part of the price, unlike CardRow::coins: fill_wonders stores it in wonder_stage_coins,
    // beside the points of the stage.
    int coins;
    int text;  // label number of the stage text, 0 for none
};

// One side of a wonder board. The two sides are separate wonders with their own ids, and the
// number of stages may differ between them: Rhodes has three on side A and two on side B.
struct WonderRow {
    int id;
    const char* name;
    // Spelt exactly like one of the pseudo-cards 78 to 84, "Papayrus" included, so the word also
    // names a card in the catalogue. Change the spelling in both tables and in build_catalogue
    // together.
    const char* resource;
    std::initializer_list<StageRow> stages;
};

// Side A has the even id and side B the odd one after it, so ids 2 and 3 are the two sides of
// Alexandria. Both sides of a board give the same resource.
const WonderRow kWonderRows[] = {
    {0, "The Colossus of Rhodes (A)", "Ore", {{"WW", 3, 0, 0}, {"CCC", 0, 0, 1}, {"OOOO", 7, 0, 0}}},
    {1, "The Colossus of Rhodes (B)", "Ore", {{"SSS", 3, 3, 2}, {"OOOO", 4, 4, 2}}},
    {2, "The Lighthouse of Alexandria (A)", "Glass", {{"SS", 3, 0, 0}, {"OO", 0, 0, 3}, {"GG", 7, 0, 0}}},
    {3, "The Lighthouse of Alexandria (B)", "Glass", {{"CC", 0, 0, 3}, {"WW", 0, 0, 4}, {"SSS", 7, 0, 0}}},
    {4, "The Temple of Artemis in Ephesus (A)", "Papayrus", {{"SS", 3, 0, 0}, {"WW", 0, 9, 0}, {"PP", 7, 0, 0}}},
    {5, "The Temple of Artemis in Ephesus (B)", "Papayrus", {{"SS", 2, 4, 0}, {"WW", 3, 4, 0}, {"LGP", 5, 4, 0}}},
    {6, "The Hanging Gardens of Babylon (A)", "Clay", {{"CC", 3, 0, 0}, {"WWW", 0, 0, 5}, {"CCCC", 7, 0, 0}}},
    {7, "The Hanging Gardens of Babylon (B)", "Clay", {{"CL", 3, 0, 0}, {"WWG", 0, 0, 6}, {"CCCP", 0, 0, 5}}},
    {8, "The Statue of Zeus in Olympia (A)", "Wood", {{"WW", 3, 0, 0}, {"SS", 0, 0, 7}, {"OO", 7, 0, 0}}},
    {9, "The Statue of Zeus in Olympia (B)", "Wood", {{"WW", 0, 0, 8}, {"SS", 5, 0, 0}, {"OOL", 0, 0, 9}}},
    {10, "The Mausoleum of Halicarnassus (A)", "Cloth", {{"CC", 3, 0, 0}, {"OOO", 0, 0, 10}, {"LL", 7, 0, 0}}},
    {11, "The Mausoleum of Halicarnassus (B)", "Cloth", {{"OO", 2, 0, 10}, {"CCC", 1, 0, 10}, {"LGP", 0, 0, 10}}},
    {12, "The Pyramids of Giza (A)", "Stone", {{"SS", 3, 0, 0}, {"WWW", 5, 0, 0}, {"SSSS", 7, 0, 0}}},
    {13, "The Pyramids of Giza (B)", "Stone", {{"WW", 3, 0, 0}, {"SSS", 5, 0, 0}, {"CCC", 5, 0, 0}, {"SSSSP", 7, 0, 0}}},
};
// clang-format on

void fill_cards(Catalogue& c) {
    // Each row is placed by its id, not by its position in the table, so the table can stay
    // grouped by color.
    for (const CardRow& row : kCardRows) {
        const auto id = static_cast<std::size_t>(row.id);
        c.card_name[id] = row.name;
        c.card_color[id] = row.color;
        c.card_age[id] = static_cast<std::int16_t>(row.age);
        c.card_coin_cost[id] = static_cast<std::int16_t>(row.coins);
        c.card_cost[id] = units(row.cost);
        c.card_production[id] = units(row.produces);
        c.card_vp[id] = static_cast<std::int16_t>(row.vp);
        c.card_shields[id] = static_cast<std::int16_t>(row.shields);
        c.card_science[id] = row.science;
        // Chains go into columns 1 and 2, and column 0 is left alone. derive_codes reads the same
        // two columns, so a change of numbering must be made in both places.
        c.card_chain[id][1] = row.chain1;
        c.card_chain[id][2] = row.chain2;
        // The second index is the player count itself, with no offset: Lumber Yard, {3, 4}, sets
        // marks [0][3] and [0][4] and leaves the others as they were.
        for (const int players : row.copies_from) {
            c.card_in_deck[id][static_cast<std::size_t>(players)] = 1;
        }
    }
    for (const CardText& text : kCardTexts) {
        c.card_text[static_cast<std::size_t>(text.id)] = text.text;
    }
}

void fill_wonders(Catalogue& c) {
    for (const WonderRow& row : kWonderRows) {
        const auto w = static_cast<std::size_t>(row.id);
        c.wonder_name[w] = row.name;
        c.wonder_resource[w] = row.resource;
        // The count tells how many stage slots below hold data. Rhodes (B) fills slots 0 and 1 and
        // nothing here writes past them, so a reader must stop at the count.
        c.wonder_stages[w] = static_cast<std::int16_t>(row.stages.size());
        std::size_t s = 0;
        for (const StageRow& stage : row.stages) {
            c.wonder_stage_cost[w][s] = units(stage.cost);
            c.wonder_stage_vp[w][s] = static_cast<std::int16_t>(stage.vp);
            c.wonder_stage_coins[w][s] = static_cast<std::int16_t>(stage.coins);
            // The text number must lie within kStageTexts, 0 to 10. Stage 2 of Rhodes (A) has
            // number 1, the text that adds 2 shields.
            c.wonder_stage_text[w][s] = kStageTexts[stage.text];
            ++s;
        }
    }
}

// Turns the words of the filled tables into small codes, so that later comparisons need no
// strings. It reads names, chains, colors, symbols and production, so fill_cards must have run
// before it.
void derive_codes(Catalogue& c) {
    static constexpr std::string_view kSymbols[] = {"Gear", "Compass", "Tablet"};
    for (std::size_t i = 0; i < kCardCapacity; ++i) {
        // The key is the lowest id bearing the same name: both Looms, 24 and 25, get key 24, and
        // so count as one name. Slots beyond the catalogued cards have no name to search for and
        // take their own index.
        c.name_key[i] = i < kNumCatalogued ? c.find_card(c.card_name[i]) : static_cast<CardId>(i);
        for (std::size_t column = 1; column <= 2; ++column) {
            const std::string& chain = c.card_chain[i][column];
            // Chain columns 1 and 2 become keys 0 and 1: Workshop (67) gets Archery Range, 64, and
            // Laboratory, 69. find_card gives the lowest id of a name, just as name_key does, so
            // the two kinds of key can be compared directly.
            c.chain_key[i][column - 1] = chain.empty() ? kEnd : c.find_card(chain);
        }
        c.color[i] = color_named(c.card_color[i]);
        // Set first, so that a card matching none of the symbols keeps it. The Scientists Guild is
        // one of these: its choice of symbol exists in its text alone.
        c.science[i] = Science::kNone;
        for (std::size_t k = 0; k < 3; ++k) {
            if (c.card_science[i] == kSymbols[k]) {
                // The position in kSymbols is cast straight to the enum, so the enumerators must
                // run Gear, Compass, Tablet from 0. Reordering either one alone would swap
                // symbols.
                c.science[i] = static_cast<Science>(k);
            }
        }
        for (std::size_t r = 0; r < kNumResources; ++r) {
            if (c.card_production[i][r] > 0) {
                // One bit per resource, without the amount: Sawmill's two wood set the same single
                // bit as Lumber Yard's one. With the resources numbered as in build_catalogue's
                // names, Caravansery gets 1 + 2 + 4 + 8 = 15. The bits are added to what is there,
                // so the field must start at 0.
                c.produces[i] = static_cast<std::uint8_t>(c.produces[i] | (1u << r));
            }
        }
    }
}

}  // namespace

// Compares exactly, capitals included. A word outside the list is no error but gives Color::kNone,
// as happens for the resource pseudo-cards.
Color color_named(std::string_view name) {
    static constexpr std::pair<std::string_view, Color> kColors[] = {
        {"Brown", Color::kBrown}, {"Purple", Color::kPurple}, {"Gray", Color::kGray},
        {"Blue", Color::kBlue},   {"Yellow", Color::kYellow}, {"Red", Color::kRed},
        {"Green", Color::kGreen},
    };
    for (const auto& [text, color] : kColors) {
        if (text == name) {
            return color;
        }
    }
    return Color::kNone;
}

// Builds the whole catalogue by value from the constant tables. The order matters: the tables are
// copied first, the list of names is closed, and the codes are derived last from what then stands
// there.
Catalogue build_catalogue() {
    Catalogue c;
    c.num_cards = kNumCards;
    c.num_wonders = kNumWonders;
    // Listed by resource index, so this order must match that of kWood, kStone and the rest, which
    // units uses to fill the rows.
    const char* const names[] = {"Wood", "Stone", "Clay", "Ore", "Cloth", "Glass", "Papayrus"};
    for (int r = 0; r < kNumResources; ++r) {
        c.resource_name[static_cast<std::size_t>(r)] = names[r];
    }
    fill_cards(c);
    fill_wonders(c);
    // The end mark in the slot after the last catalogued name. It must be in place before
    // derive_codes, because find_card measures the list of names on every call.
    c.card_name[kNumCatalogued] = "-1";

    // A real card that produces two different resources gives one of them per use.
    for (int i = 0; i < kNumCards; ++i) {
        const ResourceRow& made = c.card_production[static_cast<std::size_t>(i)];
        // Looks at each pair of different resources once, with j below k. Tree Farm, "W/C", has
        // such a pair and is marked; Sawmill, "WW", has a single resource and is not. The '/'
        // plays no part, since units drops it: a row written "WC" would be marked too.
        for (int j = 0; j < kNumResources; ++j) {
            for (int k = j + 1; k < kNumResources; ++k) {
                if (made[static_cast<std::size_t>(j)] > 0 &&
                    made[static_cast<std::size_t>(k)] > 0) {
                    c.card_is_choice[static_cast<std::size_t>(i)] = 1;
                }
            }
        }
    }
    derive_codes(c);
    return c;
}

// Searches from id 0 upwards, so a name borne by two cards gives the lower id: "Press" gives 28,
// never 29. An unknown name gives kEnd, which a caller must test for before using the result as an
// index.
CardId Catalogue::find_card(std::string_view name) const {
    const int n = list_length(std::span<const std::string>(card_name)) - 1;
    for (int i = 0; i <= n; ++i) {
        if (card_name[static_cast<std::size_t>(i)] == name) {
            return static_cast<CardId>(i);
        }
    }
    return kEnd;
}

// Cards that share a name share a picture: both Looms give "Loom.jpg". The lookup uses at(), so an
// id outside the array throws std::out_of_range; a negative one becomes a huge index and throws as
// well.
std::string card_picture_file(const Catalogue& catalogue, CardId card) {
    return catalogue.card_name.at(static_cast<std::size_t>(card)) + ".jpg";
}

std::string card_big_picture_file(const Catalogue& catalogue, CardId card) {
    return "big " + catalogue.card_name.at(static_cast<std::size_t>(card)) + ".jpg";
}

// The side is part of the wonder's name, so each side has a picture of its own, such as "The
// Pyramids of Giza (A).jpg".
std::string wonder_picture_file(const Catalogue& catalogue, WonderId wonder) {
    return catalogue.wonder_name.at(static_cast<std::size_t>(wonder)) + ".jpg";
}

// Tells whether the list has a card of the same name, not merely the same id: a list with
// Glassworks 26 also holds 27, as both have key 26. The card asked about must be a real id, since
// it is used as an index at once.
bool holds_name(const Catalogue& catalogue, ConstList list, CardId card) {
    const CardId name = catalogue.name_key[static_cast<std::size_t>(card)];
    for (const CardId held : list) {
        // Ends the search at the first kEnd, whatever follows it in the list. The test must come
        // before the lookup below, for kEnd is a mark and not a card to index with.
        if (held == kEnd) {
            break;
        }
        if (catalogue.name_key[static_cast<std::size_t>(held)] == name) {
            return true;
        }
    }
    return false;
}

}  // namespace karvelon
