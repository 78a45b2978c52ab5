#include "game/game_state.h"

namespace game {

GameState& TheGame() {
    static GameState state;
    return state;
}

}  // namespace game
