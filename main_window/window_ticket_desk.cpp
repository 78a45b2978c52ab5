#include "main_window/window_ticket_desk.h"

#include <QCoreApplication>

#include <cstring>
#include <string_view>
#include <utility>

#include "game/settle_ticket.h"
#include "platform/desktop/message_boxes.h"
#include "platform/desktop/pause_and_alert.h"
#include "platform/widgets/colour_label.h"
#include "platform/widgets/selector.h"

namespace {

// The settlement's texts as lupdate finds them; the rules hold the same Russian, and the checks
// below keep the two from parting.
constexpr const char* kSettlementTexts[] = {
    QT_TRANSLATE_NOOP("SettleTicket", "выгрыш="),
    QT_TRANSLATE_NOOP("SettleTicket", "день-"),
    QT_TRANSLATE_NOOP("SettleTicket", "Невероятно но вы выграли !!!"),
    QT_TRANSLATE_NOOP("SettleTicket", "100.000 Очень хорошо вы победитель. Поздравляю."),
    QT_TRANSLATE_NOOP("SettleTicket", "вы банкрот"),
};
static_assert(std::string_view(kSettlementTexts[0]) == game::kPrizePrefix);
static_assert(std::string_view(kSettlementTexts[1]) == game::kDayPrefix);
static_assert(std::string_view(kSettlementTexts[2]) == game::kWinMessage);
static_assert(std::string_view(kSettlementTexts[3]) == game::kGoalMessage);
static_assert(std::string_view(kSettlementTexts[4]) == game::kBankruptMessage);

QString translated(const char* text) {
    return QCoreApplication::translate("SettleTicket", text);
}

}  // namespace

QString WindowTicketDesk::inPlayersLanguage(const std::string& text) {
    for (const char* prefix : {game::kPrizePrefix, game::kDayPrefix}) {
        if (text.starts_with(prefix)) {
            return translated(prefix) + QString::fromStdString(text.substr(std::strlen(prefix)));
        }
    }
    return translated(text.c_str());
}

WindowTicketDesk::WindowTicketDesk(const platform::Selector& stake, platform::ColourLabel& prize,
                                   platform::ColourLabel& day, std::function<void()> terminate,
                                   std::function<void(int milliseconds)> pause,
                                   std::function<void()> beforeMessage)
    : stake_(stake),
      prize_(prize),
      day_(day),
      terminate_(std::move(terminate)),
      pause_(std::move(pause)),
      beforeMessage_(std::move(beforeMessage)) {}

std::string WindowTicketDesk::stakeText() const {
    return stake_.text().toStdString();
}

void WindowTicketDesk::setPrizeText(const std::string& text) {
    prize_.setText(inPlayersLanguage(text));
}

void WindowTicketDesk::setDayText(const std::string& text) {
    day_.setText(inPlayersLanguage(text));
}

void WindowTicketDesk::pause(int milliseconds) {
    pause_(milliseconds);
}

void WindowTicketDesk::alert(unsigned sound) {
    platform::alert(sound);
}

void WindowTicketDesk::showMessage(const std::string& text) {
    beforeMessage_();
    platform::showMessage(inPlayersLanguage(text));
}

void WindowTicketDesk::terminate() {
    terminate_();
}
