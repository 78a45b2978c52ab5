// The statistics the fairness checks rest on, against values known in closed form or from
// published tables, and the draw statistics against their own derivation.

#include "tests/fairness/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/random.h"
#include "tests/fairness/draw_statistics.h"
#include "tests/fairness/draw_tally.h"

namespace {

TEST(FairnessStatistics, NormalQuantileMatchesKnownValues) {
    EXPECT_NEAR(fairness::normalUpperQuantile(0.025), 1.959964, 1e-6);
    EXPECT_NEAR(fairness::normalUpperQuantile(1e-6), 4.753424, 1e-6);
    EXPECT_THROW(fairness::normalUpperQuantile(0.5), std::invalid_argument);
}

struct Quantile {
    int degreesOfFreedom;
    double upperTail;
    double value;
};

// Two degrees of freedom have the tail exp(-x / 2), so x = -2 ln p; the others are the
// upper-tail critical values of the NIST/SEMATECH e-Handbook's chi-square table.
const Quantile kQuantiles[] = {
    {2, 1e-6, -2 * std::log(1e-6)},
    {2, 0.05, -2 * std::log(0.05)},
    {1, 0.05, 3.841},
    {10, 0.05, 18.307},
    {20, 0.001, 45.315},
    {80, 0.001, 124.839},
    {100, 0.001, 149.449},
};

TEST(FairnessStatistics, ChiSquareCriticalValuesMatchTables) {
    for (const Quantile& q : kQuantiles) {
        SCOPED_TRACE(q.degreesOfFreedom);
        EXPECT_NEAR(fairness::chiSquareCritical(q.degreesOfFreedom, q.upperTail), q.value, 1e-3);
        EXPECT_NEAR(fairness::chiSquareUpperTail(q.degreesOfFreedom, q.value), q.upperTail,
                    q.upperTail * 1e-3);
    }
    // Where no table reaches, the Wilson–Hilferty cube-root approximation, good to a few parts
    // in a thousand for many degrees of freedom, stands in.
    const double z = fairness::normalUpperQuantile(1e-6);
    for (int df : {79, 3080, 3159}) {
        const double spread = 2.0 / (9 * df);
        const double approximation = df * std::pow(1 - spread + z * std::sqrt(spread), 3);
        EXPECT_NEAR(fairness::chiSquareCritical(df, 1e-6), approximation, 0.004 * approximation)
            << df;
    }
}

TEST(FairnessStatistics, PooledChiSquareMergesThinBinsIntoTheirNeighbour) {
    // Expected 50, 30, 16, 3, 1: the last two, four together, join the third.
    const fairness::ChiSquare back =
        fairness::pooledChiSquare({60, 25, 10, 3, 2}, {0.5, 0.3, 0.16, 0.03, 0.01});
    EXPECT_EQ(back.degreesOfFreedom, 2);
    EXPECT_NEAR(back.statistic, 100.0 / 50 + 25.0 / 30 + 25.0 / 20, 1e-12);
    // Expected 2, 2, 2, 94: the thin bins at the front gather until they expect five.
    const fairness::ChiSquare front =
        fairness::pooledChiSquare({3, 3, 3, 91}, {0.02, 0.02, 0.02, 0.94});
    EXPECT_EQ(front.degreesOfFreedom, 1);
    EXPECT_NEAR(front.statistic, 9.0 / 6 + 9.0 / 94, 1e-12);
    EXPECT_THROW(fairness::pooledChiSquare({1, 2}, {1.0}), std::invalid_argument);
}

TEST(FairnessStatistics, BinomialAcceptanceCutsBothTails) {
    // Binomial(10, 1/2): P(X <= 1) = 11/1024 < 2.5 % < P(X <= 2) = 56/1024.
    const fairness::CountRange fair = fairness::binomialAcceptance(10, 0.5, 0.05);
    EXPECT_EQ(fair.lowest, 2);
    EXPECT_EQ(fair.highest, 8);
    // A rare event: Poisson-like with mean 0.05; P(X >= 3) ~ 2e-5, P(X >= 4) ~ 3e-7.
    const fairness::CountRange rare = fairness::binomialAcceptance(500000, 1e-7, 1e-5);
    EXPECT_EQ(rare.lowest, 0);
    EXPECT_EQ(rare.highest, 3);
}

// The single-number part of the pair statistic is, by its derivation, the number statistic of the
// same draws; a wrong variance on either side would part them.
TEST(FairnessStatistics, PairStatisticContainsTheNumberStatistic) {
    constexpr std::int64_t kDraws = 2000;
    core::ClockSeededRandom forPairs([] { return 0U; });
    core::ClockSeededRandom forNumbers([] { return 0U; });
    forPairs.seed(99);
    forNumbers.seed(99);
    const fairness::PairChiSquareParts parts = fairness::pairChiSquare(
        fairness::tallyPairs(forPairs, fairness::Reseeding::Never, kDraws), kDraws);
    const fairness::ChiSquare numbers = fairness::numberChiSquare(
        fairness::tallyDraws(forNumbers, fairness::Reseeding::Never, kDraws).numbers, kDraws);
    EXPECT_NEAR(parts.numberPart, numbers.statistic, 1e-6 * numbers.statistic);
    EXPECT_EQ(parts.total.degreesOfFreedom, 3159);
    EXPECT_NEAR(parts.total.statistic, parts.numberPart + parts.pairingPart, 1e-9);
}

}  // namespace
