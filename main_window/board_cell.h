#pragma once

#include "platform/colour_label.h"

// A cell of the board. Screen readers see it as a button, named by its number and described by
// its state, whose press action clicks it as the mouse does.
class BoardCell final : public platform::ColourLabel {
    Q_OBJECT

  public:
    explicit BoardCell(QWidget* parent);

    // The click a screen reader's press action gives; like the mouse's, it does not reach past a
    // modal message box.
    void press();
};
