#include "platform/desktop/application.h"

#include <QPointer>
#include <QWidget>

#include <cstdlib>

namespace platform {

namespace {
QString& storedTitle() {
    static QString title;
    return title;
}
QPointer<QWidget>& storedMainWindow() {
    static QPointer<QWidget> window;
    return window;
}
}  // namespace

void setMainWindow(QWidget* window) {
    storedMainWindow() = window;
}

QWidget* mainWindow() {
    return storedMainWindow();
}

void setApplicationTitle(const QString& title) {
    storedTitle() = title;
}

QString applicationTitle() {
    return storedTitle();
}

void terminateProcess() {
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace platform
