#include "platform/desktop/centred_message_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLayout>
#include <QMargins>
#include <QScreen>

#include "platform/desktop/application.h"
#include "platform/desktop/design_size.h"
#include "platform/desktop/secondary_window.h"

namespace platform {

namespace {

QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The frame the window manager will give a box not yet on the screen: the one it gave the
// program's other windows, or none when nothing is framed.
QMargins expectedFrame(const QWidget& box) {
    const QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != &box && active->isVisible()) {
        return frameOf(*active);
    }
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &box && window->isVisible() && !frameOf(*window).isNull()) {
            return frameOf(*window);
        }
    }
    return {};
}

// A window manager puts the caption between the frame's icon and its buttons (minimise, maximise,
// close); QMessageBox leaves room for the caption alone, so a box with a short text would show
// its caption as "…".
int captionRoom(const QWidget& box) {
    constexpr int kFrameControls = 4;
    constexpr int kFrameControlWidth = 24;
    QFont font = box.font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(box.windowTitle()) +
           kFrameControls * kFrameControlWidth + kFrameControlWidth;
}

QScreen* screenFor(const QWidget& box) {
    const QWidget* active = QApplication::activeWindow();
    QScreen* screen = active != nullptr ? screenOf(*active) : nullptr;
    return screen != nullptr ? screen : box.screen();
}

}  // namespace

CentredMessageBox::CentredMessageBox(Icon icon, const QString& caption, const QString& text)
    : QMessageBox(icon, caption, text, QMessageBox::Ok, mainWindow()) {
    // QMessageBox sizes itself to its layout's least width whenever it lays itself out: the row
    // of buttons spans the box, so its least width makes room for the caption.
    auto* buttons = findChild<QDialogButtonBox*>();
    const QMargins margins = layout()->contentsMargins() + contentsMargins();
    buttons->setMinimumWidth(captionRoom(*this) - margins.left() - margins.right());
}

bool CentredMessageBox::event(QEvent* event) {
    const bool handled = QMessageBox::event(event);
    releaseFixedSize(*this);
    return handled;
}

void CentredMessageBox::showEvent(QShowEvent* event) {
    // A tiling compositor gives no window that opens over a full-screen one the keyboard, and
    // the player could not answer the box: the game leaves full screen while the box is up.
    QWidget* game = parentWidget();
    if (windowSystemSetsSize() && game != nullptr && game->isFullScreen()) {
        fullScreenWindow_ = game;
        game->setWindowState(game->windowState() & ~Qt::WindowFullScreen);
    }
    // The box has its final size only once QMessageBox has laid it out here, and it is not yet
    // mapped, so the window manager sees the centred place as the one asked for. Marked as
    // placed first, so that QDialog does not move it over the main window on the way: on a
    // loaded machine the window system reports that move late, and the box ends up there.
    setAttribute(Qt::WA_Moved);
    QMessageBox::showEvent(event);
    const QMargins frame = expectedFrame(*this);
    const QSize framed = size().grownBy(frame);
    const QRect screen = screenFor(*this)->availableGeometry();
    const QPoint frameTopLeft(screen.x() + (screen.width() - framed.width()) / 2,
                              screen.y() + (screen.height() - framed.height()) / 2);
    setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
    designSize_ = size();
    takeKeyboardOnceShown(*this);
}

void CentredMessageBox::hideEvent(QHideEvent* event) {
    QMessageBox::hideEvent(event);
    if (fullScreenWindow_ != nullptr) {
        fullScreenWindow_->setWindowState(fullScreenWindow_->windowState() | Qt::WindowFullScreen);
        fullScreenWindow_ = nullptr;
    }
}

void CentredMessageBox::resizeEvent(QResizeEvent* event) {
    QMessageBox::resizeEvent(event);
    if (!windowSystemSetsSize()) {
        // A window manager keeps a box at the size QMessageBox fixed; without one, a resize
        // asked of the X server goes through, and is undone here.
        if (minimumSize() == maximumSize() && size() != minimumSize()) {
            resize(minimumSize());
        }
        return;
    }
    // Given another size by the window system, the text and the button stay where they were
    // laid out, and the box's colour fills the rest.
    if (layout() != nullptr && designSize_.isValid()) {
        layout()->setGeometry(QRect(QPoint(), designSize_));
    }
}

}  // namespace platform
