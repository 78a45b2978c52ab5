#include "platform/application.h"

#include <QFont>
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

void InstallFontSubstitutes() {
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial"});
    QFont::insertSubstitutions("Courier New", {"Liberation Mono"});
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
