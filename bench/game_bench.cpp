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

// The saves of the benchmarked games go to a folder of their own.
std::filesystem::path bench_folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("karvelon-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// The six opponents' choice at the first turn of a seven-player game.
void BM_make_ai_selections_first_turn(benchmark::State& state) {
    Autoplay play(catalogue(), 7, 1, bench_folder());
    play.start();
    for (auto _ : state) {
        play.game().make_ai_selections();
        benchmark::DoNotOptimize(play.game().state().selection);
    }
}
BENCHMARK(BM_make_ai_selections_first_turn)->Unit(benchmark::kMicrosecond);

// A whole seeded seven-player game, from the deal to the final scores, saves included.
void BM_whole_game(benchmark::State& state) {
    std::uint64_t seed = 0;
    for (auto _ : state) {
        Autoplay play(catalogue(), 7, ++seed % 50, bench_folder());
        play.start();
        play.play_to_end();
        benchmark::DoNotOptimize(play.game().state().coins);
    }
}
BENCHMARK(BM_whole_game)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace karvelon

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(karvelon::bench_folder(), ignored);
    return 0;
}
