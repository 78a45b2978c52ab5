// Start-up: the application object, its title, the main window, the hidden help window, the loop.
#include <QApplication>

#include <cstdio>
#include <memory>

#include "app/early_answer.h"
#include "app/window_system_start.h"
#include "assets/pictures.h"
#include "game/game_state.h"
#include "help_window/tform2.h"
#include "main_window/tform1.h"
#include "platform/application.h"
#include "platform/core/random.h"
#include "platform/first_frame.h"
#include "platform/font_loading.h"
#include "platform/fonts.h"
#include "platform/picture_resources.h"
#include "platform/qt_translations.h"
#include "platform/sized_icon.h"
#include "platform/utf8_character_type.h"
#include "platform/window_placement.h"

int main(int argc, char** argv) {
    if (const auto answer = EarlyAnswer(argc, argv, VIROLA_VERSION)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    // The game reads no arguments of its own; Qt takes its standard ones and ignores the rest.
    const std::unique_ptr<QApplication> application = StartApplication(argc, argv);
    platform::UseUtf8CharacterType();
    const std::jthread fonts = platform::StartLoadingFonts();
    platform::InstallQtTranslations();
    platform::SetApplicationTitle("ВИРОЛА");
    QApplication::setWindowIcon(platform::IconResource(assets::pictures::kAppIcon));
    // Lets the desktop match the window to its menu entry.
    QGuiApplication::setDesktopFileName("io.github.virola.Virola");

    game::GameState game;
    platform::ClockSeededRandom random;
    // The help window exists before the main window that is handed it; it stays hidden until
    // «Помощь» is pressed, and the main window is still the one whose closing ends the game.
    TForm2 helpWindow;
    TForm1 mainWindow(game, helpWindow, random);
    platform::ReportMissingFaces();
    mainWindow.show();
    // Where -geometry asked for a place, Qt has just put the window there, off the screen or not.
    platform::KeepOnScreen(mainWindow);
    // The icon's other sizes, up to 256 pixels for docks and window switchers, once the window
    // is on the screen: the window system takes every size at once, which start-up need not wait
    // for.
    platform::AfterFirstFrame(mainWindow, [] {
        QApplication::setWindowIcon(platform::SizedIcon(assets::pictures::kAppIcons));
    });
    return QApplication::exec();
}
