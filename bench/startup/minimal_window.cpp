// The floor for the game's start-up: the least a Qt Widgets program does to put a window on the
// screen, one label and the event loop.
#include <QApplication>
#include <QLabel>

int main(int, char** argv) {
    int argumentCount = 1;
    QApplication application(argumentCount, argv);
    QLabel label("Вирола");
    label.setWindowTitle("Вирола");
    label.show();
    return QApplication::exec();
}
