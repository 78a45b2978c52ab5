#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// Where a window whose frame is frameSize goes on a screen whose free part is available: at its
// design place where all of it is on that part; elsewhere moved, the least way, until it is, and
// where it is larger than that part, with its top-left corner, and so its title bar, on it.
QPoint placeOnScreen(QPoint designPlace, QSize frameSize, const QRect& available);

// Moves a top-level window, already at its design size, to its design place on the screen that
// holds that place (or the primary screen), or as near it as keeps it on that screen. Its frame
// is taken to be the one the windows were designed with: 7 pixels wider and 33 higher than the
// client area.
void moveOnScreen(QWidget& window, QPoint designPlace);

// Moves a window just shown the least way onto its screen where it is not wholly on it: where
// Qt put it as the command line's -geometry asked.
void keepOnScreen(QWidget& window);

}  // namespace platform
