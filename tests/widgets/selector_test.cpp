#include "platform/widgets/selector.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/key_typing.h"

// Lets GoogleTest show QStrings in failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using platform::LineState;
using platform::typeCharacter;

QStringList numbers(int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n) {
        items.append(QString::number(n));
    }
    return items;
}

LineState allSelected(const QString& text) {
    const auto length = static_cast<int>(text.size());
    return {text, 0, length, length};
}

LineState caretAt(const QString& text, int cursor) {
    return {text, cursor, 0, cursor};
}

std::string show(const LineState& line) {
    return QStringLiteral("\"%1\" selection %2+%3 caret %4")
        .arg(line.text, QString::number(line.selectionStart), QString::number(line.selectionLength),
             QString::number(line.cursor))
        .toStdString();
}

TEST(TypeCharacter, CompletesToTheFirstItemBeginningWithTheTypedText) {
    const QStringList words{"Abc", "Abd", "Bcd", QStringLiteral("Два"), QStringLiteral("Один")};
    const struct {
        std::string name;
        QStringList items;
        LineState before;
        QString character;
        LineState after;
        int item;
    } cases[] = {
        {"picked size, a new first digit completes",
         numbers(2, 10),
         allSelected("2"),
         "1",
         {"10", 1, 1, 2},
         8},
        {"a typed digit no item begins with", numbers(2, 10), allSelected("2"), "0",
         caretAt("0", 1), -1},
        {"a sign", numbers(2, 10), allSelected("2"), "-", caretAt("-", 1), -1},
        {"the item already shown", numbers(1, 10), allSelected("1"), "1", {"1", 1, 0, 1}, 0},
        {"second digit completes to the first longer item",
         numbers(1, 80),
         {"12", 1, 1, 2},
         "0",
         {"10", 2, 0, 2},
         9},
        {"the first of several matching items",
         {"10", "100", "1"},
         caretAt("", 0),
         "1",
         {"10", 1, 1, 2},
         0},
        {"case is ignored, the item's case is shown",
         words,
         caretAt("", 0),
         "a",
         {"Abc", 1, 2, 3},
         0},
        {"no selection: the whole text is looked up",
         words,
         caretAt("Ab", 2),
         "D",
         {"Abd", 3, 0, 3},
         1},
        {"no selection: looked up whatever the caret",
         words,
         caretAt("Ab", 0),
         "c",
         {"Abc", 3, 0, 3},
         0},
        {"no selection, no match: inserted at the caret", words, caretAt("xz", 1), "y",
         caretAt("xyz", 2), -1},
        {"selection in the middle: the text before it is looked up",
         words,
         {"Aqqq", 1, 2, 3},
         "b",
         {"Abc", 2, 1, 3},
         0},
        {"selection in the middle, no match: replaced",
         words,
         {"Aqqq", 1, 2, 3},
         "z",
         caretAt("Azq", 2),
         -1},
        {"Cyrillic, ignoring case",
         words,
         caretAt("", 0),
         QStringLiteral("д"),
         {QStringLiteral("Два"), 1, 2, 3},
         3},
        {"no items", {}, caretAt("12", 2), "3", caretAt("123", 3), -1},
    };
    for (const auto& c : cases) {
        const platform::TypeAheadResult result = typeCharacter(c.items, c.before, c.character);
        EXPECT_EQ(result.line, c.after) << c.name << ": got " << show(result.line);
        EXPECT_EQ(result.item, c.item) << c.name;
    }
}

// One action of the player: a character typed, a key with modifiers, a row of the list clicked
// after opening it, the list opened and an item chosen in it with Down pressed so many times and
// Return, or the list opened and closed again with Escape.
struct Typed {
    QString character;
};
struct Pressed {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
struct Picked {
    int row;
};
struct PickedWithKeys {
    int downs;
};
struct ListDismissed {};
using KeyAction = std::variant<Typed, Pressed, Picked, PickedWithKeys, ListDismissed>;

class SelectorTest : public ::testing::Test {
  protected:
    SelectorTest() {
        window.resize(300, 100);
        selector->setGeometry(10, 10, 120, 24);
        elsewhere->setGeometry(150, 10, 120, 24);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        selector->setFocus();
    }

    // Shows text as a program would, selected whole as after picking it from the list.
    void start(const QStringList& items, const QString& text) {
        selector->clear();
        selector->addItems(items);
        selector->setText(text);
        selector->lineEdit()->selectAll();
    }

    void act(QWidget* target, const KeyAction& action) {
        if (const auto* typed = std::get_if<Typed>(&action)) {
            testing_support::typeText(target, typed->character);
        } else if (const auto* pressed = std::get_if<Pressed>(&action)) {
            QTest::keyClick(target, pressed->key, pressed->modifiers);
        } else {
            QAbstractItemView* list = selector->view();
            selector->showPopup();
            ASSERT_TRUE(list->isVisible());
            if (const auto* picked = std::get_if<Picked>(&action)) {
                clickItem(picked->row);
            } else if (const auto* keys = std::get_if<PickedWithKeys>(&action)) {
                for (int down = 0; down < keys->downs; ++down) {
                    QTest::keyClick(list, Qt::Key_Down);
                }
                QTest::keyClick(list, Qt::Key_Return);
            } else {
                QTest::keyClick(list, Qt::Key_Escape);
            }
            ASSERT_FALSE(list->isVisible());
        }
    }

    void clickItem(int row) {
        QAbstractItemView* list = selector->view();
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }

    QString selected() const { return selector->lineEdit()->selectedText(); }

    QWidget window;
    platform::Selector* selector = new platform::Selector(&window);
    QLineEdit* elsewhere = new QLineEdit(&window);
};

TEST_F(SelectorTest, IsAnEditableListThatNeverAddsTypedText) {
    EXPECT_TRUE(selector->isEditable());
    EXPECT_EQ(selector->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(selector->completer(), nullptr);
}

TEST(SelectorMaking, LeavesTheApplicationsFontsAsTheyWere) {
    const QFont application = QApplication::font();
    const QFont messageBox = QApplication::font("QMessageBox");
    QWidget parent;
    QFont own("Liberation Mono");
    own.setPixelSize(23);
    parent.setFont(own);
    const platform::Selector selector(&parent);
    EXPECT_EQ(QApplication::font(), application);
    EXPECT_EQ(QApplication::font("QMessageBox"), messageBox);
    EXPECT_EQ(selector.lineEdit()->font(), own);
}

TEST_F(SelectorTest, KeysChangeTheTextAndReportEachChangeOnce) {
    const QStringList words{"Abc", "Abd", "Bcd"};
    const struct {
        std::string name;
        QStringList items;
        QString start;
        std::vector<KeyAction> keys;
        QString text;
        QString selected;
        int changes;
    } cases[] = {
        {"a new first digit completes", numbers(2, 10), "2", {Typed{"1"}}, "10", "0", 1},
        {"a digit no item begins with", numbers(2, 10), "2", {Typed{"0"}}, "0", "", 1},
        {"a sign", numbers(2, 10), "2", {Typed{"-"}}, "-", "", 1},
        {"typing on past a completion", numbers(1, 80), "5", {Typed{"1"}, Typed{"2"}}, "12", "", 2},
        {"typing on past every item", numbers(1, 80), "5", {Typed{"8"}, Typed{"1"}}, "81", "", 2},
        {"case is ignored", words, "Bcd", {Typed{"a"}, Typed{"B"}, Typed{"d"}}, "Abd", "", 2},
        {"Cyrillic",
         {QStringLiteral("Один"), QStringLiteral("Два")},
         QStringLiteral("Один"),
         {Typed{QStringLiteral("д")}},
         QStringLiteral("Два"),
         QStringLiteral("ва"),
         1},
        {"Backspace removes the completed tail",
         numbers(2, 10),
         "2",
         {Typed{"1"}, Pressed{Qt::Key_Backspace}},
         "1",
         "",
         2},
        {"Delete", words, "Abc", {Pressed{Qt::Key_Home}, Pressed{Qt::Key_Delete}}, "bc", "", 1},
        {"Delete at the end",
         words,
         "Abc",
         {Pressed{Qt::Key_End}, Pressed{Qt::Key_Delete}},
         "Abc",
         "",
         0},
        {"a character after the caret moved",
         words,
         "Bcd",
         {Pressed{Qt::Key_End}, Pressed{Qt::Key_Left}, Typed{"x"}},
         "Bcxd",
         "",
         1},
        {"cut", words, "Bcd", {Pressed{Qt::Key_X, Qt::ControlModifier}}, "", "", 1},
        {"cut and paste back",
         words,
         "Bcd",
         {Pressed{Qt::Key_X, Qt::ControlModifier}, Pressed{Qt::Key_V, Qt::ControlModifier}},
         "Bcd",
         "",
         2},
        {"paste over the same text",
         words,
         "Bcd",
         {Pressed{Qt::Key_C, Qt::ControlModifier}, Pressed{Qt::Key_V, Qt::ControlModifier}},
         "Bcd",
         "",
         0},
        {"undo a completion",
         numbers(2, 10),
         "2",
         {Typed{"1"}, Pressed{Qt::Key_Z, Qt::ControlModifier}},
         "2",
         "2",
         2},
        {"Down picks the next item", numbers(2, 10), "4", {Pressed{Qt::Key_Down}}, "5", "", 1},
        {"Up picks the previous item", numbers(2, 10), "4", {Pressed{Qt::Key_Up}}, "3", "", 1},
        {"Down on the last item", numbers(2, 10), "10", {Pressed{Qt::Key_Down}}, "10", "10", 0},
        {"Down after a completion",
         numbers(2, 10),
         "4",
         {Typed{"9"}, Pressed{Qt::Key_Down}},
         "10",
         "",
         2},
        {"Enter", words, "Bcd", {Typed{"x"}, Pressed{Qt::Key_Return}}, "x", "", 1},
        {"Enter on the keypad",
         words,
         "Bcd",
         {Pressed{Qt::Key_Enter, Qt::KeypadModifier}},
         "Bcd",
         "Bcd",
         0},
    };
    for (QWidget* target : std::vector<QWidget*>{selector, selector->lineEdit()}) {
        const std::string where = target == selector ? "box: " : "line: ";
        for (const auto& c : cases) {
            start(c.items, c.start);
            QSignalSpy changed(selector, &platform::Selector::changed);
            for (const auto& key : c.keys) {
                act(target, key);
            }
            EXPECT_EQ(selector->text(), c.text) << where << c.name;
            EXPECT_EQ(selected(), c.selected) << where << c.name;
            EXPECT_EQ(changed.count(), c.changes) << where << c.name;
            EXPECT_EQ(selector->count(), c.items.size()) << where << c.name;
        }
    }
}

TEST_F(SelectorTest, TheChangeEventFiresByTheRule) {
    const QStringList sizes = numbers(2, 10);
    const QStringList stakes = numbers(1, 10);
    const struct {
        std::string name;
        QStringList items;
        QString start;  // shown whole selected
        std::vector<KeyAction> actions;
        QString text;
        QString selected;
        int changes;
    } cases[] = {
        // Picking an item from the list fires, even the item already shown, and selects it.
        {"pick another item", sizes, "2", {Picked{3}}, "5", "5", 1},
        {"pick the item shown", sizes, "5", {Picked{3}}, "5", "5", 1},
        {"pick the item shown over typed text", sizes, "5", {Typed{"x"}, Picked{3}}, "5", "5", 2},
        {"pick with the keys", sizes, "7", {PickedWithKeys{1}}, "8", "8", 1},
        {"pick the item shown with the keys", sizes, "7", {PickedWithKeys{0}}, "7", "7", 1},
        {"the list opened and closed unpicked", sizes, "7", {ListDismissed{}}, "7", "7", 0},
        {"a key after a pick types over it", sizes, "2", {Picked{3}, Typed{"1"}}, "10", "0", 2},
        // Backspace fires, even with nothing to delete.
        {"Backspace on a selection", sizes, "7", {Pressed{Qt::Key_Backspace}}, "", "", 1},
        {"Backspace in an empty box", sizes, "", {Pressed{Qt::Key_Backspace}}, "", "", 1},
        {"Backspace twice in an empty box",
         sizes,
         "",
         {Pressed{Qt::Key_Backspace}, Pressed{Qt::Key_Backspace}},
         "",
         "",
         2},
        {"Backspace before the first character",
         sizes,
         "7",
         {Pressed{Qt::Key_Home}, Pressed{Qt::Key_Backspace}},
         "7",
         "",
         1},
        {"Shift+Backspace", sizes, "", {Pressed{Qt::Key_Backspace, Qt::ShiftModifier}}, "", "", 1},
        // A typed key that completes to the item already shown fires nothing.
        {"typed over the item it completes to", stakes, "1", {Typed{"1"}}, "1", "", 0},
        {"typed into the completed tail", sizes, "2", {Typed{"1"}, Typed{"0"}}, "10", "", 1},
        // Every other printable key fires.
        {"completes to another item", sizes, "2", {Typed{"1"}}, "10", "0", 1},
        {"no item begins with it", sizes, "2", {Typed{"0"}}, "0", "", 1},
        {"typed over the same text, no item begins with it", sizes, "0", {Typed{"0"}}, "0", "", 1},
        {"a space", sizes, "2", {Typed{" "}}, " ", "", 1},
        {"a Cyrillic letter", sizes, "2", {Typed{QStringLiteral("ж")}}, QStringLiteral("ж"), "", 1},
        {"typed on past every item",
         sizes,
         "2",
         {Typed{"1"}, Typed{"0"}, Typed{"0"}},
         "100",
         "",
         2},
    };
    for (QWidget* target : std::vector<QWidget*>{selector, selector->lineEdit()}) {
        const std::string where = target == selector ? "box: " : "line: ";
        for (const auto& c : cases) {
            start(c.items, c.start);
            QSignalSpy changed(selector, &platform::Selector::changed);
            for (const auto& action : c.actions) {
                act(target, action);
            }
            EXPECT_EQ(selector->text(), c.text) << where << c.name;
            EXPECT_EQ(selected(), c.selected) << where << c.name;
            EXPECT_EQ(changed.count(), c.changes) << where << c.name;
        }
    }
}

TEST_F(SelectorTest, TypedCharactersFollowTheRuleWhateverTheSequence) {
    // Random keys over a small alphabet that often completes and often does not; the widget must
    // end every typed character in the state typeCharacter gives.
    const QStringList items{"1", "10", "12", "2", "20", "Ab", "aC", "b1"};
    const std::vector<KeyAction> keys{
        Typed{"1"},
        Typed{"2"},
        Typed{"0"},
        Typed{"a"},
        Typed{"B"},
        Typed{"c"},
        Typed{"-"},
        Pressed{Qt::Key_Backspace},
        Pressed{Qt::Key_Left},
        Pressed{Qt::Key_Home},
        Pressed{Qt::Key_End, Qt::ShiftModifier},
        Pressed{Qt::Key_Delete},
    };
    std::mt19937 random(2024);
    start(items, "");
    QSignalSpy changed(selector, &platform::Selector::changed);
    int expectedChanges = 0;
    for (int step = 0; step < 400; ++step) {
        const KeyAction& key = keys[random() % keys.size()];
        const LineState before = selector->lineState();
        act(selector, key);
        const LineState after = selector->lineState();
        bool typedAsItIs = false;  // a character that completes nothing reports in any case
        if (const auto* typed = std::get_if<Typed>(&key)) {
            const platform::TypeAheadResult expected =
                typeCharacter(items, before, typed->character);
            ASSERT_EQ(after, expected.line)
                << "step " << step << " from " << show(before) << " typing "
                << typed->character.toStdString() << ": got " << show(after);
            typedAsItIs = expected.item < 0;
        }
        const auto* pressed = std::get_if<Pressed>(&key);
        const bool backspace = pressed != nullptr && pressed->key == Qt::Key_Backspace;
        expectedChanges += backspace || typedAsItIs || after.text != before.text ? 1 : 0;
        ASSERT_EQ(changed.count(), expectedChanges) << "step " << step;
    }
    EXPECT_GT(expectedChanges, 100);
}

TEST_F(SelectorTest, FocusFromTheKeyboardOrTheWindowSelectsTheWholeText) {
    QWidget other;
    other.resize(100, 50);
    other.show();
    const auto activate = [](QWidget& topLevel) {
        topLevel.activateWindow();
        return QTest::qWaitForWindowActive(&topLevel);
    };
    const struct {
        std::string name;
        std::function<void()> focus;  // brings the focus to the selector from elsewhere
        bool wholeSelected;
    } cases[] = {
        {"Tab", [&] { QTest::keyClick(elsewhere, Qt::Key_Tab); }, true},
        {"Shift+Tab", [&] { QTest::keyClick(elsewhere, Qt::Key_Backtab, Qt::ShiftModifier); },
         true},
        {"the window activated again",
         [&] {
             selector->setFocus();
             selector->lineEdit()->setCursorPosition(1);
             ASSERT_TRUE(activate(other));
             ASSERT_TRUE(activate(window));
         },
         true},
        {"a click into the text",
         [&] { QTest::mouseClick(selector->lineEdit(), Qt::LeftButton, {}, QPoint(2, 5)); }, false},
    };
    for (const auto& c : cases) {
        start(numbers(2, 10), "5");
        ASSERT_TRUE(activate(window)) << c.name;
        elsewhere->setFocus();
        selector->lineEdit()->deselect();
        c.focus();
        ASSERT_TRUE(selector->hasFocus()) << c.name;
        EXPECT_EQ(selected(), c.wholeSelected ? "5" : "") << c.name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        EXPECT_EQ(selector->text(), c.wholeSelected ? "10" : "15") << c.name;
    }
}

TEST_F(SelectorTest, TheWheelPicksTheNextItem) {
    start(numbers(2, 10), "4");
    QSignalSpy changed(selector, &platform::Selector::changed);
    const QPointF at(20, 12);
    QWheelEvent wheel(at, selector->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(selector, &wheel);
    EXPECT_EQ(selector->text(), "5");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SelectorTest, TheWheelChangesNothingWithoutTheFocus) {
    start(numbers(2, 10), "4");
    elsewhere->setFocus();
    ASSERT_TRUE(elsewhere->hasFocus());
    QSignalSpy changed(selector, &platform::Selector::changed);
    // Over the text, as over the drop-down button, the wheel neither turns the items nor takes
    // the focus.
    for (QWidget* target :
         {static_cast<QWidget*>(selector->lineEdit()), static_cast<QWidget*>(selector)}) {
        const QPointF at(target == selector ? selector->width() - 6 : 10, 8);
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        EXPECT_EQ(selector->text(), "4");
        EXPECT_TRUE(elsewhere->hasFocus());
    }
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(SelectorTest, TextFromAnInputMethodIsReportedOnce) {
    start(numbers(2, 10), "4");
    QSignalSpy changed(selector, &platform::Selector::changed);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("77"));
    QApplication::sendEvent(selector->lineEdit(), &commit);
    EXPECT_EQ(selector->text(), "77");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SelectorTest, LeavingKeepsTheTypedTextAndReportsNothing) {
    start({"Abc", "Bcd"}, "Abc");
    // Pasted, so no completion applies: one text matching an item that is not the current one,
    // one matching an item but for case.
    for (const QString& text : {QStringLiteral("Bcd"), QStringLiteral("abc")}) {
        selector->setFocus();
        QApplication::clipboard()->setText(text);
        selector->lineEdit()->selectAll();
        QTest::keyClick(selector, Qt::Key_V, Qt::ControlModifier);
        const int index = selector->currentIndex();
        QSignalSpy changed(selector, &platform::Selector::changed);
        QSignalSpy activated(selector, &QComboBox::activated);

        elsewhere->setFocus();
        ASSERT_TRUE(elsewhere->hasFocus());

        EXPECT_EQ(selector->text(), text);
        EXPECT_EQ(selector->currentIndex(), index);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(activated.count(), 0);
    }
}

TEST_F(SelectorTest, UndoLastsOneVisitToTheBox) {
    start({"2", "3", "10"}, "2");
    QSignalSpy changed(selector, &platform::Selector::changed);
    selector->setFocus();
    selector->lineEdit()->selectAll();
    QTest::keyClick(selector, '1');
    ASSERT_EQ(selector->text(), "10");
    QTest::keyClick(selector, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(selector->text(), "2") << "undo works while the player stays";
    QTest::keyClick(selector, '3');
    ASSERT_TRUE(selector->lineEdit()->isUndoAvailable());

    elsewhere->setFocus();
    ASSERT_TRUE(elsewhere->hasFocus());
    EXPECT_FALSE(selector->lineEdit()->isUndoAvailable());
    EXPECT_EQ(selector->text(), "3");
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(SelectorTest, UndoAndRedoLeaveTheLineWhole) {
    // Qt's own line edit leaves its selection outside the text after this redo.
    for (QWidget* target :
         {static_cast<QWidget*>(selector), static_cast<QWidget*>(selector->lineEdit())}) {
        start({"10", "20"}, "1");
        selector->setFocus();
        selector->lineEdit()->end(false);
        QTest::keyClick(target, Qt::Key_Left, Qt::ShiftModifier);
        testing_support::typeText(target, "z");
        ASSERT_EQ(selector->text(), "z");
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
        const platform::LineState line = selector->lineState();
        EXPECT_GE(line.selectionStart, 0);
        EXPECT_LE(line.selectionStart + line.selectionLength, line.text.size());
        EXPECT_LE(line.cursor, line.text.size());
        testing_support::typeText(target, "q");
        EXPECT_FALSE(selector->text().isEmpty());
    }
}

TEST_F(SelectorTest, UndoAndRedoLeaveNoHiddenSelectionOnAnEmptyLine) {
    // After this redo Qt's line edit is empty but keeps a selection no one can see, which would
    // select the next character typed, so the one after it would replace it.
    for (QWidget* target :
         {static_cast<QWidget*>(selector), static_cast<QWidget*>(selector->lineEdit())}) {
        start({"10", "20"}, "1");
        selector->setFocus();
        selector->lineEdit()->end(false);
        QTest::keyClick(target, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
        ASSERT_EQ(selector->text(), "");
        testing_support::typeText(target, "q");
        EXPECT_EQ(show(selector->lineState()), show(caretAt("q", 1)));
    }
}

TEST_F(SelectorTest, TheProgramsChangesReportNothing) {
    QSignalSpy changed(selector, &platform::Selector::changed);
    selector->addItems(numbers(2, 10));
    selector->setText("7");
    EXPECT_EQ(selector->text(), "7");
    EXPECT_EQ(selector->currentText(), "7");
    EXPECT_EQ(selector->currentIndex(), 5);
    selector->setText("any text");
    EXPECT_EQ(selector->text(), "any text");
    EXPECT_EQ(selector->count(), 9);
    selector->setCurrentIndex(0);
    selector->clear();
    EXPECT_EQ(changed.count(), 0);

    // After the program's changes a player's edit compares with what is shown now.
    selector->addItems(numbers(2, 10));
    selector->setText("5");
    selector->lineEdit()->selectAll();
    QTest::keyClick(selector, Qt::Key_Down);
    EXPECT_EQ(selector->text(), "6");
    EXPECT_EQ(changed.count(), 1);
}

}  // namespace
