#pragma once

#include <QPushButton>
#include <QString>

class QKeyEvent;

namespace platform {

// A push button that Enter and the keypad's Enter press as Space does, as desktop buttons are
// pressed, without being the window's default button (which some styles frame more widely).
class PushButton final : public QPushButton {
    Q_OBJECT

  public:
    PushButton(const QString& text, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace platform
