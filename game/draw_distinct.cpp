#include "game/draw_distinct.h"

#include <stdexcept>

namespace game {

namespace {
std::uint16_t candidate(core::RandomSource& random) {
    return static_cast<std::uint16_t>(random.random(kHighestNumber) + 1);
}
}  // namespace

void DrawDistinct(GameState& state, int k, core::RandomSource& random) {
    if (k < 1 || k > kDrawSize) {
        throw std::out_of_range("DrawDistinct: entry outside the draw");
    }
    auto entry = [&state](int index) -> std::uint16_t& {
        return state.Drawn[static_cast<std::size_t>(index - 1)];
    };
    entry(k) = candidate(random);
    if (k == 1) {
        return;
    }
    bool redo = true;
    while (redo) {
        redo = false;
        for (int j = 1; j < k; ++j) {
            if (entry(j) == entry(k)) {
                entry(k) = candidate(random);
                redo = true;
            }
        }
    }
}

}  // namespace game
