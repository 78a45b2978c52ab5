// The result button: draws twenty numbers onto the board, counts the hits and settles the ticket.

#include <algorithm>

#include "core/str_to_int.h"
#include "game/draw_distinct.h"
#include "game/settle_ticket.h"
#include "game/wrapping_arithmetic.h"
#include "main_window/cell_state.h"
#include "main_window/spoken_messages.h"
#include "main_window/tform1.h"
#include "main_window/window_ticket_desk.h"
#include "platform/accessibility/announcer.h"
#include "platform/widgets/colour_label.h"
#include "platform/widgets/selector.h"

void TForm1::Button2Click() {
    if (state_.PicksLeft > 0) {
        announcer_->announce(SpokenMessages::stillToChoose(state_.PicksLeft));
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
        announcer_->announce(SpokenMessages::alreadyDrawn());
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
    outcomeTold_ = false;
    game::SettleTicket(state_, *desk_);
    Label5->setText(QString::number(state_.Money));
    tellOutcome();
}

// What a player who cannot see the board hears of the settled ticket: what the board and the
// read-outs show once its message boxes are closed. The settlement has already read the stake.
QString TForm1::ticketOutcome() const {
    SpokenMessages::Outcome ticket;
    ticket.hits = state_.Hits;
    ticket.gameSize = state_.GameSize;
    for (int n = 1; n <= game::kHighestNumber; ++n) {
        if (isInState(*cellAt(n), CellState::Guessed)) {
            ticket.hitNumbers.append(n);
        }
    }
    const std::int32_t win =
        game::wrapMul(core::strToInt(ComboBox2->text().toStdString()), state_.PrizeFactor);
    ticket.prize = WindowTicketDesk::inPlayersLanguage(game::kPrizePrefix) +
                   (state_.PrizeFactor > 0 ? QString::number(win) : QString());
    ticket.money = state_.Money;
    ticket.day = state_.DayNo;
    ticket.drawn = QList<int>(state_.Drawn.begin(), state_.Drawn.end());
    std::sort(ticket.drawn.begin(), ticket.drawn.end());
    return SpokenMessages::outcome(ticket);
}

// The outcome comes before any message box, so that a box that ends the game follows it.
void TForm1::tellOutcome() {
    if (outcomeTold_) {
        return;
    }
    outcomeTold_ = true;
    lastOutcome_ = ticketOutcome();
    announcer_->announce(lastOutcome_);
}

void TForm1::repeatOutcome() {
    announcer_->announce(lastOutcome_.isEmpty() ? SpokenMessages::noOutcomeYet() : lastOutcome_);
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
