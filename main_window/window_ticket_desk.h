#pragma once

#include <functional>

#include "game/ticket_desk.h"

namespace platform {
class ColourLabel;
class Selector;
}  // namespace platform

// The settlement's view of the main window: the stake selector, the prize and day read-outs, and
// the platform's alert sound and message box, and the pause and exit the window was given.
class WindowTicketDesk final : public game::TicketDesk {
  public:
    WindowTicketDesk(const platform::Selector& stake, platform::ColourLabel& prize,
                     platform::ColourLabel& day, std::function<void()> terminate,
                     std::function<void(int milliseconds)> pause);

    std::string stakeText() const override;
    void setPrizeText(const std::string& text) override;
    void setDayText(const std::string& text) override;
    void pause(int milliseconds) override;
    void alert(unsigned sound) override;
    void showMessage(const std::string& text) override;
    void terminate() override;

  private:
    const platform::Selector& stake_;
    platform::ColourLabel& prize_;
    platform::ColourLabel& day_;
    std::function<void()> terminate_;
    std::function<void(int milliseconds)> pause_;
};
