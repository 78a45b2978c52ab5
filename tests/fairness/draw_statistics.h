#pragma once

#include <array>
#include <cstdint>

#include "game/game_state.h"
#include "tests/fairness/statistics.h"

namespace fairness {

// How often each number 1 ... kHighestNumber was drawn (index 0 unused) over so many draws.
using NumberCounts = std::array<std::int64_t, game::kHighestNumber + 1>;
// How often each unordered pair {a, b}, a < b, was drawn together: entry [a][b].
using PairCounts =
    std::array<std::array<std::int64_t, game::kHighestNumber + 1>, game::kHighestNumber + 1>;

// A draw holds kDrawSize distinct numbers, so one number's appearances are not independent of
// another's and Pearson's sum is no chi-square. These statistics divide each independent direction
// of the deviations by its own exact variance under a uniformly random draw of kDrawSize out of
// kHighestNumber; each is then chi-square distributed for many draws.

// Numbers: the 79 directions orthogonal to the fixed total all have variance
// p (1 - p) n / (n - 1) per draw, p = kDrawSize / n: 79 degrees of freedom.
ChiSquare numberChiSquare(const NumberCounts& counts, std::int64_t draws);

// Pairs: the 3160 pair counts split into the fixed total, a 79-dimensional part that only
// reflects single numbers' counts (on the same draws it equals numberChiSquare) and the
// 3080-dimensional rest that is pure pairing, each direction with one variance per draw.
struct PairChiSquareParts {
    double numberPart = 0;   // 79 degrees of freedom
    double pairingPart = 0;  // 3080 degrees of freedom
    ChiSquare total;         // their sum, 3159 degrees of freedom
};
PairChiSquareParts pairChiSquare(const PairCounts& counts, std::int64_t draws);

}  // namespace fairness
