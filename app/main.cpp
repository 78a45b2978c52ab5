// Start-up: the application object, its title, the main window, the hidden help window, the loop.
#include <QApplication>

#include <cstdio>
#include <memory>

#include "app/early_answer.h"
#include "assets/pictures.h"
#include "core/random.h"
#include "game/game_state.h"
#include "help_window/tform2.h"
#include "main_window/tform1.h"
#include "platform/desktop/application.h"
#include "platform/desktop/utf8_character_type.h"
#include "platform/desktop/window_placement.h"
#include "platform/desktop/window_system_start.h"
#include "platform/pictures/picture_resources.h"
#include "platform/pictures/sized_icon.h"
#include "platform/startup/first_frame.h"
#include "platform/startup/font_loading.h"
#include "platform/startup/game_language.h"
#include "platform/startup/qt_translations.h"
#include "platform/widgets/fonts.h"

int main(int argc, char** argv) {
    if (const auto answer = earlyAnswer(argc, argv, VIROLA_VERSION)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    platform::nameUtf8CharacterType();
    // The game reads no arguments of its own; Qt takes its standard ones and ignores the rest.
    const std::unique_ptr<QApplication> application = platform::startApplication(argc, argv);
    platform::useUtf8CharacterType();
    const std::jthread fonts = platform::startLoadingFonts();
    platform::installTranslations(platform::playersGameLanguage());
    platform::setApplicationTitle(QCoreApplication::translate("Application", "ВИРОЛА"));
    QApplication::setWindowIcon(platform::iconResource(assets::pictures::kAppIcon));
    // Lets the desktop match the window to its menu entry.
    QGuiApplication::setDesktopFileName("io.github.virola.Virola");

    game::GameState game;
    core::ClockSeededRandom random;
    // The help window exists before the main window that is handed it; it stays hidden until
    // «Помощь» is pressed, and the main window is still the one whose closing ends the game.
    TForm2 helpWindow;
    TForm1 mainWindow(game, helpWindow, random);
    platform::reportMissingFaces();
    mainWindow.show();
    // Where -geometry asked for a place, Qt has just put the window there, off the screen or not.
    platform::keepOnScreen(mainWindow);
    // The icon's other sizes, up to 256 pixels for docks and window switchers, once the window
    // is on the screen: the window system takes every size at once, which start-up need not wait
    // for.
    platform::afterFirstFrame(mainWindow, [] {
        QApplication::setWindowIcon(platform::sizedIcon(assets::pictures::kAppIcons));
    });
    return QApplication::exec();
}
