#include "platform/desktop/secondary_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

#include "platform/desktop/window_placement.h"

namespace platform {

namespace {

// The frame the windows were designed with, the least a window is taken to get: a window
// manager that draws its own frame does not always tell its size.
constexpr QSize kDesignFrame{7, 33};

QSize frameAround(const QWidget& window) {
    return (window.frameGeometry().size() - window.size()).expandedTo(kDesignFrame);
}

// Runs `then` from the event loop once the window system has put the window on the screen and
// its first frame is drawn (a window that its children cover wholly gets no paint of its own).
class ExposureWatcher final : public QObject {
  public:
    ExposureWatcher(QWindow& window, std::function<void()> then)
        : QObject(&window), window_(window), then_(std::move(then)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && window_.isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(then_));
            deleteLater();
        }
        return false;
    }

  private:
    QWindow& window_;
    std::function<void()> then_;
};

void afterShown(QWidget& window, std::function<void()> then) {
    window.winId();
    new ExposureWatcher(*window.windowHandle(), std::move(then));
}

// Tiling window managers float a window whose size is fixed as it appears; once it is up, the
// player may resize it again.
void fixSizeUntilShown(QWidget& window) {
    // A fixed size while maximised or full screen ends the program on some compositors.
    if ((window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
        return;
    }
    const QSize least = window.minimumSize();
    const QSize most = window.maximumSize();
    window.setFixedSize(window.size());
    afterShown(window, [&window, least, most] {
        window.setMinimumSize(least);
        window.setMaximumSize(most);
    });
}

}  // namespace

QScreen* screenOf(const QWidget& window) {
    QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
    return screen != nullptr ? screen : window.screen();
}

void takeKeyboardOnceShown(QWidget& window) {
    afterShown(window, [&window] { window.activateWindow(); });
}

void readySecondaryWindow(QWidget& window, const QWidget& mainWindow, QPoint designPlace) {
    const QScreen* screen = screenOf(mainWindow);
    if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        // Framed as the main window is, or as designed.
        const QSize frame = frameAround(mainWindow);
        const QSize fitted = window.size().boundedTo(available.size() - frame);
        // Placed anew where it no longer fits or is on another screen; else where it was left.
        if (fitted != window.size() || screenOf(window) != screen) {
            window.resize(fitted);
            window.move(placeOnScreen(screen->geometry().topLeft() + designPlace, fitted + frame,
                                      available));
        }
    }
    // Placed before its window exists: Qt then places its frame, not its client area, there.
    // A Wayland compositor keeps a window that belongs to the main one above it, full screen
    // included.
    window.winId();
    window.windowHandle()->setTransientParent(mainWindow.windowHandle());
    fixSizeUntilShown(window);
    takeKeyboardOnceShown(window);
}

}  // namespace platform
