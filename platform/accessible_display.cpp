#include "platform/accessible_display.h"

#include <QRect>
#include <QWidget>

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

QRect AccessibleDisplay::characterRect(int) const {
    return {};
}

int AccessibleDisplay::offsetAtPoint(const QPoint&) const {
    return -1;
}

void AccessibleDisplay::scrollToSubstring(int, int) {}

QString AccessibleDisplay::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

}  // namespace platform
