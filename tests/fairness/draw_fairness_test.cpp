// The real draw (game::DrawDistinct on platform::ClockSeededRandom) measured against the laws a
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

#include "game/prize_table.h"
#include "maths/hypergeometric.h"
#include "platform/core/random.h"
#include "tests/fairness/draw_statistics.h"
#include "tests/fairness/draw_tally.h"
#include "tests/fairness/statistics.h"

namespace {

using fairness::ChiSquare;
using fairness::ChiSquareCritical;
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

platform::ClockSeededRandom Generator(Reseeding reseeding) {
    if (reseeding == Reseeding::BeforeEveryTicket) {
        return platform::ClockSeededRandom([now = kFirstMillisecond]() mutable { return now++; });
    }
    platform::ClockSeededRandom random([] { return 0U; });
    random.Seed(kStreamSeed);
    return random;
}

std::string Name(Reseeding reseeding) {
    return reseeding == Reseeding::BeforeEveryTicket ? "SeededEveryMillisecond" : "OneStream";
}

DrawTally TallyOf(Reseeding reseeding) {
    platform::ClockSeededRandom random = Generator(reseeding);
    return fairness::TallyDraws(random, reseeding, kTickets);
}

// Drawn once per process and seeding, whichever of the checks below runs first.
const DrawTally& Tally(Reseeding reseeding) {
    if (reseeding == Reseeding::BeforeEveryTicket) {
        static const DrawTally everyMillisecond = TallyOf(Reseeding::BeforeEveryTicket);
        return everyMillisecond;
    }
    static const DrawTally oneStream = TallyOf(Reseeding::Never);
    return oneStream;
}

// Prints a figure for the log and records it in the XML report.
void Report(const std::string& key, const std::string& text) {
    std::cout << key << ": " << text << '\n';
    testing::Test::RecordProperty(key, text);
}

std::string Describe(const ChiSquare& chi, double critical) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << "chi2 " << chi.statistic << ", df "
        << chi.degreesOfFreedom << ", critical " << critical << " at p " << std::defaultfloat
        << kLevel;
    return out.str();
}

// Reports the statistic and returns the value it must stay below.
double ReportedCritical(const std::string& key, const ChiSquare& chi) {
    const double critical = ChiSquareCritical(chi.degreesOfFreedom, kLevel);
    Report(key, Describe(chi, critical));
    return critical;
}

void ExpectBelowCritical(const std::string& key, const ChiSquare& chi) {
    EXPECT_LT(chi.statistic, ReportedCritical(key, chi)) << key;
}

template <std::size_t N>
std::vector<std::int64_t> Bins(const std::array<std::int64_t, N>& counts, std::size_t first,
                               std::size_t count) {
    return {counts.begin() + static_cast<std::ptrdiff_t>(first),
            counts.begin() + static_cast<std::ptrdiff_t>(first + count)};
}

// A law's exact fractions as the chances the chi-square statistic weighs bins by.
std::vector<double> Chances(const std::vector<maths::Fraction>& law) {
    std::vector<double> chances;
    for (const maths::Fraction& chance : law) {
        chances.push_back(static_cast<double>(chance.Value()));
    }
    return chances;
}

const std::vector<double> kUniformBoard(game::kHighestNumber, 1.0 / game::kHighestNumber);

ChiSquare OverlapChiSquare(const DrawTally& tally) {
    return fairness::PooledChiSquare(
        Bins(tally.overlapWithPrevious, 0, game::kDrawSize + 1),
        Chances(maths::HypergeometricLaw(game::kHighestNumber, game::kDrawSize, game::kDrawSize)));
}

class DrawFairness : public testing::TestWithParam<Reseeding> {
  protected:
    const DrawTally& tally() const { return Tally(GetParam()); }
    std::string Key(const std::string& what) const { return Name(GetParam()) + "." + what; }
};

TEST_P(DrawFairness, NumbersAppearEquallyOften) {
    ExpectBelowCritical(Key("numbers"), fairness::NumberChiSquare(tally().numbers, kTickets));
}

TEST_P(DrawFairness, EveryEntryOfTheDrawIsUniform) {
    for (std::size_t k = 0; k < game::kDrawSize; ++k) {
        const ChiSquare chi = fairness::PooledChiSquare(
            Bins(tally().byEntry[k], 1, game::kHighestNumber), kUniformBoard);
        ExpectBelowCritical(Key("entry" + std::to_string(k + 1)), chi);
    }
}

TEST_P(DrawFairness, PairsAppearAsOftenAsChance) {
    platform::ClockSeededRandom random = Generator(GetParam());
    const fairness::PairChiSquareParts parts = fairness::PairChiSquare(
        fairness::TallyPairs(random, GetParam(), kPairTickets), kPairTickets);
    std::ostringstream split;
    split << std::fixed << std::setprecision(1) << "single numbers " << parts.numberPart
          << " (df 79), pairing " << parts.pairingPart << " (df 3080)";
    Report(Key("pairs.parts"), split.str());
    ExpectBelowCritical(Key("pairs"), parts.total);
}

TEST_P(DrawFairness, ConsecutiveTicketsShareAsManyNumbersAsChance) {
    ExpectBelowCritical(Key("overlap"), OverlapChiSquare(tally()));
}

struct Choice {
    const char* name;
    const fairness::HitCounts DrawTally::*hits;
};
const Choice kChoices[] = {{"fixed", &DrawTally::fixedChoiceHits},
                           {"fresh", &DrawTally::freshChoiceHits}};

std::vector<double> HitLaw(int size) {
    return Chances(maths::HypergeometricLaw(game::kHighestNumber, game::kDrawSize, size));
}

TEST_P(DrawFairness, HitsFollowTheHypergeometricLaw) {
    for (const Choice& choice : kChoices) {
        for (int size = game::PrizeTable::kSmallestGame; size <= game::PrizeTable::kLargestGame;
             ++size) {
            const auto& counts = (tally().*choice.hits)[static_cast<std::size_t>(size)];
            const ChiSquare chi = fairness::PooledChiSquare(
                Bins(counts, 0, static_cast<std::size_t>(size) + 1), HitLaw(size));
            ExpectBelowCritical(Key(std::string("hits.") + choice.name + std::to_string(size)),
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

PrizeLaw PrizeLawOf(int size) {
    PrizeLaw prize;
    prize.hitChance = HitLaw(size);
    double commonSquares = 0;
    for (int h = 0; h <= size; ++h) {
        const double chance = prize.hitChance[static_cast<std::size_t>(h)];
        const double factor = game::PrizeTable::Factor(size, h);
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
    const double z = fairness::NormalUpperQuantile(kLevel / 2);
    const double tickets = static_cast<double>(kTickets);
    for (const Choice& choice : kChoices) {
        for (int size = game::PrizeTable::kSmallestGame; size <= game::PrizeTable::kLargestGame;
             ++size) {
            SCOPED_TRACE(std::string(choice.name) + " set of " + std::to_string(size));
            const auto& counts = (tally().*choice.hits)[static_cast<std::size_t>(size)];
            const PrizeLaw prize = PrizeLawOf(size);

            double realised = 0;
            double commonRealised = 0;
            std::ostringstream rare;
            rare << std::fixed;
            for (int h = 0; h <= size; ++h) {
                const auto index = static_cast<std::size_t>(h);
                const std::int32_t factor = game::PrizeTable::Factor(size, h);
                const double paid = factor * static_cast<double>(counts[index]) / tickets;
                realised += paid;
                if (prize.common[index]) {
                    commonRealised += paid;
                } else if (factor > 0) {
                    const fairness::CountRange range =
                        fairness::BinomialAcceptance(kTickets, prize.hitChance[index], kLevel);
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
            Report(Key(std::string("return.") + choice.name + std::to_string(size)), line.str());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seedings, DrawFairness,
                         testing::Values(Reseeding::BeforeEveryTicket, Reseeding::Never),
                         [](const testing::TestParamInfo<Reseeding>& param) {
                             return Name(param.param);
                         });

// Negative controls: slightly broken generators, the same sample sizes, the same checks. They
// show the checks above can fail.

// Turns every `period`-th draw of the highest number into the lowest.
class ShortensTheHighestNumber final : public platform::RandomSource {
  public:
    explicit ShortensTheHighestNumber(int period) : period_(period) { inner_.Seed(kStreamSeed); }
    void Randomize() override { inner_.Randomize(); }
    std::int32_t Random(std::int32_t n) override {
        const std::int32_t value = inner_.Random(n);
        if (value == n - 1 && ++highestSeen_ % period_ == 0) {
            return 0;
        }
        return value;
    }

  private:
    platform::ClockSeededRandom inner_{[] { return 0U; }};
    int period_;
    std::int64_t highestSeen_ = 0;
};

TEST(DrawFairnessControl, NumberCheckRejectsAThreePercentShortfallOfOneNumber) {
    ShortensTheHighestNumber random(33);
    const DrawTally tally = fairness::TallyDraws(random, Reseeding::Never, kTickets);
    const ChiSquare chi = fairness::NumberChiSquare(tally.numbers, kTickets);
    EXPECT_GT(chi.statistic, ReportedCritical("control.numbers", chi));
}

// The seeding fault that replays draws: a generator restarted from the clock's reading alone,
// with a clock that misses one tick in a hundred presses, so one ticket in a hundred repeats the
// one before.
class SeededFromTheReadingAlone final : public platform::RandomSource {
  public:
    void Randomize() override {
        ++press_;
        inner_.Seed(kFirstMillisecond + press_ - press_ / 100);
    }
    std::int32_t Random(std::int32_t n) override { return inner_.Random(n); }

  private:
    platform::ClockSeededRandom inner_{[] { return 0U; }};
    std::uint32_t press_ = 0;
};

TEST(DrawFairnessControl, OverlapCheckRejectsOneTicketInAHundredRepeated) {
    SeededFromTheReadingAlone random;
    const DrawTally tally = fairness::TallyDraws(random, Reseeding::BeforeEveryTicket, kTickets);
    const ChiSquare chi = OverlapChiSquare(tally);
    EXPECT_GT(chi.statistic, ReportedCritical("control.overlap", chi));
}

}  // namespace
