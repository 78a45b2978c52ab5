#include "platform/desktop/application.h"

#include <QPointer>
#include <QWidget>

#include <cstdlib>

namespace platform {

namespace {
QString& Title() {
    static QString title;
    return title;
}
QPointer<QWidget>& Main() {
    static QPointer<QWidget> window;
    return window;
}
}  // namespace

void SetMainWindow(QWidget* window) {
    Main() = window;
}

QWidget* MainWindow() {
    return Main();
}

void SetApplicationTitle(const QString& title) {
    Title() = title;
}

QString ApplicationTitle() {
    return Title();
}

void TerminateProcess() {
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace platform
