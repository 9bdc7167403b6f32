// Plays whole games headless: the computer opponents as always, the human's seat by a fixed
// policy. The simulation tests and the benchmarks drive games through it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "game/game.h"
#include "game/headless_table.h"

namespace karvelon {

enum class HumanPolicy {
    kBuildFirst,   // the first card it can build, else a wonder stage, else a discard
    kWonderFirst,  // a wonder stage when it can, else the first card it can build, else a discard
};

class Autoplay {
  public:
    Autoplay(const Catalogue& catalogue, int players, std::uint64_t seed,
             std::filesystem::path folder, HumanPolicy policy = HumanPolicy::kBuildFirst);

    Game& game() { return game_; }
    HeadlessTable& table() { return table_; }

    // Starts the game: names, boards, the first deal, the opponents' first moves.
    void start();
    // One decision of the human's: a click on the pack, or the choice in the discard-pile
    // window. False once the game is over.
    bool step();
    // Steps until the final scores; `after_step` runs after each one.
    void play_to_end(const std::function<void()>& after_step = {});

    bool over() const { return game_.ended(); }

  private:
    void click();
    void free_build();

    HeadlessTable table_;
    Game game_;
    HumanPolicy policy_;
    Solutions solutions_{};
};

}  // namespace karvelon
