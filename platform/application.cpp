#include "platform/application.h"

#include <QMessageBox>

#include <cstdlib>
#include <exception>

namespace platform {

namespace {
QString& Title() {
    static QString title;
    return title;
}
}  // namespace

void SetApplicationTitle(const QString& title) {
    Title() = title;
}

QString ApplicationTitle() {
    return Title();
}

void ShowErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message + ".", QMessageBox::Ok);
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
