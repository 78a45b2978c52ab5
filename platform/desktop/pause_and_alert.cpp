#include "platform/desktop/pause_and_alert.h"

#include <QApplication>
#include <QThread>

namespace platform {

void pause(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void alert(unsigned) {
    QApplication::beep();
}

}  // namespace platform
