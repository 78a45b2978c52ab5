#pragma once

#include <QString>

namespace platform {

// A modal message box centred on the screen: the text, no icon, one OK button and the application
// title as caption. Returns when the player has closed it.
void showMessage(const QString& text);

// The application's default error box: the message with a full stop added, the error icon, one
// OK button and the application title as caption. Returns when the player has closed it.
void showErrorBox(const QString& message);

}  // namespace platform
