#include "platform/design_size.h"

#include <QGuiApplication>
#include <QWidget>

namespace platform {

bool WindowSystemSetsSize() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void SetDesignSize(QWidget& window, QSize size) {
    if (WindowSystemSetsSize()) {
        // The compositor may still make the window larger, never smaller than its content.
        window.setMinimumSize(size);
        window.resize(size);
    } else {
        window.setFixedSize(size);
    }
}

void ReleaseFixedSize(QWidget& window) {
    if (WindowSystemSetsSize() && window.minimumSize() == window.maximumSize()) {
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

}  // namespace platform
