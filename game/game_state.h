#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

// How many numbers one draw places in Drawn.
inline constexpr int kDrawSize = 20;
// The board holds the numbers 1 ... kHighestNumber.
inline constexpr int kHighestNumber = 80;

// The record of the running game; start-up keeps one for the whole process and hands it to the
// main window. The main window's creation handler sets the start-up values of the first five
// fields from its selectors; the rest start as zero.
struct GameState {
    std::int32_t Money = 0;
    std::int32_t DayNo = 0;
    std::int32_t GameSize = 0;
    std::int32_t PicksLeft = 0;
    std::int32_t DrawsLeft = 0;
    std::int32_t Hits = 0;
    std::int32_t PrizeFactor = 0;
    // Entry k of the draw (1-based) is Drawn[k - 1].
    std::array<std::uint16_t, kDrawSize> Drawn{};
};

}  // namespace game
