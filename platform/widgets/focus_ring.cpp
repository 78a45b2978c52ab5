#include "platform/widgets/focus_ring.h"

#include <QPainter>
#include <QRegion>

namespace platform {

FocusRing::FocusRing(QWidget* parent) : QFocusFrame(parent) {
    setObjectName("FocusRing");
    // Nothing reads it: focus frames are left out of the accessible tree. The name only says
    // what it is to one who asks the widget itself.
    setAccessibleName("Рамка фокуса");
    hide();
}

void FocusRing::surround(const QWidget* target) {
    if (target == nullptr || !target->isVisible()) {
        hide();
        return;
    }
    const QPoint corner = target->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(corner, target->size()).adjusted(-kWidth, -kWidth, kWidth, kWidth));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    // Two pixels of black outside, one of white against the control, which shows through.
    const QRect outer = rect();
    const QRect white = outer.adjusted(kWidth - 1, kWidth - 1, 1 - kWidth, 1 - kWidth);
    const QRect inside = outer.adjusted(kWidth, kWidth, -kWidth, -kWidth);
    QPainter painter(this);
    painter.setClipRegion(QRegion(outer).subtracted(inside));
    painter.fillRect(outer, Qt::black);
    painter.fillRect(white, Qt::white);
}

}  // namespace platform
