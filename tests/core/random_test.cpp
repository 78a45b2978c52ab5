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

// Pearson's statistic of so many values of 0 ... 79 against the uniform law; 153.7 is the
// chi-square quantile for 79 degrees of freedom at p = 1e-6.
constexpr double kUniformCritical = 153.7;
double uniformChiSquare(const std::array<int, 80>& counts, int values) {
    const double expected = values / 80.0;
    double chiSquare = 0;
    for (int count : counts) {
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    return chiSquare;
}

TEST(ClockSeededRandom, RandomizeMixesTheReadingIntoTheRunningState) {
    std::uint32_t now = 5000;
    core::ClockSeededRandom a([&now] { return now; });
    core::ClockSeededRandom b([&now] { return now; });
    a.seed(77);
    b.seed(77);
    a.randomize();
    b.randomize();
    const auto first = sequence(a, 50);
    EXPECT_EQ(first, sequence(b, 50)) << "the same state and reading give the same sequence";

    core::ClockSeededRandom other([&now] { return now + 1; });
    other.seed(77);
    other.randomize();
    EXPECT_NE(sequence(other, 50), first) << "the reading counts";

    // The state counts too: seedings at one reading, with or without values taken in between,
    // never restart a sequence.
    a.randomize();
    const auto second = sequence(a, 50);
    EXPECT_NE(second, first);
    b.randomize();
    b.randomize();
    EXPECT_NE(sequence(b, 50), second);
}

TEST(ClockSeededRandom, SeedingsWithinOneMillisecondGiveUnrelatedValues) {
    // A quick pick and the draw right after it read the same millisecond.
    constexpr int kSeedings = 100000;
    core::ClockSeededRandom random([] { return 43200000u; });
    std::array<int, 80> firstValues{};
    std::array<int, 80> sameAsBefore{};
    std::int32_t previous = 0;
    for (int i = 0; i < kSeedings; ++i) {
        random.randomize();
        const std::int32_t value = random.random(80);
        ++firstValues[static_cast<std::size_t>(value)];
        // The step from one seeding's first value to the next is uniform too; seedings that
        // replayed one another would pile it up on 0.
        ++sameAsBefore[static_cast<std::size_t>((value - previous + 80) % 80)];
        previous = value;
    }
    EXPECT_LT(uniformChiSquare(firstValues, kSeedings), kUniformCritical);
    EXPECT_LT(uniformChiSquare(sameAsBefore, kSeedings), kUniformCritical);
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

TEST(ClockSeededRandom, NeighbouringReadingsGiveUncorrelatedSequences) {
    // Every game starts from the same state and seeds from a clock a millisecond apart; a weak
    // mixing shows in the early values.
    constexpr int kSeeds = 300000;
    for (int position : {1, 2, 15}) {
        std::array<int, 80> counts{};
        for (std::uint32_t reading = 43200000; reading < 43200000u + kSeeds; ++reading) {
            core::ClockSeededRandom fresh([reading] { return reading; });
            fresh.randomize();
            std::int32_t value = 0;
            for (int i = 0; i < position; ++i) {
                value = fresh.random(80);
            }
            ++counts[static_cast<std::size_t>(value)];
        }
        EXPECT_LT(uniformChiSquare(counts, kSeeds), kUniformCritical)
            << "value " << position << " after seeding";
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
    // Each try starts from a fresh generator: a seeding mixes into what the one before left.
    ASSERT_TRUE(readWithinOneMillisecond(
        [&fromClock] {
            fromClock = core::ClockSeededRandom();
            fromClock.randomize();
        },
        at));
    core::ClockSeededRandom seeded([at] { return static_cast<std::uint32_t>(at); });
    seeded.randomize();
    EXPECT_EQ(sequence(fromClock, 50), sequence(seeded, 50)) << "seeded at " << at;
}

}  // namespace
