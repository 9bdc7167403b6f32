// The game's one random generator: reseeded from the clock where the game reseeds, or run from a
// fixed seed so that a test or a simulation can replay a game exactly.
#pragma once

#include <cstdint>
#include <random>

namespace karvelon {

class Random {
  public:
    // Every reseed() takes a fresh seed from the clock.
    static Random from_clock();
    // reseed() leaves the stream alone, so the whole run follows from the seed.
    static Random seeded(std::uint64_t seed);

    void reseed();
    // A real in [0, 1).
    double real();
    // The integer part of real() * n, so 0 to n - 1.
    int below(int n);

  private:
    Random(std::uint64_t seed, bool from_clock) : engine_(seed), from_clock_(from_clock) {}

    std::mt19937_64 engine_;
    bool from_clock_;
};

}  // namespace karvelon
