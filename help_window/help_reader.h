#pragma once

#include <QStringList>
#include <QWidget>

class QKeyEvent;

// The help window's texts for a screen reader, as one read-only text with a caret that the
// arrow keys move line by line (Up and Down), character by character (Left and Right), to a
// line's ends (Home, End) and to the text's ends (Ctrl+Home, Ctrl+End). It paints nothing and
// takes no room or mouse: it only holds the keyboard focus while the window is open.
class HelpReader final : public QWidget {
    Q_OBJECT

  public:
    explicit HelpReader(QWidget* parent);

    // The text, a line each, with the caret at its start.
    void setLines(const QStringList& lines);
    QString text() const { return text_; }
    int caret() const { return caret_; }
    // Puts the caret at offset and tells readers, which say what the key moved over.
    void moveCaret(int offset);
    // Where the line that holds offset begins, and where it ends before its line break.
    int lineStart(int offset) const;
    int lineEnd(int offset) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString text_;
    int caret_ = 0;
};
