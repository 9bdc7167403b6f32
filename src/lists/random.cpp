// The game's random generator.
#include "lists/random.h"

#include <chrono>

namespace karvelon {

namespace {

std::uint64_t clock_seed() {
    // Two reseeds within one tick of the clock must still differ, so mix in a counter.
    static std::uint64_t calls = 0;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(ticks) ^ (0x9E3779B97F4A7C15ULL * ++calls);
}

}  // namespace

Random Random::from_clock() {
    return Random(clock_seed(), true);
}

Random Random::seeded(std::uint64_t seed) {
    return Random(seed, false);
}

void Random::reseed() {
    if (from_clock_) {
        engine_.seed(clock_seed());
    }
}

double Random::real() {
    // 53 random bits scaled by 2^-53: exactly representable, never 1.0.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int Random::below(int n) {
    return static_cast<int>(real() * n);
}

}  // namespace karvelon
