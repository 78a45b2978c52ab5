#include "platform/accessibility/accessible_display.h"

#include <QRect>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

AccessibleDisplay::AccessibleDisplay(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

QString AccessibleDisplay::text(QAccessible::Text what) const {
    if (what == QAccessible::Value) {
        return shownText();
    }
    const QString text = QAccessibleWidget::text(what);
    // Without a name of its own, the widget is named by what it shows, as a plain label is.
    if (what == QAccessible::Name && text.isEmpty()) {
        return shownText();
    }
    return text;
}

void* AccessibleDisplay::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleDisplay::text(int startOffset, int endOffset) const {
    return shownText().mid(startOffset, endOffset - startOffset);
}

int AccessibleDisplay::characterCount() const {
    return static_cast<int>(shownText().size());
}

// The text cannot be edited, selected or scrolled: there is no caret and no selection.
int AccessibleDisplay::cursorPosition() const {
    return 0;
}

void AccessibleDisplay::setCursorPosition(int) {}

void AccessibleDisplay::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

int AccessibleDisplay::selectionCount() const {
    return 0;
}

void AccessibleDisplay::addSelection(int, int) {}

void AccessibleDisplay::removeSelection(int) {}

void AccessibleDisplay::setSelection(int, int, int) {}

QRect AccessibleDisplay::textArea() const {
    return widget()->rect();
}

// The character's box on the screen, laid out as the widget paints its text: in its font, wrapped
// to its text area or not, and aligned in it.
QRect AccessibleDisplay::characterRect(int offset) const {
    const QString text = shownText();
    if (offset < 0 || offset >= text.size()) {
        return {};
    }
    const QRect area = textArea();
    QTextLayout layout(text, widget()->font());
    QTextOption option(textAlignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wrapsText() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition({0, height});
        height += line.height();
    }
    layout.endLayout();
    qreal top = area.top();
    if (textAlignment() & Qt::AlignVCenter) {
        top += (area.height() - height) / 2;
    } else if (textAlignment() & Qt::AlignBottom) {
        top += area.height() - height;
    }
    const QTextLine line = layout.lineForTextPosition(offset);
    const qreal start = line.cursorToX(offset);
    const qreal end = line.cursorToX(offset + 1);
    const QRectF box(area.left() + std::min(start, end), top + line.y(), std::abs(end - start),
                     line.height());
    return QRectF(widget()->mapToGlobal(box.topLeft()), box.size()).toAlignedRect();
}

int AccessibleDisplay::offsetAtPoint(const QPoint& point) const {
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point)) {
            return offset;
        }
    }
    return -1;
}

void AccessibleDisplay::scrollToSubstring(int, int) {}

QString AccessibleDisplay::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

}  // namespace platform
