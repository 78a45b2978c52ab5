#pragma once

#include <QPoint>

class QScreen;
class QWidget;

namespace platform {

// The screen that holds most of the window: the one its centre is on, as the player sees it,
// whichever screen the window system last reported.
QScreen* screenOf(const QWidget& window);

// Asks for the keyboard for a window being shown once its first frame is on the screen: a
// compositor ignores the request for a window it has not mapped yet, and a tiling one gives a
// window that opens above a full-screen one no keyboard of its own accord.
void takeKeyboardOnceShown(QWidget& window);

// Readies a hidden window other than the main one (the help) for showing: on the screen the main
// window is on, at its design place on that screen unless it is already there, no larger than
// the room that screen has, and floating where a tiling window manager floats a secondary window
// (one that belongs to the main window, or that has a fixed size when it appears), while the
// player can still resize it once it is up.
void readySecondaryWindow(QWidget& window, const QWidget& mainWindow, QPoint designPlace);

}  // namespace platform
