#include "platform/application.h"

#include <QPointer>
#include <QWidget>

#include <cstdlib>
#include <exception>

#include "platform/centred_message_box.h"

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

void ShowErrorBox(const QString& message) {
    CentredMessageBox box(QMessageBox::Critical, ApplicationTitle(), message + ".");
    box.exec();
}

void RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    }
}

void TerminateProcess() {
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace platform
