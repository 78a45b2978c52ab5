// The real draw (game::DrawDistinct on core::ClockSeededRandom) measured against the laws a
// fair draw obeys. Every seed is fixed, so a run either always passes or always fails; each check
// rejects at a level of 1e-6, so a fair draw fails none of them by bad luck.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/random.h"
#include "game/prize_table.h"
#include "maths/hypergeometric.h"
#include "tests/fairness/draw_statistics.h"
#include "tests/fairness/draw_tally.h"
#include "tests/fairness/statistics.h"

namespace {

using fairness::ChiSquare;
using fairness::chiSquareCritical;
using fairness::DrawTally;
using fairness::Reseeding;

constexpr double kLevel = 1e-6;
// Enough to see a shortfall of 3 % in one number's draws (2.5 % is about the limit); small enough
// for the sanitizer build.
constexpr std::int64_t kTickets = 300'000;
// A ticket adds 190 pair counts, so pairs get fewer tickets; each pair still expects 6000.
constexpr std::int64_t kPairTickets = 100'000;
// Noon: the consecutive clock readings of a player pressing once a millisecond, the closest
// seeds play can give.
constexpr std::uint32_t kFirstMillisecond = 12 * 60 * 60 * 1000;
constexpr std::uint32_t kStreamSeed = 0x5EED5EEDU;

core::ClockSeededRandom generator(Reseeding reseeding) {
    if (reseeding == Reseeding::BeforeEveryTicket) {
        return core::ClockSeededRandom([now = kFirstMillisecond]() mutable { return now++; });
    }
    core::ClockSeededRandom random([] { return 0U; });
    random.seed(kStreamSeed);
    return random;
}

std::string name(Reseeding reseeding) {
    return reseeding == Reseeding::BeforeEveryTicket ? "SeededEveryMillisecond" : "OneStream";
}

DrawTally tallyOf(Reseeding reseeding) {
    core::ClockSeededRandom random = generator(reseeding);
    return fairness::tallyDraws(random, reseeding, kTickets);
}

// Drawn once per process and seeding, whichever of the checks below runs first.
const DrawTally& tallyFor(Reseeding reseeding) {
    if (reseeding == Reseeding::BeforeEveryTicket) {
        static const DrawTally everyMillisecond = tallyOf(Reseeding::BeforeEveryTicket);
        return everyMillisecond;
    }
    static const DrawTally oneStream = tallyOf(Reseeding::Never);
    return oneStream;
}

// Prints a figure for the log and records it in the XML report.
void report(const std::string& key, const std::string& text) {
    std::cout << key << ": " << text << '\n';
    testing::Test::RecordProperty(key, text);
}

std::string describe(const ChiSquare& chi, double critical) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << "chi2 " << chi.statistic << ", df "
        << chi.degreesOfFreedom << ", critical " << critical << " at p " << std::defaultfloat
        << kLevel;
    return out.str();
}

// Reports the statistic and returns the value it must stay below.
double reportedCritical(const std::string& key, const ChiSquare& chi) {
    const double critical = chiSquareCritical(chi.degreesOfFreedom, kLevel);
    report(key, describe(chi, critical));
    return critical;
}

void expectBelowCritical(const std::string& key, const ChiSquare& chi) {
    EXPECT_LT(chi.statistic, reportedCritical(key, chi)) << key;
}

template <std::size_t N>
std::vector<std::int64_t> bins(const std::array<std::int64_t, N>& counts, std::size_t first,
                               std::size_t count) {
    return {counts.begin() + static_cast<std::ptrdiff_t>(first),
            counts.begin() + static_cast<std::ptrdiff_t>(first + count)};
}

// A law's exact fractions as the chances the chi-square statistic weighs bins by.
std::vector<double> chances(const std::vector<maths::Fraction>& law) {
    std::vector<double> chances;
    for (const maths::Fraction& chance : law) {
        chances.push_back(static_cast<double>(chance.value()));
    }
    return chances;
}

const std::vector<double> kUniformBoard(game::kHighestNumber, 1.0 / game::kHighestNumber);

ChiSquare overlapChiSquare(const DrawTally& tally) {
    return fairness::pooledChiSquare(
        bins(tally.overlapWithPrevious, 0, game::kDrawSize + 1),
        chances(maths::hypergeometricLaw(game::kHighestNumber, game::kDrawSize, game::kDrawSize)));
}

class DrawFairness : public testing::TestWithParam<Reseeding> {
  protected:
    const DrawTally& tally() const { return tallyFor(GetParam()); }
    std::string Key(const std::string& what) const { return name(GetParam()) + "." + what; }
};

TEST_P(DrawFairness, NumbersAppearEquallyOften) {
    expectBelowCritical(Key("numbers"), fairness::numberChiSquare(tally().numbers, kTickets));
}

TEST_P(DrawFairness, EveryEntryOfTheDrawIsUniform) {
    for (std::size_t k = 0; k < game::kDrawSize; ++k) {
        const ChiSquare chi = fairness::pooledChiSquare(
            bins(tally().byEntry[k], 1, game::kHighestNumber), kUniformBoard);
        expectBelowCritical(Key("entry" + std::to_string(k + 1)), chi);
    }
}

TEST_P(DrawFairness, PairsAppearAsOftenAsChance) {
    core::ClockSeededRandom random = generator(GetParam());
    const fairness::PairChiSquareParts parts = fairness::pairChiSquare(
        fairness::tallyPairs(random, GetParam(), kPairTickets), kPairTickets);
    std::ostringstream split;
    split << std::fixed << std::setprecision(1) << "single numbers " << parts.numberPart
          << " (df 79), pairing " << parts.pairingPart << " (df 3080)";
    report(Key("pairs.parts"), split.str());
    expectBelowCritical(Key("pairs"), parts.total);
}

TEST_P(DrawFairness, ConsecutiveTicketsShareAsManyNumbersAsChance) {
    expectBelowCritical(Key("overlap"), overlapChiSquare(tally()));
}

struct Choice {
    const char* name;
    const fairness::HitCounts DrawTally::*hits;
};
const Choice kChoices[] = {{"fixed", &DrawTally::fixedChoiceHits},
                           {"fresh", &DrawTally::freshChoiceHits}};

std::vector<double> hitLaw(int size) {
    return chances(maths::hypergeometricLaw(game::kHighestNumber, game::kDrawSize, size));
}

TEST_P(DrawFairness, HitsFollowTheHypergeometricLaw) {
    for (const Choice& choice : kChoices) {
        for (int size = game::PrizeTable::kSmallestGame; size <= game::PrizeTable::kLargestGame;
             ++size) {
            const auto& counts = (tally().*choice.hits)[static_cast<std::size_t>(size)];
            const ChiSquare chi = fairness::pooledChiSquare(
                bins(counts, 0, static_cast<std::size_t>(size) + 1), hitLaw(size));
            expectBelowCritical(Key(std::string("hits.") + choice.name + std::to_string(size)),
                                chi);
        }
    }
}

// A prize too rare for a sample mean to settle (the large games' top prizes of 25000 and 100000
// come once in millions of tickets) is checked by how often it came, against its binomial law;
// the hit counts expected at least this often in the sample make up the return checked as a mean,
// within a few standard errors of its exact value.
constexpr double kCommonOutcome = 1000;

struct PrizeLaw {
    std::vector<double> hitChance;
    std::vector<bool> common;
    // Per ticket, exact: the mean factor over all hit counts, and the mean and variance of the
    // factor paid for the common ones alone.
    double mean = 0;
    double commonMean = 0;
    double commonVariance = 0;
};

PrizeLaw prizeLawOf(int size) {
    PrizeLaw prize;
    prize.hitChance = hitLaw(size);
    double commonSquares = 0;
    for (int h = 0; h <= size; ++h) {
        const double chance = prize.hitChance[static_cast<std::size_t>(h)];
        const double factor = game::PrizeTable::factor(size, h);
        const bool common = chance * static_cast<double>(kTickets) >= kCommonOutcome;
        prize.common.push_back(common);
        prize.mean += factor * chance;
        if (common) {
            prize.commonMean += factor * chance;
            commonSquares += factor * factor * chance;
        }
    }
    prize.commonVariance = commonSquares - prize.commonMean * prize.commonMean;
    return prize;
}

TEST_P(DrawFairness, ReturnsMatchThePrizeTable) {
    const double z = fairness::normalUpperQuantile(kLevel / 2);
    const double tickets = static_cast<double>(kTickets);
    for (const Choice& choice : kChoices) {
        for (int size = game::PrizeTable::kSmallestGame; size <= game::PrizeTable::kLargestGame;
             ++size) {
            SCOPED_TRACE(std::string(choice.name) + " set of " + std::to_string(size));
            const auto& counts = (tally().*choice.hits)[static_cast<std::size_t>(size)];
            const PrizeLaw prize = prizeLawOf(size);

            double realised = 0;
            double commonRealised = 0;
            std::ostringstream rare;
            rare << std::fixed;
            for (int h = 0; h <= size; ++h) {
                const auto index = static_cast<std::size_t>(h);
                const std::int32_t factor = game::PrizeTable::factor(size, h);
                const double paid = factor * static_cast<double>(counts[index]) / tickets;
                realised += paid;
                if (prize.common[index]) {
                    commonRealised += paid;
                } else if (factor > 0) {
                    const fairness::CountRange range =
                        fairness::binomialAcceptance(kTickets, prize.hitChance[index], kLevel);
                    rare << "; " << h << " hits (pays " << factor << ") came " << counts[index]
                         << " times, expected " << std::setprecision(2)
                         << prize.hitChance[index] * tickets << ", accepted " << range.lowest
                         << " ... " << range.highest;
                    EXPECT_GE(counts[index], range.lowest) << h << " hits";
                    EXPECT_LE(counts[index], range.highest) << h << " hits";
                }
            }
            const double bound = z * std::sqrt(prize.commonVariance / tickets);
            EXPECT_NEAR(commonRealised, prize.commonMean, bound);

            std::ostringstream line;
            line << std::fixed << std::setprecision(3) << "exact return " << 100 * prize.mean
                 << " %, realised " << 100 * realised << " %; from common hit counts exact "
                 << 100 * prize.commonMean << " %, realised " << 100 * commonRealised
                 << " %, bound ±" << 100 * bound << " pp" << rare.str();
            report(Key(std::string("return.") + choice.name + std::to_string(size)), line.str());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seedings, DrawFairness,
                         testing::Values(Reseeding::BeforeEveryTicket, Reseeding::Never),
                         [](const testing::TestParamInfo<Reseeding>& param) {
                             return name(param.param);
                         });

// Negative controls: slightly broken generators, the same sample sizes, the same checks. They
// show the checks above can fail.

// Turns every `period`-th draw of the highest number into the lowest.
class ShortensTheHighestNumber final : public core::RandomSource {
  public:
    explicit ShortensTheHighestNumber(int period) : period_(period) { inner_.seed(kStreamSeed); }
    void randomize() override { inner_.randomize(); }
    std::int32_t random(std::int32_t n) override {
        const std::int32_t value = inner_.random(n);
        if (value == n - 1 && ++highestSeen_ % period_ == 0) {
            return 0;
        }
        return value;
    }

  private:
    core::ClockSeededRandom inner_{[] { return 0U; }};
    int period_;
    std::int64_t highestSeen_ = 0;
};

TEST(DrawFairnessControl, NumberCheckRejectsAThreePercentShortfallOfOneNumber) {
    ShortensTheHighestNumber random(33);
    const DrawTally tally = fairness::tallyDraws(random, Reseeding::Never, kTickets);
    const ChiSquare chi = fairness::numberChiSquare(tally.numbers, kTickets);
    EXPECT_GT(chi.statistic, reportedCritical("control.numbers", chi));
}

// The seeding fault that replays draws: a generator restarted from the clock's reading alone,
// with a clock that misses one tick in a hundred presses, so one ticket in a hundred repeats the
// one before.
class SeededFromTheReadingAlone final : public core::RandomSource {
  public:
    void randomize() override {
        ++press_;
        inner_.seed(kFirstMillisecond + press_ - press_ / 100);
    }
    std::int32_t random(std::int32_t n) override { return inner_.random(n); }

  private:
    core::ClockSeededRandom inner_{[] { return 0U; }};
    std::uint32_t press_ = 0;
};

TEST(DrawFairnessControl, OverlapCheckRejectsOneTicketInAHundredRepeated) {
    SeededFromTheReadingAlone random;
    const DrawTally tally = fairness::tallyDraws(random, Reseeding::BeforeEveryTicket, kTickets);
    const ChiSquare chi = overlapChiSquare(tally);
    EXPECT_GT(chi.statistic, reportedCritical("control.overlap", chi));
}

}  // namespace
