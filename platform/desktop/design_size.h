#pragma once

#include <QSize>

class QWidget;

namespace platform {

// Whether the window system, not the program, has the last word on the size of a window on the
// screen. A Wayland compositor that maximises or full-screens a window disconnects the program
// when the window's next frame has another size than the one it sent, so there a window takes
// the size it is given, whatever its design.
bool windowSystemSetsSize();

// Gives a top-level window its design size. Elsewhere the size is also fixed, so that window
// managers offer no resizing or maximising; where the window system sets the size, the window
// starts at it and is never made smaller (the compositor is told so, and Qt's own frame offers no
// smaller size), and Qt brings it back to it when the window is restored.
void setDesignSize(QWidget& window, QSize size);

// Where the window system sets the size, lifts a size that Qt fixed on a window of its own
// accord (QMessageBox fixes its size whenever it lays itself out): the window may grow, and is
// never made smaller than it is.
void releaseFixedSize(QWidget& window);

}  // namespace platform
