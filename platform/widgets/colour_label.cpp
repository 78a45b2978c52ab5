#include "platform/widgets/colour_label.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include "platform/widgets/pinned_colours.h"
#include "platform/widgets/shared_captions.h"

namespace platform {

namespace {
// Pinned colours are the same in every colour group; the active one stands for them all.
QColor windowColour(const QWidget& widget) {
    return widget.palette().color(QPalette::Active, QPalette::Window);
}
}  // namespace

ColourLabel::ColourLabel(QWidget* parent) : QLabel(parent), background_(windowColour(*this)) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void ColourLabel::setBackground(const QColor& colour) {
    pinColours(*this, {{QPalette::Window, colour}});
}

void ColourLabel::setTextColour(const QColor& colour) {
    pinColours(*this, {{QPalette::WindowText, colour}});
}

void ColourLabel::shareCaptions(const SharedCaptions* captions) {
    captions_ = captions;
    update();
}

void ColourLabel::paintEvent(QPaintEvent* event) {
    const bool shareable = captions_ != nullptr && isEnabled() && !wordWrap() && margin() == 0 &&
                           indent() <= 0 && frameShape() == QFrame::NoFrame &&
                           alignment() == (Qt::AlignHCenter | Qt::AlignTop) &&
                           font() == captions_->font();
    const auto run = shareable ? captions_->find(text(), this) : std::nullopt;
    if (!run) {
        QLabel::paintEvent(event);
        return;
    }
    // Where a label puts one line of text centred at the top of its box, in its text colour.
    const QRect box = contentsRect();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawGlyphRun(QPointF(box.x() + (box.width() - run->advance) / 2, box.y()), run->glyphs);
}

void ColourLabel::changeEvent(QEvent* event) {
    // Every change of the palette, ours or one passed down from the window or the application,
    // comes through here.
    if (event->type() == QEvent::PaletteChange) {
        background_ = windowColour(*this);
    }
    QLabel::changeEvent(event);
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
