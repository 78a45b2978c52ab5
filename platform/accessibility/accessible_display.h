#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QString>

namespace platform {

// What a screen reader finds in a widget that shows a text nobody edits: the text as the
// widget's value and as read-only text, so a name saying what the widget is can stand beside it.
class AccessibleDisplay : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    AccessibleDisplay(QWidget* widget, QAccessible::Role role);

    QString text(QAccessible::Text what) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  protected:
    // The text the widget shows now.
    virtual QString shownText() const = 0;
    // Where and how the widget lays the text out, in its own coordinates; readers that review
    // the screen place each character by it.
    virtual QRect textArea() const;
    virtual Qt::Alignment textAlignment() const { return Qt::AlignCenter; }
    virtual bool wrapsText() const { return false; }
};

}  // namespace platform
