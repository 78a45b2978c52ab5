#include "tools/odds/odds.h"

#include <vector>

#include "game/game_state.h"
#include "game/prize_table.h"
#include "maths/hypergeometric.h"

namespace odds {

GameOdds OddsOf(int gameSize) {
    const std::vector<Fraction> hitChance =
        maths::HypergeometricLaw(game::kHighestNumber, game::kDrawSize, gameSize);
    GameOdds odds;
    odds.gameSize = gameSize;
    const std::uint64_t total = hitChance.front().total;
    odds.anyPrize.total = total;
    odds.expectedReturn.total = total;
    odds.topPrize.total = total;
    for (int hits = 0; hits <= gameSize; ++hits) {
        const std::int32_t factor = game::PrizeTable::Factor(gameSize, hits);
        if (factor <= 0) {
            continue;
        }
        const Fraction& chance = hitChance[static_cast<std::size_t>(hits)];
        odds.anyPrize.numerator = maths::CheckedAdd(odds.anyPrize.numerator, chance.numerator);
        odds.expectedReturn.numerator = maths::CheckedAdd(
            odds.expectedReturn.numerator,
            maths::CheckedMultiply(static_cast<std::uint64_t>(factor), chance.numerator));
        if (factor > odds.topFactor) {
            odds.topFactor = factor;
            odds.topPrize = chance;
        }
    }
    return odds;
}

}  // namespace odds
