#include "platform/secondary_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/first_frame.h"
#include "platform/window_placement.h"

namespace platform {

namespace {

// The frame the windows were designed with, the least a window is taken to get: a window
// manager that draws its own frame does not always tell its size.
constexpr QSize kDesignFrame{7, 33};

QSize FrameAround(const QWidget& window) {
    return (window.frameGeometry().size() - window.size()).expandedTo(kDesignFrame);
}

// Tiling window managers float a window whose size is fixed as it appears; once it is up, the
// player may resize it again.
void FixSizeUntilShown(QWidget& window) {
    // A fixed size while maximised or full screen ends the program on some compositors.
    if ((window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
        return;
    }
    const QSize least = window.minimumSize();
    const QSize most = window.maximumSize();
    window.setFixedSize(window.size());
    AfterFirstFrame(window, [&window, least, most] {
        window.setMinimumSize(least);
        window.setMaximumSize(most);
    });
}

}  // namespace

QScreen* ScreenOf(const QWidget& window) {
    QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
    return screen != nullptr ? screen : window.screen();
}

void TakeKeyboardOnceShown(QWidget& window) {
    AfterFirstFrame(window, [&window] { window.activateWindow(); });
}

void ReadySecondaryWindow(QWidget& window, const QWidget& mainWindow, QPoint designPlace) {
    // A Wayland compositor then keeps it above the main window, full screen included.
    window.winId();
    window.windowHandle()->setTransientParent(mainWindow.windowHandle());

    const QScreen* screen = ScreenOf(mainWindow);
    if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        // Framed as the main window is, or as designed.
        const QSize frame = FrameAround(mainWindow);
        window.resize(window.size().boundedTo(available.size() - frame));
        if (ScreenOf(window) != screen) {
            window.move(PlaceOnScreen(screen->geometry().topLeft() + designPlace,
                                      window.size() + frame, available));
        }
    }
    FixSizeUntilShown(window);
    TakeKeyboardOnceShown(window);
}

}  // namespace platform
