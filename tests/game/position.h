// Builds a game position for the rules tests in a few lines:
//   Position pos(4);
//   pos.wonder(0, 8, 2).coins(0, 4).build(0, {"West Trading Post", "Marketplace"});
#pragma once

#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "game/game.h"
#include "game/headless_table.h"

namespace karvelon {

// The catalogue, built once for all tests.
const Catalogue& test_catalogue();

// The id of the first card of that name; fails the test when there is none.
CardId card(std::string_view name);

// How failing tests show a game state: the fields that differ from a default one, readably.
void PrintTo(const GameState& state, std::ostream* out);

// The game a state holds, for comparing two states: its lists without whatever lies past their end
// marks, only the players and packs in play, and none of the scratch values that the opponents'
// trials leave behind (`selection`, `solution_count`).
GameState played_part(const GameState& state);

// A fresh empty folder, in memory where the system has such a folder, else under its temporary
// folder; removed again at the end.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A whole file as text, and a file made of a text.
std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, std::string_view text);
// The names in a folder, in order.
std::vector<std::string> folder_listing(const std::filesystem::path& folder);

// The state reduced to the items of the game-state image: the lists up to their end marks and
// the four saved variables; everything else is left at its default.
GameState image_items(const GameState& s);

// A position with `players` players in age `age`: player names set, every player on "The
// Pyramids of Giza (A)" (no ability) with its "Stone" first in its built cards, 3 coins,
// empty packs, an empty discard pile, the human holding pack 0, nothing pending.
class Position {
  public:
    explicit Position(int players, int age = 1, std::uint64_t seed = 1);

    // Board w with `stages` built; the player's built cards restart with w's pseudo-card.
    Position& wonder(int player, WonderId w, int stages = 0);
    // Appends cards to the player's built cards, by name (the first card of each name).
    Position& build(int player, std::initializer_list<std::string_view> names);
    Position& build_ids(int player, std::initializer_list<CardId> ids);
    Position& coins(int player, int amount);
    // Pack row `pack` holds these cards, then the end mark.
    Position& pack(int pack, std::initializer_list<std::string_view> names);
    Position& pack_ids(int pack, std::initializer_list<CardId> ids);
    Position& discards(std::initializer_list<CardId> ids);

    TempFolder folder;
    HeadlessTable table;
    Game game;
    GameState& s;
};

}  // namespace karvelon
