#include "platform/desktop/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

constexpr QSize kDesignFrame{7, 33};

int placeAlong(int design, int length, int freeStart, int freeLength) {
    const int fitting = std::min(design, freeStart + freeLength - length);
    return std::max(fitting, freeStart);
}

}  // namespace

QPoint placeOnScreen(QPoint designPlace, QSize frameSize, const QRect& available) {
    return {placeAlong(designPlace.x(), frameSize.width(), available.x(), available.width()),
            placeAlong(designPlace.y(), frameSize.height(), available.y(), available.height())};
}

void moveOnScreen(QWidget& window, QPoint designPlace) {
    QScreen* screen = QGuiApplication::screenAt(designPlace);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QSize frame = window.size() + kDesignFrame;
    window.move(screen == nullptr ? designPlace
                                  : placeOnScreen(designPlace, frame, screen->availableGeometry()));
}

}  // namespace platform
