#pragma once

#include <cstdint>

namespace odds {

// A chance as an exact fraction: so many of the equally likely draws out of all of them. The
// numerator may pass the total when it weighs draws by prize factors.
struct Fraction {
    std::uint64_t numerator = 0;
    std::uint64_t total = 1;

    long double Value() const;
};

// The number of ways to choose k of n; exact, and std::overflow_error where 64 bits do not hold it.
std::uint64_t Binomial(int n, int k);

// The chance that a ticket of gameSize numbers finds exactly `hits` of them among the 20 numbers
// drawn from 80: C(20, hits) C(60, gameSize - hits) / C(80, gameSize).
Fraction HitChance(int gameSize, int hits);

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

GameOdds OddsOf(int gameSize);

}  // namespace odds
