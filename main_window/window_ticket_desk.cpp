#include "main_window/window_ticket_desk.h"

#include <utility>

#include "platform/colour_label.h"
#include "platform/message_box.h"
#include "platform/pause_and_alert.h"
#include "platform/selector.h"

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

std::string WindowTicketDesk::StakeText() const {
    return stake_.text().toStdString();
}

void WindowTicketDesk::SetPrizeText(const std::string& text) {
    prize_.setText(QString::fromStdString(text));
}

void WindowTicketDesk::SetDayText(const std::string& text) {
    day_.setText(QString::fromStdString(text));
}

void WindowTicketDesk::Pause(int milliseconds) {
    pause_(milliseconds);
}

void WindowTicketDesk::Alert(unsigned sound) {
    platform::Alert(sound);
}

void WindowTicketDesk::ShowMessage(const std::string& text) {
    beforeMessage_();
    platform::ShowMessage(QString::fromStdString(text));
}

void WindowTicketDesk::Terminate() {
    terminate_();
}
