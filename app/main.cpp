// Start-up: the application object, its title, the main window, the hidden help window, the loop.
#include <QApplication>
#include <QIcon>

#include "game/game_state.h"
#include "help_window/tform2.h"
#include "main_window/tform1.h"
#include "platform/application.h"
#include "platform/random.h"

int main(int, char** argv) {
    // The game takes no command line: Qt is given the program's name only.
    int argumentCount = 1;
    QApplication application(argumentCount, argv);
    platform::SetApplicationTitle("ВИРОЛА");
    QApplication::setWindowIcon(QIcon(":/pictures/app_icon.png"));
    // Lets the desktop match the window to its menu entry.
    QGuiApplication::setDesktopFileName("io.github.virola.Virola");

    game::GameState game;
    platform::ClockSeededRandom random;
    // The help window exists before the main window that is handed it; it stays hidden until
    // «Помощь» is pressed, and the main window is still the one whose closing ends the game.
    TForm2 helpWindow;
    TForm1 mainWindow(game, helpWindow, random);
    mainWindow.show();
    return QApplication::exec();
}
