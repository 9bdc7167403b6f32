// Plays whole games headless: the computer opponents as always, the human's seat by a fixed
// policy. The simulation tests and the benchmarks drive games through it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>

#include "game/game.h"
#include "game/headless_table.h"

namespace karvelon {

enum class HumanPolicy {
    kBuildFirst,   // the first card it can build, else a wonder stage, else a discard
    kWonderFirst,  // a wonder stage when it can, else the first card it can build, else a discard
    // Any event a player can cause, at random: every action and payment choice on every slot of
    // the strip and past it, every card of the discard-pile window and its closing, the keys R
    // and U; and after each, what the screen reads to redraw the strip and the panels.
    kAnyEvent,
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
    void any_event();
    void read_screen();
    int below(int n);

    HeadlessTable table_;
    Game game_;
    HumanPolicy policy_;
    Solutions solutions_{};
    std::mt19937_64 events_;
    int reloads_ = 0;
};

}  // namespace karvelon
