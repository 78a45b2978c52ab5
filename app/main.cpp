// Start-up: the application object, its title, the main window, the hidden help window, the loop.
#include <QApplication>
#include <QIcon>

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

    platform::ClockSeededRandom random;
    TForm1 mainWindow(random);
    TForm2 helpWindow;
    mainWindow.show();
    return QApplication::exec();
}
