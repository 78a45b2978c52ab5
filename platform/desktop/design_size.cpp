#include "platform/desktop/design_size.h"

#include <QGuiApplication>
#include <QWidget>

namespace platform {

bool windowSystemSetsSize() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void setDesignSize(QWidget& window, QSize size) {
    if (windowSystemSetsSize()) {
        // The compositor may still make the window larger, never smaller than its content.
        window.setMinimumSize(size);
        window.resize(size);
    } else {
        window.setFixedSize(size);
    }
}

void releaseFixedSize(QWidget& window) {
    if (windowSystemSetsSize() && window.minimumSize() == window.maximumSize()) {
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

}  // namespace platform
