#include "core/random.h"

#include <gtest/gtest.h>

#include <time.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

std::vector<std::int32_t> sequence(core::ClockSeededRandom& random, int count) {
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.random(80));
    }
    return values;
}

TEST(ClockSeededRandom, SameSeedGivesSameSequenceAndOtherSeedsDiffer) {
    core::ClockSeededRandom a;
    core::ClockSeededRandom b;
    a.seed(12345);
    b.seed(12345);
    const auto first = sequence(a, 200);
    EXPECT_EQ(first, sequence(b, 200));
    b.seed(12346);
    EXPECT_NE(first, sequence(b, 200));
}

TEST(ClockSeededRandom, RandomizeSeedsFromTheClock) {
    std::uint32_t now = 5000;
    core::ClockSeededRandom clocked([&now] { return now; });
    core::ClockSeededRandom seeded;
    seeded.seed(5000);
    clocked.randomize();
    EXPECT_EQ(sequence(clocked, 50), sequence(seeded, 50));

    // Two seedings at one clock reading restart the same sequence.
    clocked.randomize();
    const auto again = sequence(clocked, 50);
    clocked.randomize();
    EXPECT_EQ(again, sequence(clocked, 50));
}

TEST(ClockSeededRandom, StaysInRangeAndCoversIt) {
    core::ClockSeededRandom random;
    random.seed(7);
    for (std::int32_t n : {1, 2, 3, 80, 1000, INT32_MAX}) {
        for (int i = 0; i < 2000; ++i) {
            const std::int32_t value = random.random(n);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, n);
        }
    }
    std::array<int, 80> seen{};
    for (int i = 0; i < 8000; ++i) {
        ++seen[static_cast<std::size_t>(random.random(80))];
    }
    for (int count : seen) {
        EXPECT_GT(count, 0);
    }
    EXPECT_THROW(random.random(0), std::invalid_argument);
}

TEST(ClockSeededRandom, NeighbouringSeedsGiveUncorrelatedSequences) {
    // The game seeds from a clock a millisecond apart; a weak seeding shows in the early values.
    constexpr int kSeeds = 300000;
    constexpr double kExpected = kSeeds / 80.0;
    core::ClockSeededRandom random;
    for (int position : {1, 2, 15}) {
        std::array<int, 80> counts{};
        for (std::uint32_t seed = 43200000; seed < 43200000u + kSeeds; ++seed) {
            random.seed(seed);
            std::int32_t value = 0;
            for (int i = 0; i < position; ++i) {
                value = random.random(80);
            }
            ++counts[static_cast<std::size_t>(value)];
        }
        double chiSquare = 0;
        for (int count : counts) {
            chiSquare += (count - kExpected) * (count - kExpected) / kExpected;
        }
        // 153.7 is the chi-square quantile for 79 degrees of freedom at p = 1e-6.
        EXPECT_LT(chiSquare, 153.7) << "value " << position << " after seeding";
    }
}

// The time of day read independently of the code under test: the C library's broken-down UTC
// time of the realtime clock, in milliseconds since midnight.
std::int64_t independentUtcMillisecondsOfDay() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm utc{};
    gmtime_r(&now.tv_sec, &utc);
    return ((std::int64_t{utc.tm_hour} * 60 + utc.tm_min) * 60 + utc.tm_sec) * 1000 +
           now.tv_nsec / 1000000;
}

// Calls read between two independent readings that fall on the same millisecond, so what read
// returns is known exactly; retries when a millisecond boundary falls in between.
template <typename Read>
bool readWithinOneMillisecond(Read read, std::int64_t& at) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::int64_t before = independentUtcMillisecondsOfDay();
        read();
        const std::int64_t after = independentUtcMillisecondsOfDay();
        if (before == after) {
            at = before;
            return true;
        }
    }
    return false;
}

TEST(UtcMillisecondsOfDay, IsTheTimeOfDayInUtcMilliseconds) {
    std::uint32_t read = 0;
    std::int64_t at = 0;
    ASSERT_TRUE(readWithinOneMillisecond([&read] { read = core::utcMillisecondsOfDay(); }, at));
    EXPECT_EQ(std::int64_t{read}, at);
    EXPECT_LT(read, 24u * 60 * 60 * 1000);
}

TEST(ClockSeededRandom, SeedsFromTheTimeOfDayUnlessToldOtherwise) {
    core::ClockSeededRandom fromClock;
    std::int64_t at = 0;
    ASSERT_TRUE(readWithinOneMillisecond([&fromClock] { fromClock.randomize(); }, at));
    core::ClockSeededRandom seeded;
    seeded.seed(static_cast<std::uint32_t>(at));
    EXPECT_EQ(sequence(fromClock, 50), sequence(seeded, 50)) << "seeded at " << at;
}

}  // namespace
