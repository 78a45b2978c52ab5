#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include "platform/application.h"

namespace platform {

void ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok);
    box.exec();
}

void Pause(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void Alert(unsigned) {
    QApplication::beep();
}

}  // namespace platform
