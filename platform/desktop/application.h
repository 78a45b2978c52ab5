#pragma once

#include <QString>

class QWidget;

namespace platform {

// The application's title: the caption of every message box the program shows.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// The application's main window, once it exists: every message box belongs to it, so window
// managers keep the boxes with the game. Null before it is set and once it is gone.
void SetMainWindow(QWidget* window);
QWidget* MainWindow();

// Ends the process at once: no handler, destructor or event loop runs after it.
[[noreturn]] void TerminateProcess();

}  // namespace platform
