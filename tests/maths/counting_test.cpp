#include "maths/hypergeometric.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "maths/counting.h"

namespace {

TEST(Binomial, CountsExactlyUpToTheLargestTheDrawNeeds) {
    struct Case {
        int n;
        int k;
        std::uint64_t ways;
    };
    const Case cases[] = {
        {0, 0, 1},
        {5, 0, 1},
        {5, 5, 1},
        {5, 2, 10},
        {80, 2, 3160},
        {60, 8, 2558620845},
        {80, 10, 1646492110120},
        // Its last step would pass 64 bits if formed as C(79, 19) * 80 before dividing.
        {80, 20, 3535316142212174320},
        {5, 6, 0},
        {5, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(maths::binomial(c.n, c.k), c.ways) << "C(" << c.n << ", " << c.k << ")";
    }
    EXPECT_THROW(maths::binomial(100, 50), std::overflow_error);
}

TEST(CheckedArithmetic, RefusesWhatSixtyFourBitsDoNotHold) {
    constexpr std::uint64_t kTop = UINT64_MAX;
    EXPECT_EQ(maths::checkedAdd(kTop - 1, 1), kTop);
    EXPECT_THROW(maths::checkedAdd(kTop, 1), std::overflow_error);
    EXPECT_EQ(maths::checkedMultiply(UINT64_C(1) << 32, (UINT64_C(1) << 32) - 1),
              kTop - UINT64_C(0xFFFFFFFF));
    EXPECT_THROW(maths::checkedMultiply(UINT64_C(1) << 32, UINT64_C(1) << 32), std::overflow_error);
}

TEST(HypergeometricLaw, IsTheCountingRatioOverEveryChoiceOfNumbers) {
    // Two numbers against 20 of 80: both drawn in C(20,2) = 190 of C(80,2) = 3160 choices, one in
    // 20 * 60, none in C(60,2) = 1770.
    const std::vector<maths::Fraction> two = maths::hypergeometricLaw(80, 20, 2);
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[0].numerator, 1770u);
    EXPECT_EQ(two[1].numerator, 1200u);
    EXPECT_EQ(two[2].numerator, 190u);
    for (const maths::Fraction& chance : two) {
        EXPECT_EQ(chance.total, 3160u);
    }
    EXPECT_NEAR(static_cast<double>(two[2].value()), 190.0 / 3160, 1e-15);

    // Ten numbers all drawn: C(20,10) = 184756 of C(80,10).
    EXPECT_EQ(maths::hypergeometricLaw(80, 20, 10)[10].numerator, 184756u);
    EXPECT_EQ(maths::hypergeometricLaw(80, 20, 10)[10].total, 1646492110120u);
}

TEST(HypergeometricLaw, CoversEveryChoiceExactlyOnce) {
    struct Case {
        int highest;
        int drawn;
        int chosen;
    };
    for (const Case& c : {Case{80, 20, 1}, Case{80, 20, 10}, Case{80, 20, 20}, Case{10, 8, 5}}) {
        const std::vector<maths::Fraction> law =
            maths::hypergeometricLaw(c.highest, c.drawn, c.chosen);
        ASSERT_EQ(law.size(), static_cast<std::size_t>(c.chosen) + 1);
        std::uint64_t covered = 0;
        for (const maths::Fraction& chance : law) {
            EXPECT_EQ(chance.total, maths::binomial(c.highest, c.chosen));
            covered += chance.numerator;
        }
        EXPECT_EQ(covered, maths::binomial(c.highest, c.chosen)) << c.chosen << " chosen";
    }
    // Five of ten numbers with eight drawn: only two are left undrawn, so at least three hit.
    const std::vector<maths::Fraction> crowded = maths::hypergeometricLaw(10, 8, 5);
    EXPECT_EQ(crowded[2].numerator, 0u);
    EXPECT_EQ(crowded[3].numerator, 56u);  // C(8,3) * C(2,2)
}

}  // namespace
