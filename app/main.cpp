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
#include "platform/font_loading.h"
#include "platform/fonts.h"
#include "platform/missing_picture.h"
#include "platform/qt_translations.h"
#include "platform/random.h"

int main(int argc, char** argv) {
    if (const auto answer = EarlyAnswer(argc, argv, VIROLA_VERSION)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    // The game reads no arguments of its own; Qt takes its standard ones and ignores the rest.
    const std::unique_ptr<QApplication> application = StartApplication(argc, argv);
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
    return QApplication::exec();
}
