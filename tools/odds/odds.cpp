#include "tools/odds/odds.h"

#include <vector>

#include "game/game_state.h"
#include "game/prize_table.h"
#include "maths/hypergeometric.h"

namespace odds {

GameOdds oddsOf(int gameSize) {
    const std::vector<Fraction> hitChance =
        maths::hypergeometricLaw(game::kHighestNumber, game::kDrawSize, gameSize);
    GameOdds odds;
    odds.gameSize = gameSize;
    const std::uint64_t total = hitChance.front().total;
    odds.anyPrize.total = total;
    odds.expectedReturn.total = total;
    odds.topPrize.total = total;
    for (int hits = 0; hits <= gameSize; ++hits) {
        const std::int32_t factor = game::PrizeTable::factor(gameSize, hits);
        if (factor <= 0) {
            continue;
        }
        const Fraction& chance = hitChance[static_cast<std::size_t>(hits)];
        odds.anyPrize.numerator = maths::checkedAdd(odds.anyPrize.numerator, chance.numerator);
        odds.expectedReturn.numerator = maths::checkedAdd(
            odds.expectedReturn.numerator,
            maths::checkedMultiply(static_cast<std::uint64_t>(factor), chance.numerator));
        if (factor > odds.topFactor) {
            odds.topFactor = factor;
            odds.topPrize = chance;
        }
    }
    return odds;
}

}  // namespace odds
