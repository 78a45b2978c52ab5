#pragma once

#include <cstdint>

namespace game {

// The prize factor of a ticket: what one unit of stake wins for so many hits.
class PrizeTable {
  public:
    static constexpr std::int32_t kSmallestGame = 2;
    static constexpr std::int32_t kLargestGame = 10;

    // Zero for every pair the table does not list, any game size outside 2 ... 10 included.
    static std::int32_t factor(std::int32_t gameSize, std::int32_t hits);
};

}  // namespace game
