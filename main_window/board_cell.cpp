#include "main_window/board_cell.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

namespace {

class AccessibleCell final : public QAccessibleWidget {
  public:
    explicit AccessibleCell(BoardCell* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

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
