#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/offscreen_platform.h"

// Widget tests need one application object for the whole run. They always run on the offscreen
// platform: CTest sets it for the tests, and this default covers listing the tests at discovery
// and running the binary by hand.
int main(int argc, char** argv) {
    testing_support::preferOffscreenPlatform();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
