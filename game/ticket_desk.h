#pragma once

#include <string>

namespace game {

// What the settlement needs of the main window and the platform. Its calls are the settlement's
// visible effects, so a recorder standing in for the window shows their exact order.
class TicketDesk {
  public:
    virtual ~TicketDesk() = default;

    virtual std::string stakeText() const = 0;
    virtual void setPrizeText(const std::string& text) = 0;
    virtual void setDayText(const std::string& text) = 0;
    virtual void pause(int milliseconds) = 0;
    virtual void alert(unsigned sound) = 0;
    // A modal message box; returns once the player has closed it.
    virtual void showMessage(const std::string& text) = 0;
    // Ends the process at once; the real desk never returns.
    virtual void terminate() = 0;
};

}  // namespace game
