#pragma once

#include <vector>

#include "maths/counting.h"

namespace maths {

// Entry h, for h = 0 ... chosen: the chance that a set of `chosen` numbers shares exactly h of
// them with `drawn` distinct numbers drawn fairly from 1 ... highest,
// C(drawn, h) C(highest - drawn, chosen - h) / C(highest, chosen), every entry over that total.
std::vector<Fraction> hypergeometricLaw(int highest, int drawn, int chosen);

}  // namespace maths
