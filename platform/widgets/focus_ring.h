#pragma once

#include <QFocusFrame>

class QPaintEvent;

namespace platform {

// A ring around the control that has the keyboard focus, drawn just outside it: black outside,
// white inside, so one of the two stands out on any colour, the yellow window's above all. Qt
// leaves focus frames out of what screen readers see, and the ring never takes the mouse.
class FocusRing final : public QFocusFrame {
    Q_OBJECT

  public:
    // The ring lies on parent, above its other children.
    explicit FocusRing(QWidget* parent);

    // Rings target, a widget shown on the ring's parent; nullptr takes the ring away.
    void surround(const QWidget* target);

    static constexpr int kWidth = 3;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
