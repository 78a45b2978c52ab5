#pragma once

#include <cstdint>
#include <vector>

namespace fairness {

// The z with P(Z > z) = upperTail for a standard normal Z.
double normalUpperQuantile(double upperTail);

// P(X > x) for a chi-square variable X with so many degrees of freedom: the regularised upper
// incomplete gamma function Q(df / 2, x / 2), to about twelve digits.
double chiSquareUpperTail(int degreesOfFreedom, double x);

// The x with chiSquareUpperTail(degreesOfFreedom, x) = upperTail. Computed rather than taken
// from a normal approximation, which at tails of 1e-6 is off by 10 % for few degrees of freedom.
double chiSquareCritical(int degreesOfFreedom, double upperTail);

struct ChiSquare {
    double statistic = 0;
    int degreesOfFreedom = 0;
};

// Pearson's statistic of counts against the probabilities of their bins. Bins are merged from
// the first on until each merged bin expects at least five counts, the last short one joining its
// neighbour, so the chi-square law it is compared with holds.
ChiSquare pooledChiSquare(const std::vector<std::int64_t>& counts,
                          const std::vector<double>& probabilities);

struct CountRange {
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
};

// The counts x of a Binomial(trials, probability) variable with P(X <= x) and P(X >= x) both
// above twoSidedTail / 2: a count outside is a rejection at that level.
CountRange binomialAcceptance(std::int64_t trials, double probability, double twoSidedTail);

}  // namespace fairness
