#include "core/random.h"

#include <gtest/gtest.h>

#include <time.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

std::vector<std::int32_t> Sequence(core::ClockSeededRandom& random, int count) {
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.Random(80));
    }
    return values;
}

TEST(ClockSeededRandom, SameSeedGivesSameSequenceAndOtherSeedsDiffer) {
    core::ClockSeededRandom a;
    core::ClockSeededRandom b;
    a.Seed(12345);
    b.Seed(12345);
    const auto first = Sequence(a, 200);
    EXPECT_EQ(first, Sequence(b, 200));
    b.Seed(12346);
    EXPECT_NE(first, Sequence(b, 200));
}

TEST(ClockSeededRandom, RandomizeSeedsFromTheClock) {
    std::uint32_t now = 5000;
    core::ClockSeededRandom clocked([&now] { return now; });
    core::ClockSeededRandom seeded;
    seeded.Seed(5000);
    clocked.Randomize();
    EXPECT_EQ(Sequence(clocked, 50), Sequence(seeded, 50));

    // Two seedings at one clock reading restart the same sequence.
    clocked.Randomize();
    const auto again = Sequence(clocked, 50);
    clocked.Randomize();
    EXPECT_EQ(again, Sequence(clocked, 50));
}

TEST(ClockSeededRandom, StaysInRangeAndCoversIt) {
    core::ClockSeededRandom random;
    random.Seed(7);
    for (std::int32_t n : {1, 2, 3, 80, 1000, INT32_MAX}) {
        for (int i = 0; i < 2000; ++i) {
            const std::int32_t value = random.Random(n);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, n);
        }
    }
    std::array<int, 80> seen{};
    for (int i = 0; i < 8000; ++i) {
        ++seen[static_cast<std::size_t>(random.Random(80))];
    }
    for (int count : seen) {
        EXPECT_GT(count, 0);
    }
    EXPECT_THROW(random.Random(0), std::invalid_argument);
}

TEST(ClockSeededRandom, NeighbouringSeedsGiveUncorrelatedSequences) {
    // The game seeds from a clock a millisecond apart; a weak seeding shows in the early values.
    constexpr int kSeeds = 300000;
    constexpr double kExpected = kSeeds / 80.0;
    core::ClockSeededRandom random;
    for (int position : {1, 2, 15}) {
        std::array<int, 80> counts{};
        for (std::uint32_t seed = 43200000; seed < 43200000u + kSeeds; ++seed) {
            random.Seed(seed);
            std::int32_t value = 0;
            for (int i = 0; i < position; ++i) {
                value = random.Random(80);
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
std::int64_t IndependentUtcMillisecondsOfDay() {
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
bool ReadWithinOneMillisecond(Read read, std::int64_t& at) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::int64_t before = IndependentUtcMillisecondsOfDay();
        read();
        const std::int64_t after = IndependentUtcMillisecondsOfDay();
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
    ASSERT_TRUE(ReadWithinOneMillisecond([&read] { read = core::UtcMillisecondsOfDay(); }, at));
    EXPECT_EQ(std::int64_t{read}, at);
    EXPECT_LT(read, 24u * 60 * 60 * 1000);
}

TEST(ClockSeededRandom, SeedsFromTheTimeOfDayUnlessToldOtherwise) {
    core::ClockSeededRandom fromClock;
    std::int64_t at = 0;
    ASSERT_TRUE(ReadWithinOneMillisecond([&fromClock] { fromClock.Randomize(); }, at));
    core::ClockSeededRandom seeded;
    seeded.Seed(static_cast<std::uint32_t>(at));
    EXPECT_EQ(Sequence(fromClock, 50), Sequence(seeded, 50)) << "seeded at " << at;
}

}  // namespace
