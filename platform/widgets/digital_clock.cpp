#include "platform/widgets/digital_clock.h"

#include <QPainter>
#include <QPalette>
#include <QTimer>

#include <utility>

#include "platform/widgets/colours.h"
#include "platform/widgets/pinned_colours.h"

namespace platform {
namespace {

// Draws a one-pixel frame just inside rect: top and left in one colour, bottom and right in the
// other. Light on top reads as raised, dark on top as lowered.
void drawBevel(QPainter& painter, const QRect& rect, const QColor& topLeft,
               const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

}  // namespace

DigitalClock::DigitalClock(QWidget* parent, TimeSource now)
    : QWidget(parent), now_(std::move(now)), timer_(new QTimer(this)) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The bevel is drawn in the classic button shades, not in a theme's, which may be dark.
    pinColours(*this, {{QPalette::Light, colours::clBtnHighlight},
                       {QPalette::Dark, colours::clBtnShadow}});
    connect(timer_, &QTimer::timeout, this, &DigitalClock::refresh);
    timer_->start(kRefreshMilliseconds);
    refresh();
}

void DigitalClock::setBackground(const QColor& colour) {
    pinColours(*this, {{QPalette::Window, colour}});
}

void DigitalClock::setTextColour(const QColor& colour) {
    pinColours(*this, {{QPalette::WindowText, colour}});
}

void DigitalClock::refresh() {
    QString shown = now_().toString(QStringLiteral("HH:mm:ss"));
    if (shown != text_) {
        text_ = std::move(shown);
        update();
    }
}

void DigitalClock::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    painter.fillRect(outer, colours.color(QPalette::Window));
    drawBevel(painter, outer, colours.color(QPalette::Light), colours.color(QPalette::Dark));
    drawBevel(painter, inner, colours.color(QPalette::Dark), colours.color(QPalette::Light));
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(inner.adjusted(1, 1, -1, -1), Qt::AlignCenter, text_);
}

}  // namespace platform
