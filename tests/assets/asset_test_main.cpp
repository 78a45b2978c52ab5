#include <QGuiApplication>

#include <gtest/gtest.h>

#include "tests/support/offscreen_platform.h"

// Reading GIF and PNG goes through Qt's image plugins, which want an application object. It runs
// on the offscreen platform: CTest sets it for the tests, and this default covers listing the
// tests at discovery and running the binary by hand.
int main(int argc, char* argv[]) {
    testing_support::preferOffscreenPlatform();
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
