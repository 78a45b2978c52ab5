#include "core/random.h"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace core {

std::uint32_t utcMillisecondsOfDay() {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    const auto sinceMidnight = now - floor<days>(now);
    return static_cast<std::uint32_t>(sinceMidnight.count());
}

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

// Spreads neighbouring seeds (clock readings a millisecond apart) over the whole state; fed in
// raw, they give sequences whose early values are correlated.
std::uint64_t splitMix64(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31U);
}
}  // namespace

ClockSeededRandom::ClockSeededRandom(Clock clock) : clock_(std::move(clock)) {
    seed(0);
}

void ClockSeededRandom::seed(std::uint32_t seed) {
    state_ = 0;
    next32();
    state_ += splitMix64(seed);
    next32();
}

void ClockSeededRandom::randomize() {
    // A reading alone would restart the same sequence for every seeding within a millisecond:
    // a quick pick and the draw right after it would draw the picks again.
    state_ = splitMix64(state_ ^ splitMix64(clock_()));
}

std::uint32_t ClockSeededRandom::next32() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
}

std::int32_t ClockSeededRandom::random(std::int32_t n) {
    if (n <= 0) {
        throw std::invalid_argument("Random needs a positive bound");
    }
    // Rejecting the low remainder of 2^32 leaves every residue equally likely.
    const auto bound = static_cast<std::uint32_t>(n);
    const std::uint32_t threshold = (0U - bound) % bound;
    std::uint32_t candidate = next32();
    while (candidate < threshold) {
        candidate = next32();
    }
    return static_cast<std::int32_t>(candidate % bound);
}

}  // namespace core
