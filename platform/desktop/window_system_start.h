#pragma once

#include <QApplication>

#include <memory>
#include <string>

namespace platform {

// Creates the application object. Without a window system to show windows on, Qt would end the
// process with a signal and a page about reinstalling and plugins; this ends it with one line
// saying there is no display, and exit status 1. Qt's other messages while it starts go on to
// Qt's own handler once it has started.
std::unique_ptr<QApplication> startApplication(int& argumentCount, char** arguments);

// That line, from the values of DISPLAY and WAYLAND_DISPLAY (null when unset).
std::string noDisplayLine(const char* display, const char* waylandDisplay);

}  // namespace platform
