#include "game/settle_ticket.h"

#include <string>

#include "core/str_to_int.h"
#include "game/prize_table.h"
#include "game/wrapping_arithmetic.h"

namespace game {

void SettleTicket(GameState& state, TicketDesk& desk) {
    state.PrizeFactor = PrizeTable::Factor(state.GameSize, state.Hits);
    const std::int32_t stake = core::StrToInt(desk.StakeText());
    const std::int32_t win = WrapMul(stake, state.PrizeFactor);
    state.DayNo = WrapAdd(state.DayNo, 1);
    desk.SetPrizeText(kPrizePrefix);
    state.Money = WrapAdd(state.Money, win);
    desk.SetDayText(kDayPrefix + std::to_string(state.DayNo));
    state.Money = WrapSub(state.Money, core::StrToInt(desk.StakeText()));

    if (state.PrizeFactor > 0) {
        desk.Pause(kWinPauseMs);
        desk.Alert(kWinSound);
        desk.ShowMessage(kWinMessage);
        desk.SetPrizeText(kPrizePrefix + std::to_string(win));
    }
    if (state.Money > kGoal) {
        desk.ShowMessage(kGoalMessage);
    }
    if (state.Money < 1) {
        desk.ShowMessage(kBankruptMessage);
        desk.Terminate();
    }
}

}  // namespace game
