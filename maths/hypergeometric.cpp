#include "maths/hypergeometric.h"

namespace maths {

std::vector<Fraction> hypergeometricLaw(int highest, int drawn, int chosen) {
    const std::uint64_t total = binomial(highest, chosen);
    std::vector<Fraction> law;
    for (int h = 0; h <= chosen; ++h) {
        law.push_back(
            {checkedMultiply(binomial(drawn, h), binomial(highest - drawn, chosen - h)), total});
    }
    return law;
}

}  // namespace maths
