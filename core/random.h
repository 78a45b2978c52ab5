#pragma once

#include <cstdint>
#include <functional>

namespace core {

// The program's pseudo-random generator: reseeded from the clock when the game asks, giving
// uniform integers. Tests put a scripted sequence in its place.
class RandomSource {
  public:
    virtual ~RandomSource() = default;

    // Seeds the generator from the clock: the reading is mixed into the running state, so two
    // seedings within one millisecond still lead to unrelated sequences.
    virtual void randomize() = 0;

    // A uniformly distributed integer in 0 ... n - 1; n must be positive.
    virtual std::int32_t random(std::int32_t n) = 0;
};

// Milliseconds since midnight, UTC, of the system clock.
std::uint32_t utcMillisecondsOfDay();

// A 32-bit permuted congruential generator (PCG XSH RR). The same seed, followed by the same
// clock readings, always gives the same sequence, on every compiler and standard library.
class ClockSeededRandom final : public RandomSource {
  public:
    using Clock = std::function<std::uint32_t()>;

    explicit ClockSeededRandom(Clock clock = utcMillisecondsOfDay);

    // Starts afresh from this seed, whatever came before; for reproducible tests and benchmarks.
    void seed(std::uint32_t seed);
    void randomize() override;
    std::int32_t random(std::int32_t n) override;

  private:
    std::uint32_t next32();

    Clock clock_;
    std::uint64_t state_ = 0;
};

}  // namespace core
