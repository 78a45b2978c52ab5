#pragma once

#include "platform/widgets/colour_label.h"

// A cell of the board. Screen readers see it as a button, named by its number and described by
// its state, whose press action clicks it as the mouse does. The cell itself never takes the
// keyboard focus; while the board has it, the board's current cell holds it for readers.
class BoardCell final : public platform::ColourLabel {
    Q_OBJECT

  public:
    explicit BoardCell(QWidget* parent);

    // The click a screen reader's press action or the board's keys give; like the mouse's, it
    // does not reach past a modal message box.
    void press();

    void setCurrent(bool current) { current_ = current; }
    // The board has the keyboard focus and this is its current cell.
    bool holdsFocus() const;

  private:
    bool current_ = false;
};
