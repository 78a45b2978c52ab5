#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "game/ticket_desk.h"

namespace game {

inline constexpr char kPrizePrefix[] = "выгрыш=";
inline constexpr char kDayPrefix[] = "день-";
inline constexpr char kWinMessage[] = "Невероятно но вы выграли !!!";
inline constexpr char kGoalMessage[] = "100.000 Очень хорошо вы победитель. Поздравляю.";
inline constexpr char kBankruptMessage[] = "вы банкрот";

inline constexpr std::int32_t kGoal = 100000;
inline constexpr int kWinPauseMs = 26;
inline constexpr unsigned kWinSound = 220;

// Closes a drawn ticket: looks up the prize, pays it, charges the stake, counts the day, writes the
// read-outs and tells the player. A stake text that is not a whole number throws
// core::ConvertError before anything but PrizeFactor has changed.
void SettleTicket(GameState& state, TicketDesk& desk);

}  // namespace game
