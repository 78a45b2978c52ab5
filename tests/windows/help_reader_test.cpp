// The help for a screen reader: it opens in its text, whose lines are the lines the window shows,
// and the keys move a caret through them as readers expect of a text.
#include <QAccessible>
#include <QAccessibleTextInterface>

#include "help_window/help_reader.h"
#include "tests/windows/game_window_fixture.h"

namespace {

class HelpReading : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        form1->activateWindow();
        QTest::keyClick(form1.get(), Qt::Key_F1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form2.get()));
        reader = control<HelpReader>("HelpReader", form2.get());
        text = QAccessible::queryAccessibleInterface(reader)->textInterface();
        // The help takes the keyboard once it is shown, a moment after it is active.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == reader; }));
    }
    // The line a reader says at the caret, without its line break.
    QString lineAtCaret() {
        int start = 0;
        int end = 0;
        return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
            .remove('\n');
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }

    HelpReader* reader = nullptr;
    QAccessibleTextInterface* text = nullptr;
};

TEST_F(HelpReading, OpensInTheFirstLineOfTheRules) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), reader)
        << QApplication::focusWidget()->metaObject()->className() << " "
        << QApplication::focusWidget()->objectName().toStdString();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(reader);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_TRUE(accessible->state().focused);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Текст правил");
    // As the window shows it: the first label wraps after "Она".
    EXPECT_EQ(lineAtCaret(), "Игра написана зимой 2026 года. Она");
    // Readers split a line into runs of attributes: each character lies in one.
    int start = -1;
    int end = -1;
    text->attributes(5, &start, &end);
    EXPECT_LE(start, 5);
    EXPECT_GT(end, 5);
}

TEST_F(HelpReading, ArrowsReadLineByLineThroughRulesTablesAndCredits) {
    const std::vector<std::pair<int, QString>> steps = {
        {Qt::Key_Down, "повторяет настоящую лотерею."},
        {Qt::Key_Up, "Игра написана зимой 2026 года. Она"},
        {Qt::Key_Up, "Игра написана зимой 2026 года. Она"},
    };
    for (const auto& [pressed, line] : steps) {
        key(pressed);
        EXPECT_EQ(lineAtCaret(), line);
    }
    // Down through every line to the end: the example sentence runs on from the second text into
    // the third, the tables follow the rules, and the credits come last.
    QStringList lines{lineAtCaret()};
    for (int i = 0; i < 60; ++i) {
        key(Qt::Key_Down);
        if (lineAtCaret() == lines.last()) {
            break;
        }
        lines.append(lineAtCaret());
    }
    const QString all = lines.join('\n');
    EXPECT_TRUE(all.contains("значит выгрыш составит\n100*3=300 гривень.")) << all.toStdString();
    EXPECT_TRUE(lines.contains("Игра из 2 чисел: угадано 2 — 8.")) << all.toStdString();
    EXPECT_TRUE(
        lines.contains("Игра из 10 чисел: угадано 0 — 2, угадано 5 — 2, угадано 6 — 10, "
                       "угадано 7 — 55, угадано 8 — 500, угадано 9 — 5000, угадано 10 — "
                       "100000."))
        << all.toStdString();
    EXPECT_TRUE(lines.last().endsWith("программой.")) << all.toStdString();

    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(text->cursorPosition(), 0);
    key(Qt::Key_End);
    EXPECT_EQ(text->cursorPosition(), QString("Игра написана зимой 2026 года. Она").size());
    key(Qt::Key_Left);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(lineAtCaret(), "повторяет настоящую лотерею.") << "Right crosses the line break";
}

TEST_F(HelpReading, EscStillClosesAndTheNextOpeningStartsAtTheTop) {
    key(Qt::Key_Down);
    key(Qt::Key_Escape);
    EXPECT_FALSE(form2->isVisible());
    form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get()));
    QTest::keyClick(form1.get(), Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form2.get()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == reader; }));
    EXPECT_EQ(lineAtCaret(), "Игра написана зимой 2026 года. Она");
}

}  // namespace
