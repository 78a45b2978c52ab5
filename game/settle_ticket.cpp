#include "game/settle_ticket.h"

#include <string>

#include "core/str_to_int.h"
#include "game/prize_table.h"
#include "game/wrapping_arithmetic.h"

namespace game {

void SettleTicket(GameState& state, TicketDesk& desk) {
    state.PrizeFactor = PrizeTable::factor(state.GameSize, state.Hits);
    const std::int32_t stake = core::strToInt(desk.stakeText());
    const std::int32_t win = wrapMul(stake, state.PrizeFactor);
    state.DayNo = wrapAdd(state.DayNo, 1);
    desk.setPrizeText(kPrizePrefix);
    state.Money = wrapAdd(state.Money, win);
    desk.setDayText(kDayPrefix + std::to_string(state.DayNo));
    state.Money = wrapSub(state.Money, core::strToInt(desk.stakeText()));

    if (state.PrizeFactor > 0) {
        desk.pause(kWinPauseMs);
        desk.alert(kWinSound);
        desk.showMessage(kWinMessage);
        desk.setPrizeText(kPrizePrefix + std::to_string(win));
    }
    if (state.Money > kGoal) {
        desk.showMessage(kGoalMessage);
    }
    if (state.Money < 1) {
        desk.showMessage(kBankruptMessage);
        desk.terminate();
    }
}

}  // namespace game
