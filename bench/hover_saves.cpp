// hover_saves FOLDER: writes the saved games that the start-up measurement loads with the key R
// before it hovers the pack and the human's resource card, 00.txt to 11.txt: seven-player games
// at their first turn in which the human holds the packs and boards of bench/hover_packs.h, one
// after another. Each is a position the game itself accepts: the boards only change hands.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "game/game.h"
#include "game/headless_table.h"
#include "hover_packs.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace karvelon;
    if (argc != 2) {
        std::fprintf(stderr, "usage: hover_saves FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code ec;
    fs::create_directories(folder, ec);

    const Catalogue catalogue = build_catalogue();
    HeadlessTable table;
    table.settings_given.num_players = "7";
    Game game(catalogue, table, Random::seeded(1), folder);
    game.start();
    GameState& s = game.state();
    for (int k = 0; k < hover::kPacks; ++k) {
        auto& pack = s.packs[static_cast<std::size_t>(s.human_pack)];
        for (int slot = 0; slot < hover::kSlots; ++slot) {
            pack[static_cast<std::size_t>(slot)] = static_cast<CardId>(hover::pack_card(k, slot));
        }
        // Seven players hold all seven boards: the human swaps with the one whose board gives
        // the resource card wanted.
        for (int p = 1; p < s.num_players; ++p) {
            if (s.picks[static_cast<std::size_t>(p)][0] == hover::resource_card(k)) {
                std::swap(s.player_wonder[0], s.player_wonder[static_cast<std::size_t>(p)]);
                std::swap(s.picks[0][0], s.picks[static_cast<std::size_t>(p)][0]);
            }
        }
        game.save_game();
        char name[16];
        std::snprintf(name, sizeof name, "%02d.txt", k);
        fs::rename(folder / kSaveFile, folder / name, ec);
        if (ec || !table.messages.empty()) {
            std::fprintf(stderr, "hover_saves: cannot write %s\n", (folder / name).c_str());
            return 1;
        }
    }
    fs::remove(folder / kPreviousSaveFile, ec);
    return 0;
}
