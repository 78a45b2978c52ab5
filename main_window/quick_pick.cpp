// The quick-pick button: on a fresh ticket, the computer chooses all of the ticket's numbers.
#include <algorithm>

#include "game/draw_distinct.h"
#include "main_window/cell_state.h"
#include "main_window/tform1.h"

void TForm1::Button4Click() {
    if (state_.PicksLeft < state_.GameSize) {
        return;
    }
    state_.PicksLeft = 0;
    // The picks are drawn into the twenty places of Drawn, so a typed size above twenty gets
    // twenty numbers.
    const int picks = std::min<std::int32_t>(state_.GameSize, game::kDrawSize);
    for (int i = 1; i <= picks; ++i) {
        random_.randomize();
        game::DrawDistinct(state_, i, random_);
        setState(*cellAt(state_.Drawn[static_cast<std::size_t>(i - 1)]), CellState::Chosen);
    }
}
