/*
 * Keeps the help as one string with a caret offset and exposes both to screen readers through Qt's
 * accessible text interface. A key press works out a target offset from the bounds of the current
 * line; moveCaret clamps it, stores it and sends the cursor event. The accessible object holds no
 * copy of the text or caret but asks the widget at each query, so the two cannot drift apart.
 */
#include "help_window/help_reader.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>

#include <algorithm>

namespace {

class AccessibleHelpReader final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit AccessibleHelpReader(HelpReader* reader)
        : QAccessibleWidget(reader, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }
    // QAccessibleWidget does not offer the text interface itself, so it is answered here. The cast
    // matters: with two base classes the text part lies at another address than the object's
    // start, and a void pointer would lose that adjustment.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // A reader asking for the value gets the whole text; name, description and the rest come from
    // the widget's own properties.
    QString text(QAccessible::Text what) const override {
        return what == QAccessible::Value ? reader()->text() : QAccessibleWidget::text(what);
    }
    QString text(int startOffset, int endOffset) const override {
        return reader()->text().mid(startOffset, endOffset - startOffset);
    }
    // A line is what lies between line breaks, its own break included, as readers expect.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        // Other boundaries, such as characters and words, are left to Qt's default.
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        }
        const QString& text = reader()->text();
        *startOffset = reader()->lineStart(offset);
        *endOffset = std::min(reader()->lineEnd(offset) + 1, static_cast<int>(text.size()));
        // For "ab\ncd", offset 1 gives "ab\n" with bounds 0 and 3. Offset 4 gives "cd" with 3 and
        // 5, as the last line has no break and the end is capped at the text's size.
        return text.mid(*startOffset, *endOffset - *startOffset);
    }
    int characterCount() const override { return static_cast<int>(reader()->text().size()); }
    int cursorPosition() const override { return reader()->caret(); }
    void setCursorPosition(int position) override { reader()->moveCaret(position); }
    // Nothing can be selected, and the text lies on no place of the screen of its own: the
    // window's labels show it.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run without attributes over the whole text; a reader splits a line by such runs.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

  private:
    HelpReader* reader() const { return static_cast<HelpReader*>(widget()); }
};

// Returning null for other class names lets Qt go on to its other factories; the matching name is
// what makes the cast valid.
QAccessibleInterface* createInterface(const QString& className, QObject* object) {
    if (className == HelpReader::staticMetaObject.className()) {
        return new AccessibleHelpReader(static_cast<HelpReader*>(object));
    }
    return nullptr;
}

}  // namespace

HelpReader::HelpReader(QWidget* parent) : QWidget(parent) {
    // Qt keeps the first accessible object made for a widget, so the factory has to be in place
    // before one is asked for.
    QAccessible::installFactory(createInterface);
    setObjectName("HelpReader");
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Sets the caret directly and sends no cursor event, unlike moveCaret.
void HelpReader::setLines(const QStringList& lines) {
    text_ = lines.join('\n');
    caret_ = 0;
}

// Searching from offset - 1 makes a line break belong to the line it ends: in "ab\ncd" offset 2
// gives 0 and offset 3 gives 3. Offset 0 is handled apart because a search position of -1 means
// the text's last character. With no break found, -1 + 1 gives 0.
int HelpReader::lineStart(int offset) const {
    return offset == 0 ? 0 : static_cast<int>(text_.lastIndexOf('\n', offset - 1)) + 1;
}

int HelpReader::lineEnd(int offset) const {
    const auto end = text_.indexOf('\n', offset);
    return end < 0 ? static_cast<int>(text_.size()) : static_cast<int>(end);
}

void HelpReader::moveCaret(int offset) {
    // Clamping here lets Left and Right pass caret_ - 1 and caret_ + 1 unchecked. The caret is
    // stored before the event goes out, since readers then ask for it.
    caret_ = std::clamp(offset, 0, static_cast<int>(text_.size()));
    QAccessibleTextCursorEvent moved(this, caret_);
    QAccessible::updateAccessibility(&moved);
}

void HelpReader::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int start = lineStart(caret_);
    switch (event->key()) {
        case Qt::Key_Up:
            // start - 1 is the break that ends the previous line, so its lineStart is that line's
            // beginning; the column is not kept. On the first line the caret goes to 0.
            moveCaret(start == 0 ? 0 : lineStart(start - 1));
            return;
        case Qt::Key_Down: {
            const int end = lineEnd(caret_);
            // In "ab\ncd" Down from 1 finds the break at 2 and goes to 3. On the last line it
            // returns to that line's start.
            moveCaret(end == text_.size() ? start : end + 1);
            return;
        }
        case Qt::Key_Left:
            moveCaret(caret_ - 1);
            return;
        case Qt::Key_Right:
            moveCaret(caret_ + 1);
            return;
        case Qt::Key_Home:
            moveCaret(ctrl ? 0 : start);
            return;
        case Qt::Key_End:
            moveCaret(ctrl ? static_cast<int>(text_.size()) : lineEnd(caret_));
            return;
        default:
            // The base class ignores the key, which lets it travel on to the parent widget.
            QWidget::keyPressEvent(event);
    }
}
