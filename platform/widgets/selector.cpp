#include "platform/widgets/selector.h"

#include <algorithm>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace platform {
namespace {

// The keys a line edit takes as text: one printable character, typed without Ctrl (Ctrl with
// Alt is AltGr, which types characters on many layouts).
bool isTypedCharacter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return false;
    }
    const QList<uint> codePoints = event.text().toUcs4();
    return codePoints.size() == 1 && QChar::isPrint(static_cast<char32_t>(codePoints.front()));
}

// Backspace as a line edit takes it: alone or with Shift. With Ctrl it deletes a word, which
// counts as any other edit.
bool isBackspace(const QKeyEvent& event) {
    return event.key() == Qt::Key_Backspace &&
           (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

// Focus the player brings with the keyboard, or that comes back with the window.
bool selectsWholeText(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason || reason == Qt::ActiveWindowFocusReason;
}

// A new line edit measures its empty line once in the application's font before it takes its
// own. The windows show that font nowhere at start, and loading its face for that one measure
// alone costs a quarter of a megabyte, so for that moment the application's font is the box's.
// QGuiApplication's setter changes that one font and nothing else; QApplication's would also
// reset every class's font and tell every widget.
QLineEdit* newLineEdit(QComboBox& box) {
    struct FontLending {
        QFont application = QGuiApplication::font();
        ~FontLending() { QGuiApplication::setFont(application); }
    } lending;
    QGuiApplication::setFont(box.font());
    return new QLineEdit(&box);
}

QStringList itemTexts(const QComboBox& box) {
    QStringList texts;
    texts.reserve(box.count());
    for (int i = 0; i < box.count(); ++i) {
        texts.append(box.itemText(i));
    }
    return texts;
}

}  // namespace

TypeAheadResult typeCharacter(const QStringList& items, const LineState& before,
                              const QString& character) {
    const bool selected = before.selectionLength > 0;
    const QString lookup =
        (selected ? before.text.left(before.selectionStart) : before.text) + character;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString& item = items[i];
        if (item.startsWith(lookup, Qt::CaseInsensitive)) {
            const auto typed = static_cast<int>(lookup.size());
            const auto length = static_cast<int>(item.size());
            return {{item, typed, length - typed, length}, static_cast<int>(i)};
        }
    }
    const int at = selected ? before.selectionStart : before.cursor;
    QString text = before.text;
    text.replace(at, selected ? before.selectionLength : 0, character);
    const int cursor = at + static_cast<int>(character.size());
    return {{text, cursor, 0, cursor}, -1};
}

Selector::Selector(QWidget* parent) : QComboBox(parent) {
    // Handing the box its line makes it editable as setEditable(true) does, but without first
    // making the drop-down list for a box that is not, then remaking it and sizing the box: the
    // list is made once, as an editable box's, when it is first needed.
    QLineEdit* line = newLineEdit(*this);
    line->setPalette(palette());
    setLineEdit(line);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // The wheel takes no focus, so it changes the selector only once the player has chosen it.
    setFocusPolicy(Qt::StrongFocus);
    QLineEdit* edit = lineEdit();
    // QComboBox makes an item current when editing finishes (Enter, leaving the box) and its
    // text matches; the player's text must stay exactly as typed, so that step is cut off.
    disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
    // Keys the box has the focus for reach keyPressEvent; keys sent to the line itself come here.
    edit->installEventFilter(this);
    // textEdited comes before textChanged, so in onTextEdited lastText_ is still the old text.
    connect(edit, &QLineEdit::textEdited, this, &Selector::onTextEdited);
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { lastText_ = text; });
    connect(this, &QComboBox::activated, this, &Selector::onActivated);
}

void Selector::setText(const QString& text) {
    const int item = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (item >= 0) {
        setCurrentIndex(item);
    }
    setEditText(text);
}

LineState Selector::lineState() const {
    const QLineEdit* edit = lineEdit();
    const int cursor = edit->cursorPosition();
    if (!edit->hasSelectedText()) {
        return {edit->text(), cursor, 0, cursor};
    }
    return {edit->text(), edit->selectionStart(), edit->selectionLength(), cursor};
}

void Selector::showPopup() {
    listOpen_ = true;
    QComboBox::showPopup();
}

namespace {
// Qt 6.4's line edit can leave its selection or caret partly outside the text after an undo and
// redo; the next key would then wipe the text. Fitting them back in keeps every edit sane. On an
// empty line such a selection cannot even be seen, yet it would cover the next character typed.
void fitSelectionIntoText(QLineEdit& edit) {
    const auto length = static_cast<int>(edit.text().size());
    if (!edit.hasSelectedText()) {
        if (length == 0) {
            edit.deselect();
        }
        if (edit.cursorPosition() > length) {
            edit.setCursorPosition(length);
        }
        return;
    }
    const int start = std::clamp(edit.selectionStart(), 0, length);
    const int end = std::clamp(edit.selectionStart() + edit.selectionLength(), start, length);
    if (start != edit.selectionStart() || end - start != edit.selectionLength()) {
        edit.setSelection(start, end - start);
    }
}
}  // namespace

template <typename Handler>
void Selector::handlePlayerEvent(Handler handler) {
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    };
    fitSelectionIntoText(*lineEdit());
    const QString before = text();
    ++playerEventDepth_;
    bool reportAlways = false;
    {
        const DepthGuard guard{playerEventDepth_};
        reportAlways = handler();
    }
    fitSelectionIntoText(*lineEdit());
    if (reportAlways || text() != before) {
        emit changed();
    }
}

bool Selector::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isTypedCharacter(*key)) {
            handlePlayerEvent([&] { return !typeCharacter(key->text()); });
            return true;
        }
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            const bool undo = key->matches(QKeySequence::Undo);
            handlePlayerEvent([&] {
                undo ? lineEdit()->undo() : lineEdit()->redo();
                return false;
            });
            return true;
        }
        if (isBackspace(*key)) {
            handlePlayerEvent([&] {
                lineEdit()->event(key);
                return true;
            });
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void Selector::keyPressEvent(QKeyEvent* event) {
    handlePlayerEvent([&] {
        if (isTypedCharacter(*event)) {
            event->accept();
            return !typeCharacter(event->text());
        }
        QComboBox::keyPressEvent(event);
        return isBackspace(*event);
    });
}

void Selector::wheelEvent(QWheelEvent* event) {
    // A wheel turned to scroll past the box, or over it by chance, must not change the game.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    handlePlayerEvent([&] {
        QComboBox::wheelEvent(event);
        return false;
    });
}

bool Selector::typeCharacter(const QString& character) {
    QLineEdit* edit = lineEdit();
    const TypeAheadResult result =
        platform::typeCharacter(itemTexts(*this), lineState(), character);
    if (result.item < 0) {
        edit->insert(character);
        return false;
    }
    // Replacing the text as an edit, not through setText, keeps it in the undo history.
    if (edit->text() != result.line.text) {
        edit->selectAll();
        edit->insert(result.line.text);
    }
    // The text already equals the item, so making it current leaves the text alone.
    setCurrentIndex(result.item);
    edit->setSelection(result.line.selectionStart, result.line.selectionLength);
    return true;
}

void Selector::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    if (selectsWholeText(event->reason())) {
        lineEdit()->selectAll();
    }
}

void Selector::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) {
        endEditing();
    }
}

void Selector::endEditing() {
    // Undo reaches back over one visit to the box only; otherwise every edit of a long game
    // would stay in memory.
    QLineEdit* edit = lineEdit();
    if (edit->isUndoAvailable() || edit->isRedoAvailable()) {
        edit->setText(edit->text());
    }
}

void Selector::onTextEdited(const QString& text) {
    // Edits that come through our key handling are reported there.
    if (playerEventDepth_ == 0 && text != lastText_) {
        emit changed();
    }
}

void Selector::onActivated() {
    // An item picked in the open list; Up, Down and the wheel are reported as player events.
    if (playerEventDepth_ > 0 || !listOpen_) {
        return;
    }
    listOpen_ = false;
    lineEdit()->selectAll();
    emit changed();
}

}  // namespace platform
