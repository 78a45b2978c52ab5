#pragma once

#include "core/random.h"
#include "game/game_state.h"

namespace game {

// Puts into entry k (1 ... kDrawSize) of state.Drawn a number from 1 to kHighestNumber that differs
// from entries 1 ... k - 1. Earlier entries are only read, later ones are not touched. A candidate
// equal to an earlier entry is replaced on the spot and the walk goes on against the new value; any
// replacement makes the whole list be walked once more.
void DrawDistinct(GameState& state, int k, core::RandomSource& random);

}  // namespace game
