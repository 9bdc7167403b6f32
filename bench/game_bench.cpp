// How long the opponents take to choose, and how long a whole game takes, seven players.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "game/autoplay.h"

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
