#include "maths/counting.h"

#include <numeric>
#include <stdexcept>

namespace maths {

long double Fraction::value() const {
    return static_cast<long double>(numerator) / static_cast<long double>(total);
}

std::uint64_t checkedAdd(std::uint64_t a, std::uint64_t b) {
    std::uint64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        throw std::overflow_error("a count does not fit in 64 bits");
    }
    return sum;
}

std::uint64_t checkedMultiply(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        throw std::overflow_error("a count does not fit in 64 bits");
    }
    return product;
}

std::uint64_t binomial(int n, int k) {
    if (k < 0 || n < 0 || k > n) {
        return 0;
    }
    if (k > n - k) {
        k = n - k;
    }
    // Step i turns C(n - k + i - 1, i - 1) into C(n - k + i, i) = that * (n - k + i) / i. Taking
    // out of the running value what it shares with i first leaves a divisor that divides
    // n - k + i, so nothing larger than the new value is ever formed: C(80, 20) fits although
    // C(79, 19) * 80 does not.
    std::uint64_t ways = 1;
    for (int i = 1; i <= k; ++i) {
        const auto step = static_cast<std::uint64_t>(i);
        const std::uint64_t shared = std::gcd(ways, step);
        ways =
            checkedMultiply(ways / shared, static_cast<std::uint64_t>(n - k + i) / (step / shared));
    }
    return ways;
}

}  // namespace maths
