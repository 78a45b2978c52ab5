#pragma once

#include <QString>

#include <functional>
#include <string>

#include "game/ticket_desk.h"

namespace platform {
class ColourLabel;
class Selector;
}  // namespace platform

// The settlement's view of the main window: the stake selector, the prize and day read-outs, and
// the platform's alert sound and message box, and the pause and exit the window was given;
// beforeMessage runs before each message box opens.
class WindowTicketDesk final : public game::TicketDesk {
  public:
    WindowTicketDesk(const platform::Selector& stake, platform::ColourLabel& prize,
                     platform::ColourLabel& day, std::function<void()> terminate,
                     std::function<void(int milliseconds)> pause,
                     std::function<void()> beforeMessage);

    std::string stakeText() const override;
    void setPrizeText(const std::string& text) override;
    void setDayText(const std::string& text) override;
    void pause(int milliseconds) override;
    void alert(unsigned sound) override;
    void showMessage(const std::string& text) override;
    void terminate() override;

    // A text of the settlement in the game's language: one of its messages, or a read-out that
    // begins with one of its prefixes, the number after it kept as it stands.
    static QString inPlayersLanguage(const std::string& text);

  private:
    const platform::Selector& stake_;
    platform::ColourLabel& prize_;
    platform::ColourLabel& day_;
    std::function<void()> terminate_;
    std::function<void(int milliseconds)> pause_;
    std::function<void()> beforeMessage_;
};
