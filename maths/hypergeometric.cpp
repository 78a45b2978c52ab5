#include "maths/hypergeometric.h"

namespace maths {

std::vector<Fraction> HypergeometricLaw(int highest, int drawn, int chosen) {
    const std::uint64_t total = Binomial(highest, chosen);
    std::vector<Fraction> law;
    for (int h = 0; h <= chosen; ++h) {
        law.push_back(
            {CheckedMultiply(Binomial(drawn, h), Binomial(highest - drawn, chosen - h)), total});
    }
    return law;
}

}  // namespace maths
