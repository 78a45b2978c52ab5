#include "platform/colour_label.h"

#include <QMouseEvent>
#include <QPalette>

#include "platform/pinned_colours.h"

namespace platform {

ColourLabel::ColourLabel(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void ColourLabel::setBackground(const QColor& colour) {
    PinColours(*this, {{QPalette::Window, colour}});
}

QColor ColourLabel::background() const {
    return palette().color(QPalette::Window);
}

void ColourLabel::setTextColour(const QColor& colour) {
    PinColours(*this, {{QPalette::WindowText, colour}});
}

void ColourLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // Accepting the press keeps the mouse grab here, so the release comes to this label too.
    pressed_ = true;
    event->accept();
}

void ColourLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    pressed_ = false;
    event->accept();
}

void ColourLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        emit clicked();
    }
}

}  // namespace platform
