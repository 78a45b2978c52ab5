#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// The application's title: the caption of every message box the program shows.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// The application's main window, once it exists: every message box belongs to it, so window
// managers keep the boxes with the game. Null before it is set and once it is gone.
void SetMainWindow(QWidget* window);
QWidget* MainWindow();

// The application's default error box: the message with a full stop added, the error icon, one
// OK button and the application title as caption. Returns when the player has closed it.
void ShowErrorBox(const QString& message);

// Runs an event handler. An error escaping it stops the handler there and is shown in the error
// box; Qt never sees the exception, and the event loop goes on.
void RunGuarded(const std::function<void()>& handler);

// Wraps a handler for connecting to a signal; the signal's arguments are not passed on.
template <typename Handler>
auto Guarded(Handler handler) {
    return [handler]() { RunGuarded(handler); };
}

// Ends the process at once: no handler, destructor or event loop runs after it.
[[noreturn]] void TerminateProcess();

}  // namespace platform
