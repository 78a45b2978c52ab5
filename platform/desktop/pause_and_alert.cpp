#include "platform/desktop/pause_and_alert.h"

#include <QApplication>
#include <QThread>

namespace platform {

void Pause(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void Alert(unsigned) {
    QApplication::beep();
}

}  // namespace platform
