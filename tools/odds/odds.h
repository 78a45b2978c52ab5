#pragma once

#include <cstdint>

#include "maths/counting.h"

namespace odds {

using maths::Fraction;

// What a ticket of one game size can expect, from game::PrizeTable's factors.
struct GameOdds {
    int gameSize = 0;
    // A draw that pays anything at all, no hits included where the table pays for them.
    Fraction anyPrize;
    // The mean winnings of one unit of stake.
    Fraction expectedReturn;
    std::int32_t topFactor = 0;
    Fraction topPrize;
};

GameOdds oddsOf(int gameSize);

}  // namespace odds
