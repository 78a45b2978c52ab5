#include "main_window/board.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

#include "main_window/board_cell.h"
#include "main_window/cell_state.h"
#include "platform/accessibility/announcer.h"
#include "platform/widgets/colours.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/shared_captions.h"

namespace {

constexpr int kColumns = 10;
constexpr int kRows = game::kHighestNumber / kColumns;
// The board's own place on the window: the box around all of its cells.
constexpr QRect kPlace{144, 88, 321, 185};

// Where cell n lies on the window: 8 rows of 10, and some cells 2 pixels to the right of the grid.
QRect cellPlace(int number) {
    const int row = (number - 1) / kColumns;
    const int column = (number - 1) % kColumns;
    const bool shifted = (number >= 32 && number <= 37) || (number >= 41 && number <= 49) ||
                         (number >= 61 && number <= 68) || (number >= 71 && number <= 78);
    return {144 + 32 * column + (shifted ? 2 : 0), 88 + 24 * row, 33, 17};
}

// A reader finds the board as a group of its cells; the focus it reports is on the current cell,
// never on the board itself.
class AccessibleBoard final : public QAccessibleWidget {
  public:
    explicit AccessibleBoard(Board* board) : QAccessibleWidget(board, QAccessible::Grouping) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        return state;
    }
};

QAccessibleInterface* createInterface(const QString& className, QObject* object) {
    if (className == Board::staticMetaObject.className()) {
        return new AccessibleBoard(static_cast<Board*>(object));
    }
    return nullptr;
}

}  // namespace

Board::Board(QWidget* parent, platform::Announcer& announcer)
    : QWidget(parent), announcer_(announcer) {
    QAccessible::installFactory(createInterface);
    setObjectName("Board");
    setAccessibleName("Числа");
    setGeometry(kPlace);
    // Tab brings the focus here; a click on a cell does not.
    setFocusPolicy(Qt::TabFocus);
    createCells();
    cells_[0]->setCurrent(true);
}

void Board::createCells() {
    QFont font = platform::windowFont(11);
    font.setBold(true);
    QStringList captions;
    for (int number = 1; number <= game::kHighestNumber; ++number) {
        captions.append(cellCaption(number));
    }
    const auto* shared = new platform::SharedCaptions(this, font, captions);
    for (int number = 1; number <= game::kHighestNumber; ++number) {
        auto* cell = new BoardCell(this);
        cell->setObjectName(QStringLiteral("L%1").arg(number));
        cell->setGeometry(cellPlace(number).translated(-kPlace.topLeft()));
        cell->setText(cellCaption(number));
        cell->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        cell->setFont(font);
        cell->shareCaptions(shared);
        cell->setTextColour(platform::colours::clRed);
        cell->setCursor(Qt::UpArrowCursor);
        cell->setAccessibleName(QString::number(number));
        setState(*cell, CellState::Free);
        cells_[static_cast<std::size_t>(number - 1)] = cell;
    }
}

BoardCell* Board::cell(int number) const {
    return cells_.at(static_cast<std::size_t>(number - 1));
}

void Board::reset() {
    for (BoardCell* cell : cells_) {
        setState(*cell, CellState::Free);
    }
}

void Board::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    emit currentMoved();
    // Qt reports the board's own focus after this handler; the current cell's comes after it.
    QMetaObject::invokeMethod(this, &Board::tellReadersTheFocus, Qt::QueuedConnection);
}

void Board::focusOutEvent(QFocusEvent* event) {
    typed_ = 0;
    QWidget::focusOutEvent(event);
    emit currentMoved();
}

void Board::keyPressEvent(QKeyEvent* event) {
    const int row = (current_ - 1) / kColumns;
    const int column = (current_ - 1) % kColumns;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const QString text = event->text();
    const bool digit = !ctrl && text.size() == 1 && text[0].isDigit();
    if (!digit) {
        typed_ = 0;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            moveTo(std::max(current_ - 1, 1));
            return;
        case Qt::Key_Right:
            moveTo(std::min(current_ + 1, game::kHighestNumber));
            return;
        case Qt::Key_Up:
            moveTo(row > 0 ? current_ - kColumns : current_);
            return;
        case Qt::Key_Down:
            moveTo(row < kRows - 1 ? current_ + kColumns : current_);
            return;
        case Qt::Key_Home:
            moveTo(ctrl ? 1 : row * kColumns + 1);
            return;
        case Qt::Key_End:
            moveTo(ctrl ? game::kHighestNumber : row * kColumns + kColumns);
            return;
        case Qt::Key_PageUp:
            moveTo(column + 1);
            return;
        case Qt::Key_PageDown:
            moveTo((kRows - 1) * kColumns + column + 1);
            return;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A held key chooses once, as a held mouse button clicks once.
            if (!event->isAutoRepeat()) {
                choose();
            }
            return;
        default:
            break;
    }
    if (digit) {
        typeDigit(text[0].digitValue());
        return;
    }
    QWidget::keyPressEvent(event);
}

// A digit continues the number typed so far while that gives a number of the board; otherwise
// it starts a new one. So 4 then 2 goes to 42, and 9 then 5 to 9, then 5.
void Board::typeDigit(int digit) {
    const int continued = typed_ * 10 + digit;
    const int number = typed_ > 0 && continued <= game::kHighestNumber ? continued : digit;
    typed_ = 0;
    if (number == 0) {
        return;
    }
    moveTo(number);
    if (number * 10 <= game::kHighestNumber) {
        typed_ = number;
    }
}

void Board::moveTo(int number) {
    if (number == current_) {
        return;
    }
    cell(current_)->setCurrent(false);
    current_ = number;
    cell(current_)->setCurrent(true);
    emit currentMoved();
    if (hasFocus()) {
        tellReadersTheFocus();
    }
}

void Board::choose() {
    BoardCell& chosen = *cell(current_);
    chosen.press();
    // A reader does not speak a changed description of the focused cell, so the state it now
    // shows is said aloud.
    announcer_.announce(QStringLiteral("%1 %2").arg(current_).arg(
        spokenState(stateOf(chosen).value_or(CellState::Free))));
}

void Board::tellReadersTheFocus() {
    if (!hasFocus()) {
        return;
    }
    QAccessibleEvent focus(cell(current_), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
