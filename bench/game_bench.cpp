// How long the opponents take to choose, and how long a whole game takes, seven players; and the
// busiest payment search that a sound save can hold.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <span>
#include <string>

#include "game/autoplay.h"
#include "game/soundness.h"

namespace karvelon {
namespace {

const Catalogue& catalogue() {
    static const Catalogue c = build_catalogue();
    return c;
}

// The saves of the benchmarked games go to a folder of their own, on disk or, where the system
// has one, in memory: the rules' own time, apart from what the file system costs.
std::filesystem::path make_folder(const std::filesystem::path& parent) {
    auto path = parent / ("karvelon-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path);
    return path;
}

const std::filesystem::path& disk_folder() {
    static const std::filesystem::path folder = make_folder(std::filesystem::temp_directory_path());
    return folder;
}

const std::filesystem::path& memory_folder() {
    static const std::filesystem::path folder =
        std::filesystem::is_directory("/dev/shm") ? make_folder("/dev/shm") : disk_folder();
    return folder;
}

// The six opponents' choice at the first turn of a seven-player game.
void BM_make_ai_selections_first_turn(benchmark::State& state) {
    Autoplay play(catalogue(), 7, 1, memory_folder());
    play.start();
    for (auto _ : state) {
        play.game().make_ai_selections();
        benchmark::DoNotOptimize(play.game().state().selection);
    }
}
BENCHMARK(BM_make_ai_selections_first_turn)->Unit(benchmark::kMicrosecond);

// The busiest payment searches that a save the soundness check accepts can ask for: age 3 of six
// players, where every other player has built each card that produces something, one of each
// name, and the players between them nothing that does; the packs hold Palace and the guilds.
struct BusiestSearch {
    BusiestSearch() : game(catalogue(), table, Random::seeded(1), memory_folder()) {
        game.init_players();
        GameState& s = game.state();
        s.num_players = 6;
        s.current_age = 3;
        s.halik = -1;
        s.delayed_halik = -1;
        s.discards[0] = kEnd;
        const WonderId boards[] = {kRhodesA, kLighthouseA, kEphesusA, kBabylonA, kOlympiaA, kGizaA};
        const std::string producing[] = {
            "Lumber Yard", "Stone Pit",   "Clay Pool",   "Ore Vein",   "Tree Farm", "Excavation",
            "Clay Pit",    "Timber Yard", "Forest Cave", "Mine",       "Sawmill",   "Quarry",
            "Brickyard",   "Foundry",     "Loom",        "Glassworks", "Press"};
        const std::string other[] = {"Pawnshop", "Baths",    "Altar",    "Theater",
                                     "Aqueduct", "Temple",   "Statue",   "Senate",
                                     "Gardens",  "Stockade", "Barracks", "Workshop"};
        for (int p = 0; p < 6; ++p) {
            const WonderId w = boards[p];
            s.player_wonder[p] = w;
            s.coins[p] = 30;
            s.picks[p][0] = kEnd;
            add_to_row(s.picks, p, catalogue().find_card(catalogue().wonder_resource[w]));
            for (const std::string& name : p % 2 == 1 ? std::span<const std::string>(producing)
                                                      : std::span<const std::string>(other)) {
                add_to_row(s.picks, p, catalogue().find_card(name));
            }
            s.packs[p][0] = kEnd;
            for (const char* name : {"Palace", "Workers Guild", "Shipowners Guild"}) {
                add_to_row(s.packs, p, catalogue().find_card(name));
            }
        }
    }
    HeadlessTable table;
    Game game;
    Solutions solutions{};
};

void BM_payment_search_busiest(benchmark::State& state) {
    BusiestSearch busiest;
    const std::string fault = position_fault(busiest.game.state(), catalogue());
    if (!fault.empty()) {
        state.SkipWithError(fault.c_str());
    }
    const CardId palace = catalogue().find_card("Palace");
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            busiest.game.get_payment_solutions(busiest.solutions, 0, -1, palace));
    }
}
BENCHMARK(BM_payment_search_busiest)->Unit(benchmark::kMicrosecond);

// The opponents' whole choice there, as a load or a turn asks for it.
void BM_make_ai_selections_busiest(benchmark::State& state) {
    BusiestSearch busiest;
    for (auto _ : state) {
        busiest.game.make_ai_selections();
        benchmark::DoNotOptimize(busiest.game.state().selection);
    }
}
BENCHMARK(BM_make_ai_selections_busiest)->Unit(benchmark::kMillisecond);

// Whole seeded seven-player games, from the deal to the final scores, saves included.
void BM_whole_game(benchmark::State& state, const std::filesystem::path& (*folder)()) {
    std::uint64_t seed = 0;
    for (auto _ : state) {
        Autoplay play(catalogue(), 7, ++seed % 50, folder());
        play.start();
        play.play_to_end();
        benchmark::DoNotOptimize(play.game().state().coins);
    }
}
BENCHMARK_CAPTURE(BM_whole_game, saves_in_memory, memory_folder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_whole_game, saves_on_disk, disk_folder)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace karvelon

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(karvelon::disk_folder(), ignored);
    std::filesystem::remove_all(karvelon::memory_folder(), ignored);
    return 0;
}
