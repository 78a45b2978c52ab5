// One application object for all window tests, set up as the game's own start-up sets it up.

#include <gtest/gtest.h>

#include "tests/support/game_application.h"

int main(int argc, char** argv) {
    testing_support::PreferOffscreenPlatform();
    testing_support::GameApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
