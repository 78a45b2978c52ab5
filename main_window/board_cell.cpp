#include "main_window/board_cell.h"

#include <QAccessible>
#include <QApplication>

#include <algorithm>

#include "main_window/cell_state.h"
#include "platform/accessibility/accessible_display.h"

namespace {

CellState stateShown(const QWidget* cell) {
    return stateOf(*static_cast<const BoardCell*>(cell)).value_or(CellState::Free);
}

class AccessibleCell final : public platform::AccessibleDisplay {
  public:
    explicit AccessibleCell(BoardCell* cell)
        : platform::AccessibleDisplay(cell, QAccessible::Button) {}

    // A screen reader cannot see the colour, so the state is also said in words. It is asked for
    // when needed, never sent on a change: Qt 6.4 sends a changed description as an object,
    // which breaks Orca 43's handler of the change.
    QString text(QAccessible::Text what) const override {
        if (what == QAccessible::Description) {
            return spokenState(stateShown(widget()));
        }
        return QAccessibleWidget::text(what);
    }
    using platform::AccessibleDisplay::text;

    // Reviewing the screen, a reader reads the board row by row: each number, and the state of
    // one that is chosen or drawn, laid over its cell so that the row keeps its order.
    QRect characterRect(int offset) const override {
        const int count = characterCount();
        if (offset < 0 || offset >= count) {
            return {};
        }
        const QRect cell(widget()->mapToGlobal(QPoint(0, 0)), widget()->size());
        const int left = cell.left() + cell.width() * offset / count;
        const int right = cell.left() + cell.width() * (offset + 1) / count;
        return {left, cell.top(), std::max(right - left, 1), cell.height()};
    }

  protected:
    QString shownText() const override {
        const CellState state = stateShown(widget());
        const QString number = widget()->accessibleName();
        return state == CellState::Free ? number : number + ' ' + spokenState(state);
    }

    // Only a press: the focus comes to a cell through the board's keys, not through a reader.
    QStringList actionNames() const override { return {pressAction()}; }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.focused = static_cast<BoardCell*>(widget())->holdsFocus();
        return state;
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<BoardCell*>(widget())->press();
        }
    }
};

QAccessibleInterface* createInterface(const QString& className, QObject* object) {
    if (className == BoardCell::staticMetaObject.className()) {
        return new AccessibleCell(static_cast<BoardCell*>(object));
    }
    return nullptr;
}

}  // namespace

BoardCell::BoardCell(QWidget* parent) : platform::ColourLabel(parent) {
    // Qt keeps the first accessible object it makes for a widget, so the cell's own kind must be
    // known before anyone can ask; installing it again does nothing.
    QAccessible::installFactory(createInterface);
}

bool BoardCell::holdsFocus() const {
    return current_ && parentWidget()->hasFocus();
}

void BoardCell::press() {
    if (!QApplication::activeModalWidget()) {
        emit clicked();
    }
}
