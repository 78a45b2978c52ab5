#pragma once

#include <QWidget>

#include <array>

#include "game/game_state.h"

class BoardCell;
class QFocusEvent;
class QKeyEvent;

// The board of the numbers 1 to 80: its cells, where they lie and in which colours, and its keys.
// It is one stop of the window's focus cycle. While it has the focus, a current number moves
// with the arrows (Left and Right by one, Up and Down by a row), Home and End (the row's ends),
// Ctrl+Home and Ctrl+End (1 and 80), Page Up and Page Down (the column's ends) and by typing its
// digits; Space or Enter clicks it as the mouse does. The cells
// themselves never take the focus, so a click with the mouse leaves the focus where it was.
class Board final : public QWidget {
    Q_OBJECT

  public:
    // The board lies on parent at its place.
    explicit Board(QWidget* parent);

    BoardCell* cell(int number) const;
    int current() const { return current_; }
    // Every cell free.
    void reset();
    bool isClear() const;

  signals:
    void currentMoved();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void createCells();
    void moveTo(int number);
    void typeDigit(int digit);
    void tellReadersTheFocus();

    std::array<BoardCell*, game::kHighestNumber> cells_{};
    int current_ = 1;
    // The number whose digits are being typed, while another digit could still follow; 0 when
    // none.
    int typed_ = 0;
};
