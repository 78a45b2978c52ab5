// platform::Selector driven by arbitrary key sequences on the offscreen platform. Every typed
// character must do what a model of the type-ahead rule, written here from the header comment,
// says, as far as the line edit's length limit lets it in; every key must leave a selection and
// caret within the text and fire changed() exactly once when it changed the text, was Backspace or
// a character that completed nothing, and never otherwise; typed text must never become an item.
// Any disagreement aborts.
//
// Input: two bytes choose the items from a pool, one byte the starting text, every further byte
// one key, sent to the selector or to its line edit.

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/widgets/selector.h"
#include "tests/support/key_typing.h"

namespace {

// Items that begin with one another, differ only in case, are Cyrillic or empty.
const std::array<QString, 12> kItemPool = {
    QStringLiteral("10"),   QStringLiteral("100"),  QStringLiteral("1"),   QStringLiteral("2"),
    QStringLiteral("Abc"),  QStringLiteral("abd"),  QStringLiteral("Bcd"), QStringLiteral("Два"),
    QStringLiteral("два "), QStringLiteral("Один"), QStringLiteral("ёЖ"),  QString(),
};

// Characters that complete some item in some case, and some that complete none.
const std::array<QString, 16> kCharacters = {
    QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("a"),
    QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("D"), QStringLiteral("z"),
    QStringLiteral(" "), QStringLiteral("-"), QStringLiteral("д"), QStringLiteral("Д"),
    QStringLiteral("в"), QStringLiteral("Ё"), QStringLiteral("ж"), QStringLiteral("$"),
};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Editing, moving, selecting, clipboard, undo and item keys; none that opens the list.
const std::array<Key, 22> kKeys = {{
    {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
    {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},
    {Qt::Key_Left, Qt::ShiftModifier},   {Qt::Key_Right, Qt::ShiftModifier},
    {Qt::Key_Home, Qt::ShiftModifier},   {Qt::Key_End, Qt::ShiftModifier},
    {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Y, Qt::ControlModifier},    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},
    {Qt::Key_PageUp, Qt::NoModifier},    {Qt::Key_PageDown, Qt::NoModifier},
    {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Escape, Qt::NoModifier},
}};

bool sameIgnoringCase(QChar a, QChar b) {
    return a.toCaseFolded() == b.toCaseFolded();
}

bool beginsWith(const QString& item, const QString& start) {
    if (item.size() < start.size()) {
        return false;
    }
    for (qsizetype i = 0; i < start.size(); ++i) {
        if (!sameIgnoringCase(item[i], start[i])) {
            return false;
        }
    }
    return true;
}

// The type-ahead rule, read from the comment on platform::typeCharacter.
platform::TypeAheadResult model(const QStringList& items, const platform::LineState& before,
                                const QString& character) {
    const bool selected = before.selectionLength > 0;
    const QString looked =
        (selected ? before.text.left(before.selectionStart) : before.text) + character;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (beginsWith(items[i], looked)) {
            const auto typed = static_cast<int>(looked.size());
            const auto end = static_cast<int>(items[i].size());
            return {{items[i], typed, end - typed, end}, static_cast<int>(i)};
        }
    }
    const int at = selected ? before.selectionStart : before.cursor;
    const QString text = before.text.left(at) + character +
                         before.text.mid(at + (selected ? before.selectionLength : 0));
    const int cursor = at + static_cast<int>(character.size());
    return {{text, cursor, 0, cursor}, -1};
}

// Qt's line edit holds at most this many characters, its default maxLength: a character typed
// into a full line with nothing selected goes nowhere, and the caret stays.
constexpr qsizetype kLineEditLimit = 32767;

platform::LineState asTheLineTakesIt(const platform::LineState& before,
                                     const platform::TypeAheadResult& typed) {
    if (typed.item < 0 && before.selectionLength == 0 && before.text.size() >= kLineEditLimit) {
        return before;
    }
    return typed.line;
}

bool withinText(const platform::LineState& line) {
    const auto length = static_cast<int>(line.text.size());
    return line.selectionStart >= 0 && line.selectionLength >= 0 &&
           line.selectionStart + line.selectionLength <= length && line.cursor >= 0 &&
           line.cursor <= length;
}

std::string show(const platform::LineState& line) {
    // Copying and pasting doubles a text up to the line's limit; its start and length say enough.
    const QString shown =
        line.text.size() > 80
            ? line.text.left(80) + "\"... (" + QString::number(line.text.size()) + " characters)"
            : line.text + "\"";
    return "\"" + shown.toStdString() + " selection " + std::to_string(line.selectionStart) + "+" +
           std::to_string(line.selectionLength) + " caret " + std::to_string(line.cursor);
}

[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "Selector: %s\n", what.c_str());
    std::abort();
}

// One window with one selector for the whole run, as the game has.
struct Stage {
    Stage() {
        window.resize(300, 100);
        selector->setGeometry(10, 10, 120, 24);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            broken("the window never showed");
        }
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) {
            broken("the window never became active");
        }
        selector->setFocus();
        if (selector->lineEdit()->maxLength() != kLineEditLimit) {
            broken("the line edit's length limit is not the model's");
        }
        QObject::connect(selector, &platform::Selector::changed, [this] { ++changes; });
    }

    QWidget window;
    platform::Selector* selector = new platform::Selector(&window);
    int changes = 0;
};

std::unique_ptr<QApplication> application;
std::unique_ptr<Stage> stage;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<QApplication>(*argc, *argv);
    stage = std::make_unique<Stage>();
    // Qt's own statics, made while the application started, must outlive the window; handlers
    // registered after them run before they are destroyed.
    std::atexit([] {
        stage.reset();
        application.reset();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    platform::Selector& selector = *stage->selector;
    QStringList items;
    const unsigned chosen = data[0] | (data[1] << 8U);
    for (std::size_t i = 0; i < kItemPool.size(); ++i) {
        if ((chosen >> i) & 1U) {
            items.append(kItemPool[i]);
        }
    }
    // Each input starts afresh: no items, undo history or clipboard left from the one before.
    QApplication::clipboard()->clear();
    selector.clear();
    selector.addItems(items);
    selector.setText(kItemPool[data[2] % kItemPool.size()]);
    if (data[2] & 0x80U) {
        selector.lineEdit()->selectAll();
    }

    for (std::size_t i = 3; i < size; ++i) {
        QWidget* target = (data[i] & 0x80U) ? static_cast<QWidget*>(selector.lineEdit())
                                            : static_cast<QWidget*>(&selector);
        const std::size_t action = (data[i] & 0x7FU) % (kCharacters.size() + kKeys.size());
        const platform::LineState before = selector.lineState();
        stage->changes = 0;
        std::string done;
        bool typedAsItIs = false;

        if (action < kCharacters.size()) {
            const QString& character = kCharacters[action];
            done = "typing \"" + character.toStdString() + "\"";
            const platform::TypeAheadResult expected = model(items, before, character);
            typedAsItIs = expected.item < 0;
            const platform::TypeAheadResult rule =
                platform::typeCharacter(items, before, character);
            if (!(rule.line == expected.line) || rule.item != expected.item) {
                broken(done + " on " + show(before) + ": TypeCharacter gives " + show(rule.line) +
                       " and item " + std::to_string(rule.item) + ", the model " +
                       show(expected.line) + " and item " + std::to_string(expected.item));
            }
            testing_support::typeText(target, character);
            const platform::LineState after = selector.lineState();
            const platform::LineState taken = asTheLineTakesIt(before, expected);
            if (!(after == taken)) {
                broken(done + " on " + show(before) + " gave " + show(after) + ", the model " +
                       show(taken));
            }
            if (expected.item >= 0 && selector.currentIndex() != expected.item) {
                broken("a completion left another item current");
            }
        } else {
            const Key& key = kKeys[action - kCharacters.size()];
            done = QKeySequence(key.modifiers | key.key).toString().toStdString();
            QTest::keyClick(target, key.key, key.modifiers);
        }

        if (!withinText(selector.lineState())) {
            broken(done + " on " + show(before) + " left the line at " +
                   show(selector.lineState()));
        }
        const bool textChanged = selector.text() != before.text;
        const bool backspace = action >= kCharacters.size() &&
                               kKeys[action - kCharacters.size()].key == Qt::Key_Backspace;
        if (stage->changes != (textChanged || backspace || typedAsItIs ? 1 : 0)) {
            broken(done + " on " + show(before) + (textChanged ? " changed" : " kept") +
                   " the text and fired changed() " + std::to_string(stage->changes) + " times");
        }
        for (int item = 0; item < selector.count(); ++item) {
            if (item >= items.size() || selector.itemText(item) != items[item]) {
                broken("the items changed");
            }
        }
        if (selector.count() != items.size()) {
            broken("an item went missing");
        }
    }
    QApplication::processEvents();
    return 0;
}
