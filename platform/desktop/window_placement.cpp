#include "platform/desktop/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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

namespace {
// The place on the screen that holds this one (or the primary screen) nearest to it.
QPoint nearestOnScreen(const QWidget& window, QPoint place) {
    QScreen* screen = QGuiApplication::screenAt(place);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QSize frame = window.size() + kDesignFrame;
    return screen == nullptr ? place : placeOnScreen(place, frame, screen->availableGeometry());
}
}  // namespace

void moveOnScreen(QWidget& window, QPoint designPlace) {
    window.move(nearestOnScreen(window, designPlace));
}

void keepOnScreen(QWidget& window) {
    // Qt has placed the window's frame already, so the frame is moved as it was placed.
    QWindow* shown = window.windowHandle();
    if (shown == nullptr) {
        return;
    }
    const QPoint place = shown->framePosition();
    const QPoint onScreen = nearestOnScreen(window, place);
    if (onScreen != place) {
        shown->setFramePosition(onScreen);
    }
}

}  // namespace platform
