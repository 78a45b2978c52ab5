#pragma once

#include <cstdint>

namespace maths {

// A chance as an exact fraction: so many of the equally likely cases out of all of them. The
// numerator may pass the total when it weighs cases by prize factors.
struct Fraction {
    std::uint64_t numerator = 0;
    std::uint64_t total = 1;

    long double value() const;
};

// Sums and products of counts, or std::overflow_error where 64 bits do not hold them.
std::uint64_t checkedAdd(std::uint64_t a, std::uint64_t b);
std::uint64_t checkedMultiply(std::uint64_t a, std::uint64_t b);

// The number of ways to choose k of n, 0 when k is not in 0 ... n; exact, and
// std::overflow_error only where 64 bits do not hold the result itself.
std::uint64_t binomial(int n, int k);

}  // namespace maths
