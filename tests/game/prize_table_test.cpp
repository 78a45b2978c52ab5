#include "game/prize_table.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using game::PrizeTable;

// The prize table as printed in the rules: (game size, hits) -> factor; every other pair pays 0.
const std::map<std::pair<int, int>, int> kListed = {
    {{2, 2}, 8},   {{3, 2}, 2},   {{3, 3}, 17},   {{4, 2}, 1},     {{4, 3}, 4},        {{4, 4}, 40},
    {{5, 3}, 2},   {{5, 4}, 15},  {{5, 5}, 240},  {{6, 3}, 1},     {{6, 4}, 5},        {{6, 5}, 55},
    {{6, 6}, 500}, {{7, 4}, 4},   {{7, 5}, 20},   {{7, 6}, 100},   {{7, 7}, 2000},     {{8, 4}, 2},
    {{8, 5}, 10},  {{8, 6}, 30},  {{8, 7}, 300},  {{8, 8}, 10000}, {{9, 0}, 2},        {{9, 5}, 4},
    {{9, 6}, 15},  {{9, 7}, 100}, {{9, 8}, 2500}, {{9, 9}, 25000}, {{10, 0}, 2},       {{10, 5}, 2},
    {{10, 6}, 10}, {{10, 7}, 55}, {{10, 8}, 500}, {{10, 9}, 5000}, {{10, 10}, 100000},
};

TEST(PrizeTable, PaysExactlyTheListedPairs) {
    for (int size = -3; size <= 12; ++size) {
        for (int hits = -2; hits <= 22; ++hits) {
            const auto listed = kListed.find({size, hits});
            const int expected = listed == kListed.end() ? 0 : listed->second;
            EXPECT_EQ(PrizeTable::factor(size, hits), expected)
                << "size " << size << ", hits " << hits;
        }
    }
}

TEST(PrizeTable, ExtremeArgumentsPayNothing) {
    EXPECT_EQ(PrizeTable::factor(INT32_MIN, 0), 0);
    EXPECT_EQ(PrizeTable::factor(INT32_MAX, 10), 0);
    EXPECT_EQ(PrizeTable::factor(10, INT32_MAX), 0);
    EXPECT_EQ(PrizeTable::factor(10, INT32_MIN), 0);
}

}  // namespace
