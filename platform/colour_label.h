#pragma once

#include <QColor>
#include <QLabel>

class QMouseEvent;

namespace platform {

// An opaque label: a box of one background colour with its text on it, which reports clicks.
// Text, word wrap, hint and cursor are set through QLabel as usual. It never takes the focus.
class ColourLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ColourLabel(QWidget* parent);

    void setBackground(const QColor& colour);
    QColor background() const;
    void setTextColour(const QColor& colour);

  signals:
    // The left button was pressed on the label and released on it again. The second press of a
    // double click does not start a click, so a double click reports one click, not two.
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace platform
