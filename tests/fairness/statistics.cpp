#include "tests/fairness/statistics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace fairness {

double normalUpperQuantile(double upperTail) {
    if (!(upperTail > 0 && upperTail < 0.5)) {
        throw std::invalid_argument("NormalUpperQuantile needs a tail in (0, 0.5)");
    }
    // The tail 0.5 erfc(z / sqrt 2) falls strictly with z; bisection is slow but plainly right.
    double low = 0;
    double high = 40;
    for (int step = 0; step < 200; ++step) {
        const double middle = (low + high) / 2;
        if (0.5 * std::erfc(middle / std::sqrt(2.0)) > upperTail) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return (low + high) / 2;
}

double chiSquareUpperTail(int degreesOfFreedom, double x) {
    if (degreesOfFreedom < 1 || x < 0) {
        throw std::invalid_argument("ChiSquareUpperTail needs df >= 1 and x >= 0");
    }
    const double a = degreesOfFreedom / 2.0;
    const double t = x / 2;
    if (t == 0) {
        return 1;
    }
    const double scale = std::exp(-t + a * std::log(t) - std::lgamma(a));
    if (t < a + 1) {
        // The lower series P(a, t) = scale * sum t^n / (a (a + 1) ... (a + n)).
        double term = 1 / a;
        double sum = term;
        for (int n = 1; n < 100000 && term > sum * 1e-17; ++n) {
            term *= t / (a + n);
            sum += term;
        }
        return 1 - scale * sum;
    }
    // Q(a, t) as a continued fraction, evaluated by the modified Lentz method.
    constexpr double kTiny = 1e-300;
    double b = t + 1 - a;
    double c = 1 / kTiny;
    double d = 1 / b;
    double fraction = d;
    for (int i = 1; i < 100000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        d = std::abs(d) < kTiny ? kTiny : d;
        c = b + an / c;
        c = std::abs(c) < kTiny ? kTiny : c;
        d = 1 / d;
        const double step = d * c;
        fraction *= step;
        if (std::abs(step - 1) < 1e-16) {
            break;
        }
    }
    return scale * fraction;
}

double chiSquareCritical(int degreesOfFreedom, double upperTail) {
    if (!(upperTail > 0 && upperTail < 1)) {
        throw std::invalid_argument("ChiSquareCritical needs a tail in (0, 1)");
    }
    double low = 0;
    double high = 10.0 * degreesOfFreedom + 1000;
    for (int step = 0; step < 200; ++step) {
        const double middle = (low + high) / 2;
        if (chiSquareUpperTail(degreesOfFreedom, middle) > upperTail) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return (low + high) / 2;
}

ChiSquare pooledChiSquare(const std::vector<std::int64_t>& counts,
                          const std::vector<double>& probabilities) {
    if (counts.size() != probabilities.size()) {
        throw std::invalid_argument("PooledChiSquare needs one probability per count");
    }
    double total = 0;
    for (std::int64_t count : counts) {
        total += static_cast<double>(count);
    }
    struct Bin {
        double observed = 0;
        double expected = 0;
    };
    std::vector<Bin> bins;
    Bin open;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        open.observed += static_cast<double>(counts[i]);
        open.expected += probabilities[i] * total;
        if (open.expected >= 5) {
            bins.push_back(open);
            open = Bin{};
        }
    }
    if (open.expected > 0 || open.observed > 0) {
        if (bins.empty()) {
            bins.push_back(open);
        } else {
            bins.back().observed += open.observed;
            bins.back().expected += open.expected;
        }
    }
    ChiSquare result;
    for (const Bin& bin : bins) {
        if (bin.expected <= 0) {
            throw std::invalid_argument("PooledChiSquare got counts in a bin that cannot happen");
        }
        const double deviation = bin.observed - bin.expected;
        result.statistic += deviation * deviation / bin.expected;
    }
    result.degreesOfFreedom = static_cast<int>(bins.size()) - 1;
    return result;
}

CountRange binomialAcceptance(std::int64_t trials, double probability, double twoSidedTail) {
    if (!(probability > 0 && probability < 1)) {
        throw std::invalid_argument("BinomialAcceptance needs a probability in (0, 1)");
    }
    const double n = static_cast<double>(trials);
    const double mean = n * probability;
    const double spread = std::sqrt(mean * (1 - probability));
    // Beyond twelve standard deviations (and twenty counts) the tails weigh less than 1e-30.
    const auto first =
        static_cast<std::int64_t>(std::max(0.0, std::floor(mean - 12 * spread - 20)));
    const auto last = static_cast<std::int64_t>(std::min(n, std::ceil(mean + 12 * spread + 20)));
    auto pmf = [&](std::int64_t x) {
        const double k = static_cast<double>(x);
        return std::exp(std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1) +
                        k * std::log(probability) + (n - k) * std::log1p(-probability));
    };
    CountRange range{first, last};
    double below = 0;
    for (std::int64_t x = first; x <= last; ++x) {
        below += pmf(x);
        if (below > twoSidedTail / 2) {
            range.lowest = x;
            break;
        }
    }
    double above = 0;
    for (std::int64_t x = last; x >= first; --x) {
        above += pmf(x);
        if (above > twoSidedTail / 2) {
            range.highest = x;
            break;
        }
    }
    return range;
}

}  // namespace fairness
