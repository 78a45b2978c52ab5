#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <time.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

std::vector<std::int32_t> Sequence(platform::ClockSeededRandom& random, int count) {
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.Random(80));
    }
    return values;
}

TEST(ClockSeededRandom, SameSeedGivesSameSequenceAndOtherSeedsDiffer) {
    platform::ClockSeededRandom a;
    platform::ClockSeededRandom b;
    a.Seed(12345);
    b.Seed(12345);
    const auto first = Sequence(a, 200);
    EXPECT_EQ(first, Sequence(b, 200));
    b.Seed(12346);
    EXPECT_NE(first, Sequence(b, 200));
}

// Pearson's statistic of so many values of 0 ... 79 against the uniform law; 153.7 is the
// chi-square quantile for 79 degrees of freedom at p = 1e-6.
constexpr double kUniformCritical = 153.7;
double UniformChiSquare(const std::array<int, 80>& counts, int values) {
    const double expected = values / 80.0;
    double chiSquare = 0;
    for (int count : counts) {
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    return chiSquare;
}

TEST(ClockSeededRandom, RandomizeMixesTheReadingIntoTheRunningState) {
    std::uint32_t now = 5000;
    platform::ClockSeededRandom a([&now] { return now; });
    platform::ClockSeededRandom b([&now] { return now; });
    a.Seed(77);
    b.Seed(77);
    a.Randomize();
    b.Randomize();
    const auto first = Sequence(a, 50);
    EXPECT_EQ(first, Sequence(b, 50)) << "the same state and reading give the same sequence";

    platform::ClockSeededRandom other([&now] { return now + 1; });
    other.Seed(77);
    other.Randomize();
    EXPECT_NE(Sequence(other, 50), first) << "the reading counts";

    // The state counts too: seedings at one reading, with or without values taken in between,
    // never restart a sequence.
    a.Randomize();
    const auto second = Sequence(a, 50);
    EXPECT_NE(second, first);
    b.Randomize();
    b.Randomize();
    EXPECT_NE(Sequence(b, 50), second);
}

TEST(ClockSeededRandom, SeedingsWithinOneMillisecondGiveUnrelatedValues) {
    // A quick pick and the draw right after it read the same millisecond.
    constexpr int kSeedings = 100000;
    platform::ClockSeededRandom random([] { return 43200000u; });
    std::array<int, 80> firstValues{};
    std::array<int, 80> sameAsBefore{};
    std::int32_t previous = 0;
    for (int i = 0; i < kSeedings; ++i) {
        random.Randomize();
        const std::int32_t value = random.Random(80);
        ++firstValues[static_cast<std::size_t>(value)];
        // The step from one seeding's first value to the next is uniform too; seedings that
        // replayed one another would pile it up on 0.
        ++sameAsBefore[static_cast<std::size_t>((value - previous + 80) % 80)];
        previous = value;
    }
    EXPECT_LT(UniformChiSquare(firstValues, kSeedings), kUniformCritical);
    EXPECT_LT(UniformChiSquare(sameAsBefore, kSeedings), kUniformCritical);
}

TEST(ClockSeededRandom, StaysInRangeAndCoversIt) {
    platform::ClockSeededRandom random;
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

TEST(ClockSeededRandom, NeighbouringReadingsGiveUncorrelatedSequences) {
    // Every game starts from the same state and seeds from a clock a millisecond apart; a weak
    // mixing shows in the early values.
    constexpr int kSeeds = 300000;
    for (int position : {1, 2, 15}) {
        std::array<int, 80> counts{};
        for (std::uint32_t reading = 43200000; reading < 43200000u + kSeeds; ++reading) {
            platform::ClockSeededRandom fresh([reading] { return reading; });
            fresh.Randomize();
            std::int32_t value = 0;
            for (int i = 0; i < position; ++i) {
                value = fresh.Random(80);
            }
            ++counts[static_cast<std::size_t>(value)];
        }
        EXPECT_LT(UniformChiSquare(counts, kSeeds), kUniformCritical)
            << "value " << position << " after seeding";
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
    ASSERT_TRUE(ReadWithinOneMillisecond([&read] { read = platform::UtcMillisecondsOfDay(); }, at));
    EXPECT_EQ(std::int64_t{read}, at);
    EXPECT_LT(read, 24u * 60 * 60 * 1000);
}

TEST(ClockSeededRandom, SeedsFromTheTimeOfDayUnlessToldOtherwise) {
    platform::ClockSeededRandom fromClock;
    std::int64_t at = 0;
    ASSERT_TRUE(ReadWithinOneMillisecond([&fromClock] { fromClock.Randomize(); }, at));
    platform::ClockSeededRandom seeded([at] { return static_cast<std::uint32_t>(at); });
    seeded.Randomize();
    EXPECT_EQ(Sequence(fromClock, 50), Sequence(seeded, 50)) << "seeded at " << at;
}

}  // namespace
