#include "tests/fairness/draw_statistics.h"

#include <cstddef>

namespace fairness {

namespace {
constexpr double kHighest = game::kHighestNumber;
constexpr double kDrawn = game::kDrawSize;
constexpr auto kLast = static_cast<std::size_t>(game::kHighestNumber);

// The chance that a draw contains `count` given numbers.
constexpr double chanceOfAll(int count) {
    double chance = 1;
    for (int i = 0; i < count; ++i) {
        chance *= (kDrawn - i) / (kHighest - i);
    }
    return chance;
}
}  // namespace

ChiSquare numberChiSquare(const NumberCounts& counts, std::int64_t draws) {
    const double n = static_cast<double>(draws);
    const double p = chanceOfAll(1);
    const double variance = p * (1 - p) * kHighest / (kHighest - 1);
    double sum = 0;
    for (std::size_t a = 1; a <= kLast; ++a) {
        const double deviation = static_cast<double>(counts[a]) - n * p;
        sum += deviation * deviation;
    }
    return {sum / (n * variance), game::kHighestNumber - 1};
}

PairChiSquareParts pairChiSquare(const PairCounts& counts, std::int64_t draws) {
    const double n = static_cast<double>(draws);
    const double q = chanceOfAll(2);
    // Covariances per draw of two pair indicators sharing two, one or no numbers.
    const double same = q * (1 - q);
    const double oneShared = chanceOfAll(3) - q * q;
    const double disjoint = chanceOfAll(4) - q * q;
    // The pairs' covariance matrix lives in the algebra of the triangular graph, whose
    // eigenvalues on the single-number and the pure-pairing subspaces are n - 4, -(n - 3) for
    // "one shared" and -2, 1 for "disjoint".
    const double numberVariance = same + (kHighest - 4) * oneShared - (kHighest - 3) * disjoint;
    const double pairingVariance = same - 2 * oneShared + disjoint;

    // Projecting the deviations onto the single-number subspace leaves, with r(a) the sum of the
    // deviations of the pairs holding a, a squared length of sum r(a)^2 / (n - 2).
    double squaredLength = 0;
    double rowSumsSquared = 0;
    for (std::size_t a = 1; a <= kLast; ++a) {
        double rowSum = 0;
        for (std::size_t b = 1; b <= kLast; ++b) {
            if (a == b) {
                continue;
            }
            const std::int64_t count = a < b ? counts[a][b] : counts[b][a];
            const double deviation = static_cast<double>(count) - n * q;
            rowSum += deviation;
            if (a < b) {
                squaredLength += deviation * deviation;
            }
        }
        rowSumsSquared += rowSum * rowSum;
    }
    const double numberLength = rowSumsSquared / (kHighest - 2);

    PairChiSquareParts parts;
    parts.numberPart = numberLength / (n * numberVariance);
    parts.pairingPart = (squaredLength - numberLength) / (n * pairingVariance);
    parts.total = {parts.numberPart + parts.pairingPart,
                   game::kHighestNumber * (game::kHighestNumber - 1) / 2 - 1};
    return parts;
}

}  // namespace fairness
