#pragma once

#include <QApplication>

#include <memory>

namespace platform {

// Creates the application object. Where Qt cannot start (no display, a platform plugin it does
// not have or that fails), it would end the process with a signal and a page about reinstalling
// and plugins; this ends it with one or two lines naming the cause and the cure, and exit status
// 1. Qt's messages while it starts are held back until then, and go on to Qt's own handler once
// it has started.
std::unique_ptr<QApplication> startApplication(int& argumentCount, char** arguments);

}  // namespace platform
