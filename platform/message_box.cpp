#include "platform/message_box.h"

#include <QApplication>
#include <QThread>

#include "platform/application.h"
#include "platform/centred_message_box.h"

namespace platform {

void ShowMessage(const QString& text) {
    CentredMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text);
    box.exec();
}

void Pause(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void Alert(unsigned) {
    QApplication::beep();
}

}  // namespace platform
