#pragma once

#include <QApplication>
#include <QtGlobal>

#include "platform/application.h"

namespace testing_support {

// Tests and benchmarks need no display: the offscreen platform, unless the caller names one.
// Listing the tests goes through here too, without CTest's environment.
inline void PreferOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// The application object titled as the game's start-up leaves it.
class GameApplication : public QApplication {
  public:
    GameApplication(int& argc, char** argv) : QApplication(argc, argv) {
        platform::SetApplicationTitle("ВИРОЛА");
    }
};

}  // namespace testing_support
