#include "platform/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

constexpr QSize kDesignFrame{7, 33};

int PlaceAlong(int design, int length, int freeStart, int freeLength) {
    const int fitting = std::min(design, freeStart + freeLength - length);
    return std::max(fitting, freeStart);
}

}  // namespace

QPoint PlaceOnScreen(QPoint designPlace, QSize frameSize, const QRect& available) {
    return {PlaceAlong(designPlace.x(), frameSize.width(), available.x(), available.width()),
            PlaceAlong(designPlace.y(), frameSize.height(), available.y(), available.height())};
}

namespace {
// The place on the screen that holds this one (or the primary screen) nearest to it.
QPoint NearestOnScreen(const QWidget& window, QPoint place) {
    QScreen* screen = QGuiApplication::screenAt(place);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QSize frame = window.size() + kDesignFrame;
    return screen == nullptr ? place : PlaceOnScreen(place, frame, screen->availableGeometry());
}
}  // namespace

void MoveOnScreen(QWidget& window, QPoint designPlace) {
    window.move(NearestOnScreen(window, designPlace));
}

void KeepOnScreen(QWidget& window) {
    // Qt has placed the window's frame already, so the frame is moved as it was placed.
    QWindow* shown = window.windowHandle();
    if (shown == nullptr) {
        return;
    }
    const QPoint place = shown->framePosition();
    const QPoint onScreen = NearestOnScreen(window, place);
    if (onScreen != place) {
        shown->setFramePosition(onScreen);
    }
}

}  // namespace platform
