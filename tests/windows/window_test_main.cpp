// One application object for all window tests, set up as the game's own start-up sets it up. A
// picture a window could not show fails the test that built the window.

#include <gtest/gtest.h>

#include <QtGlobal>

#include <cstring>

#include "tests/support/game_application.h"

namespace {

QtMessageHandler qtHandler = nullptr;

void failOnMissingPicture(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (context.category != nullptr && std::strcmp(context.category, "virola.pictures") == 0) {
        ADD_FAILURE() << "a window could not show a picture: " << message.toStdString();
    }
    qtHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    testing_support::preferOffscreenPlatform();
    // Text smoothed in grey only, so that a text's pixels carry its own colour: some
    // distributions turn on subpixel smoothing, whose coloured fringes no colour check could
    // tell from a wrong colour.
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE")) {
        qputenv("FONTCONFIG_FILE", VIROLA_TEST_FONTS_CONF);
    }
    testing_support::GameApplication application(argc, argv);
    qtHandler = qInstallMessageHandler(failOnMissingPicture);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
