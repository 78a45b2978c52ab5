#pragma once

#include <QColor>
#include <QLabel>

class QEvent;
class QMouseEvent;
class QPaintEvent;

namespace platform {

class SharedCaptions;

// An opaque label: a box of one background colour with its text on it, which reports clicks.
// Text, word wrap, hint and cursor are set through QLabel as usual. It never takes the focus.
class ColourLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ColourLabel(QWidget* parent);

    void setBackground(const QColor& colour);
    // The palette's Window colour, kept at hand: the board asks every cell for it on each draw.
    QColor background() const { return background_; }
    void setTextColour(const QColor& colour);
    // Draws the text from captions laid out once for many labels, while it is one of them and
    // the label shows it as they are laid out: enabled, in their font, one line centred at the
    // top. The captions must outlive the label.
    void shareCaptions(const SharedCaptions* captions);

  signals:
    // The left button was pressed on the label and released on it again. The second press of a
    // double click does not start a click, so a double click reports one click, not two.
    void clicked();

  protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool pressed_ = false;
    QColor background_;
    const SharedCaptions* captions_ = nullptr;
};

}  // namespace platform
