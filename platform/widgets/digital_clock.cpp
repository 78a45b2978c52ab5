#include "platform/widgets/digital_clock.h"

#include <QPalette>
#include <QTimer>

#include <utility>

#include "platform/widgets/colours.h"
#include "platform/widgets/pinned_colours.h"

namespace platform {

DigitalClock::DigitalClock(QWidget* parent, TimeSource now) : QLabel(parent), now_(std::move(now)) {
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    // A box of one-pixel lines, raised outside and lowered inside.
    setFrameStyle(QFrame::Box | QFrame::Raised);
    setAlignment(Qt::AlignCenter);
    // The bevel is drawn in the classic button shades, not in a theme's, which may be dark.
    pinColours(*this, {{QPalette::Light, colours::clBtnHighlight},
                       {QPalette::Dark, colours::clBtnShadow}});
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &DigitalClock::refresh);
    timer->start(kRefreshMilliseconds);
    refresh();
}

void DigitalClock::setBackground(const QColor& colour) {
    pinColours(*this, {{QPalette::Window, colour}});
}

void DigitalClock::setTextColour(const QColor& colour) {
    pinColours(*this, {{QPalette::WindowText, colour}});
}

void DigitalClock::refresh() {
    setText(now_().toString(QStringLiteral("HH:mm:ss")));
}

}  // namespace platform
