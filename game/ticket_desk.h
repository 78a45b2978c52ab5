#pragma once

#include <string>

namespace game {

// What the settlement needs of the main window and the platform. Its calls are the settlement's
// visible effects, so a recorder standing in for the window shows their exact order.
class TicketDesk {
  public:
    virtual ~TicketDesk() = default;

    virtual std::string StakeText() const = 0;
    virtual void SetPrizeText(const std::string& text) = 0;
    virtual void SetDayText(const std::string& text) = 0;
    virtual void Pause(int milliseconds) = 0;
    virtual void Alert(unsigned sound) = 0;
    // A modal message box; returns once the player has closed it.
    virtual void ShowMessage(const std::string& text) = 0;
    // Ends the process at once; the real desk never returns.
    virtual void Terminate() = 0;
};

}  // namespace game
