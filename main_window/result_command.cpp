// The result button: draws twenty numbers onto the board, counts the hits and settles the ticket.

#include "game/draw_distinct.h"
#include "game/settle_ticket.h"
#include "game/wrapping_arithmetic.h"
#include "main_window/cell_state.h"
#include "main_window/tform1.h"
#include "main_window/window_ticket_desk.h"
#include "platform/accessibility/announcer.h"
#include "platform/widgets/colour_label.h"
#include "platform/widgets/selector.h"

void TForm1::Button2Click() {
    if (state_.PicksLeft > 0) {
        return;
    }
    state_.Hits = 0;
    // The draw counter's arithmetic is the game's own: a count of N above 1 gives N - 1 draws.
    if (state_.DrawsLeft > 1) {
        state_.DrawsLeft -= 1;
        for (platform::Selector* selector : {ComboBox1, ComboBox2, ComboBox3}) {
            selector->setEnabled(false);
        }
    }
    if (state_.DrawsLeft == 0) {
        return;
    }
    if (state_.DrawsLeft == 1) {
        state_.DrawsLeft = 0;
    }
    random_.randomize();
    for (int k = 1; k <= game::kDrawSize; ++k) {
        std::array<bool, game::kHighestNumber> guessedNow{};
        game::DrawDistinct(state_, k, random_);
        colourDrawnNumber(k, guessedNow);
    }
    game::SettleTicket(state_, *desk_);
    Label5->setText(QString::number(state_.Money));
    announcer_->announce(ticketOutcome());
}

// What a player who cannot see the board hears once the ticket is settled: the hits, the prize
// read-out as it reads, and the purse.
QString TForm1::ticketOutcome() const {
    return QStringLiteral("Угадано %1 из %2. %3. Ваши деньги %4.")
        .arg(state_.Hits)
        .arg(state_.GameSize)
        .arg(Label3->text(), Label5->text());
}

// The cell of the drawn number turns Guessed when the player chose it, Missed otherwise; the
// board's colours are the only record of the choice.
void TForm1::colourDrawnNumber(int k, std::array<bool, game::kHighestNumber>& guessedNow) {
    const int drawn = state_.Drawn[static_cast<std::size_t>(k - 1)];
    for (int n = 1; n <= game::kHighestNumber; ++n) {
        platform::ColourLabel& cell = *cellAt(n);
        bool& guessed = guessedNow[static_cast<std::size_t>(n - 1)];
        if (isInState(cell, CellState::Chosen) && CellNumber(cell) == drawn) {
            setState(cell, CellState::Guessed);
            guessed = true;
            state_.Hits = game::wrapAdd(state_.Hits, 1);
        }
        if (drawn == n && !guessed) {
            setState(cell, CellState::Missed);
        }
    }
}
