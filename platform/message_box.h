#pragma once

#include <QString>

namespace platform {

// A modal message box centred on the screen: the text, no icon, one OK button and the application
// title as caption. Returns when the player has closed it.
void ShowMessage(const QString& text);

// Blocks the calling thread for a while.
void Pause(int milliseconds);

// Sounds the system alert. The platform has one alert sound, whatever the value asks for.
void Alert(unsigned sound);

}  // namespace platform
