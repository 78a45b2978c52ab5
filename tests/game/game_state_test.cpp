#include "game/game_state.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

TEST(GameState, FieldsHaveTheirWidthsAndStartAsZero) {
    static_assert(std::is_same_v<decltype(game::GameState::Money), std::int32_t>);
    static_assert(std::is_same_v<decltype(game::GameState::Drawn)::value_type, std::uint16_t>);
    static_assert(std::tuple_size_v<decltype(game::GameState::Drawn)> == 20);
    const game::GameState state;
    EXPECT_EQ(state.Hits, 0);
    EXPECT_EQ(state.PrizeFactor, 0);
    for (auto entry : state.Drawn) {
        EXPECT_EQ(entry, 0);
    }
}

}  // namespace
