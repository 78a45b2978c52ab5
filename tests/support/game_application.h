#pragma once

#include <QApplication>

#include "platform/desktop/application.h"
#include "tests/support/offscreen_platform.h"

namespace testing_support {

// The application object titled as the game's start-up leaves it.
class GameApplication : public QApplication {
  public:
    GameApplication(int& argc, char** argv) : QApplication(argc, argv) {
        platform::setApplicationTitle("ВИРОЛА");
    }
};

}  // namespace testing_support
