#include "tools/odds/odds.h"

#include <stdexcept>

#include "game/game_state.h"
#include "game/prize_table.h"

namespace odds {

namespace {

std::uint64_t CheckedMultiply(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        throw std::overflow_error("a count of draws does not fit in 64 bits");
    }
    return product;
}

std::uint64_t CheckedAdd(std::uint64_t a, std::uint64_t b) {
    std::uint64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        throw std::overflow_error("a count of draws does not fit in 64 bits");
    }
    return sum;
}

}  // namespace

long double Fraction::Value() const {
    return static_cast<long double>(numerator) / static_cast<long double>(total);
}

std::uint64_t Binomial(int n, int k) {
    if (k < 0 || n < 0 || k > n) {
        return 0;
    }
    if (k > n - k) {
        k = n - k;
    }
    // After step i the running value is C(n - k + i, i), a whole number, so each division is exact.
    std::uint64_t ways = 1;
    for (int i = 1; i <= k; ++i) {
        ways = CheckedMultiply(ways, static_cast<std::uint64_t>(n - k + i)) /
               static_cast<std::uint64_t>(i);
    }
    return ways;
}

Fraction HitChance(int gameSize, int hits) {
    constexpr int kMissed = game::kHighestNumber - game::kDrawSize;
    return {CheckedMultiply(Binomial(game::kDrawSize, hits), Binomial(kMissed, gameSize - hits)),
            Binomial(game::kHighestNumber, gameSize)};
}

GameOdds OddsOf(int gameSize) {
    GameOdds odds;
    odds.gameSize = gameSize;
    const std::uint64_t total = Binomial(game::kHighestNumber, gameSize);
    odds.anyPrize.total = total;
    odds.expectedReturn.total = total;
    odds.topPrize.total = total;
    for (int hits = 0; hits <= gameSize; ++hits) {
        const std::int32_t factor = game::PrizeTable::Factor(gameSize, hits);
        if (factor <= 0) {
            continue;
        }
        const Fraction chance = HitChance(gameSize, hits);
        odds.anyPrize.numerator = CheckedAdd(odds.anyPrize.numerator, chance.numerator);
        odds.expectedReturn.numerator =
            CheckedAdd(odds.expectedReturn.numerator,
                       CheckedMultiply(static_cast<std::uint64_t>(factor), chance.numerator));
        if (factor > odds.topFactor) {
            odds.topFactor = factor;
            odds.topPrize = chance;
        }
    }
    return odds;
}

}  // namespace odds
