#include "game/prize_table.h"

#include <array>
#include <cstddef>

namespace game {

namespace {
// Row g - 2 holds the factors of game size g for 0 ... 10 hits.
constexpr std::array<std::array<std::int32_t, 11>, 9> kFactors{{
    {0, 0, 8},
    {0, 0, 2, 17},
    {0, 0, 1, 4, 40},
    {0, 0, 0, 2, 15, 240},
    {0, 0, 0, 1, 5, 55, 500},
    {0, 0, 0, 0, 4, 20, 100, 2000},
    {0, 0, 0, 0, 2, 10, 30, 300, 10000},
    {2, 0, 0, 0, 0, 4, 15, 100, 2500, 25000},
    {2, 0, 0, 0, 0, 2, 10, 55, 500, 5000, 100000},
}};
}  // namespace

std::int32_t PrizeTable::factor(std::int32_t gameSize, std::int32_t hits) {
    if (gameSize < kSmallestGame || gameSize > kLargestGame || hits < 0 || hits > gameSize) {
        return 0;
    }
    return kFactors[static_cast<std::size_t>(gameSize - kSmallestGame)]
                   [static_cast<std::size_t>(hits)];
}

}  // namespace game
