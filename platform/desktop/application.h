#pragma once

#include <QString>

class QWidget;

namespace platform {

// The application's title: the caption of every message box the program shows.
void setApplicationTitle(const QString& title);
QString applicationTitle();

// The application's main window, once it exists: every message box belongs to it, so window
// managers keep the boxes with the game. Null before it is set and once it is gone.
void setMainWindow(QWidget* window);
QWidget* mainWindow();

// Ends the process at once: no handler, destructor or event loop runs after it.
[[noreturn]] void terminateProcess();

}  // namespace platform
