#include "main_window/window_ticket_desk.h"

#include <utility>

#include "platform/desktop/message_boxes.h"
#include "platform/desktop/pause_and_alert.h"
#include "platform/widgets/colour_label.h"
#include "platform/widgets/selector.h"

WindowTicketDesk::WindowTicketDesk(const platform::Selector& stake, platform::ColourLabel& prize,
                                   platform::ColourLabel& day, std::function<void()> terminate,
                                   std::function<void(int milliseconds)> pause)
    : stake_(stake),
      prize_(prize),
      day_(day),
      terminate_(std::move(terminate)),
      pause_(std::move(pause)) {}

std::string WindowTicketDesk::stakeText() const {
    return stake_.text().toStdString();
}

void WindowTicketDesk::setPrizeText(const std::string& text) {
    prize_.setText(QString::fromStdString(text));
}

void WindowTicketDesk::setDayText(const std::string& text) {
    day_.setText(QString::fromStdString(text));
}

void WindowTicketDesk::pause(int milliseconds) {
    pause_(milliseconds);
}

void WindowTicketDesk::alert(unsigned sound) {
    platform::alert(sound);
}

void WindowTicketDesk::showMessage(const std::string& text) {
    platform::showMessage(QString::fromStdString(text));
}

void WindowTicketDesk::terminate() {
    terminate_();
}
