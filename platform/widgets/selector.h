#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QWheelEvent;

namespace platform {

// What an editable line holds: its text, the selected part and the caret position. With nothing
// selected the selection's length is 0 and its start is the caret.
struct LineState {
    QString text;
    int selectionStart = 0;
    int selectionLength = 0;
    int cursor = 0;

    friend bool operator==(const LineState&, const LineState&) = default;
};

struct TypeAheadResult {
    LineState line;
    int item = -1;  // the item the text was completed to; -1 when the character went in as typed
};

// The selector's type-ahead rule for one typed character.
//
// The looked-up string is the text before the selection when something is selected, else the
// whole text, followed by the character. The first item that begins with it, ignoring case,
// becomes the text, with the completed tail (what follows the looked-up string) selected and the
// caret at the end. When no item begins with it the character is inserted as a line edit does:
// in place of the selection, or at the caret, which then follows it.
TypeAheadResult typeCharacter(const QStringList& items, const LineState& before,
                              const QString& character);

// An editable drop-down list: the player picks an item or types any text, helped by the
// type-ahead rule above, which applies to every key whose text is one printable character typed
// without Ctrl. Typed text never becomes an item. As a standard drop-down list does, it selects
// its whole text when the keyboard or the window's activation brings the focus to it and when an
// item is picked from the list, so the next key types over the text instead of after it.
//
// changed() fires once for each of the player's edits:
// - an item picked from the list, even the one already shown;
// - Backspace, even when there is nothing to delete;
// - a typed character, unless it completes to the item already shown;
// - any other edit that changes the text: Delete, cut, paste, undo, the Up and Down keys or the
//   mouse wheel (which only a selector with the focus takes); one that leaves the text as it was
//   (Delete at the end, Enter) fires nothing.
// Leaving the selector never changes its text nor fires changed(); it ends what Ctrl+Z can undo.
// Changes made by the program (setText, the QComboBox item functions) fire nothing either.
class Selector : public QComboBox {
    Q_OBJECT

  public:
    explicit Selector(QWidget* parent);

    QString text() const { return currentText(); }
    // Shows text; when an item has exactly that text it also becomes the current item.
    void setText(const QString& text);

    // The line's text, selection and caret, in the terms of typeCharacter.
    LineState lineState() const;

    void showPopup() override;

  signals:
    void changed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // Runs one key or wheel event of the player and fires changed() if it changed the text, or
    // in any case when the handler returns true.
    template <typename Handler>
    void handlePlayerEvent(Handler handler);

    // Returns whether the character completed to an item; one typed as it is always reports.
    bool typeCharacter(const QString& character);
    void endEditing();
    void onTextEdited(const QString& text);
    void onActivated();

    int playerEventDepth_ = 0;
    QString lastText_;       // the line's text as of its latest change, whoever made it
    bool listOpen_ = false;  // shown by showPopup, until an item is picked
};

}  // namespace platform
