// One application object for all window tests, set up as the game's own start-up sets it up.
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv) {
    // CTest lists the tests without the tests' own environment, and listing needs no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    platform::SetApplicationTitle("ВИРОЛА");
    platform::InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
