// Playing the board with the keyboard: the board is the focus cycle's stop after the buttons, its
// keys move a current number and choose it by the click rule, readers hear where it is and what
// a key chose, and a ring shows the focus on every colour while, and only while, it is there.
#include <QAccessible>
#include <QAccessibleInterface>

#include <cmath>
#include <vector>

#include "tests/windows/game_window_fixture.h"

namespace {

QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The WCAG contrast ratio of two colours.
double contrast(QRgb a, QRgb b) {
    auto luminance = [](QRgb colour) {
        auto channel = [](int value) {
            const double c = value / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
               0.0722 * channel(qBlue(colour));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class BoardKeys : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        QApplication::setActiveWindow(form1.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get()));
    }

    QWidget* boardWidget() { return control<QWidget>("Board"); }
    // Brings the focus to the board as Tab does.
    void focusBoard() {
        control<QPushButton>("Button4")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), boardWidget());
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    void typeDigits(const QString& digits) {
        testing_support::typeText(QApplication::focusWidget(), digits);
    }
    // The number whose cell a reader finds focused; 0 when none is.
    int focusedNumber() {
        int found = 0;
        for (int number = 1; number <= 80; ++number) {
            if (accessibleOf(form1->cellAt(number))->state().focused) {
                EXPECT_EQ(found, 0) << "two cells focused: " << found << " and " << number;
                found = number;
            }
        }
        return found;
    }
    // What the game last said aloud to readers, and in which role.
    QString announced() {
        QWidget* announcer = control<QWidget>("Announcer");
        EXPECT_EQ(accessibleOf(announcer)->role(), QAccessible::Notification);
        EXPECT_TRUE(announcer->isVisible()) << "a notification is spoken as it becomes showing";
        return accessibleOf(announcer)->text(QAccessible::Name);
    }
    QRect placeOnWindow(QWidget* widget) {
        return {widget->mapTo(form1.get(), QPoint(0, 0)), widget->size()};
    }
};

TEST_F(BoardKeys, TheFirstFocusIsTheGameSizeSelectorNotTheBoard) {
    // An editable selector may hand its focus on to its line edit.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused == selector("ComboBox1") ||
                focused->parentWidget() == selector("ComboBox1"))
        << focused->metaObject()->className();
}

TEST_F(BoardKeys, KeysMoveTheCurrentNumber) {
    struct Move {
        int key;
        Qt::KeyboardModifiers modifiers;
        int from;
        int to;
    };
    const Move moves[] = {
        {Qt::Key_Right, Qt::NoModifier, 1, 2},      {Qt::Key_Right, Qt::NoModifier, 10, 11},
        {Qt::Key_Right, Qt::NoModifier, 80, 80},    {Qt::Key_Left, Qt::NoModifier, 11, 10},
        {Qt::Key_Left, Qt::NoModifier, 1, 1},       {Qt::Key_Down, Qt::NoModifier, 5, 15},
        {Qt::Key_Down, Qt::NoModifier, 75, 75},     {Qt::Key_Up, Qt::NoModifier, 15, 5},
        {Qt::Key_Up, Qt::NoModifier, 5, 5},         {Qt::Key_Home, Qt::NoModifier, 45, 41},
        {Qt::Key_End, Qt::NoModifier, 45, 50},      {Qt::Key_Home, Qt::ControlModifier, 45, 1},
        {Qt::Key_End, Qt::ControlModifier, 45, 80}, {Qt::Key_PageUp, Qt::NoModifier, 45, 5},
        {Qt::Key_PageDown, Qt::NoModifier, 45, 75},
    };
    focusBoard();
    EXPECT_EQ(focusedNumber(), 1) << "the board starts at 1";
    for (const Move& move : moves) {
        SCOPED_TRACE(QStringLiteral("key %1 from %2").arg(move.key).arg(move.from).toStdString());
        typeDigits(QString::number(move.from));
        key(Qt::Key_Escape);  // ends the typed number
        ASSERT_EQ(focusedNumber(), move.from);
        key(move.key, move.modifiers);
        EXPECT_EQ(focusedNumber(), move.to);
    }
    EXPECT_EQ(board(), std::string(80, '.')) << "moving chooses nothing";
    EXPECT_EQ(state().PicksLeft, 2);
}

TEST_F(BoardKeys, TypedDigitsGoToTheirNumber) {
    const std::pair<const char*, int> typings[] = {
        {"7", 7}, {"42", 42}, {"80", 80}, {"10", 10}, {"95", 5}, {"123", 3}, {"81", 1}, {"0", 1},
    };
    focusBoard();
    for (const auto& [digits, number] : typings) {
        SCOPED_TRACE(digits);
        key(Qt::Key_Home, Qt::ControlModifier);  // back to 1, and a fresh number
        typeDigits(digits);
        EXPECT_EQ(focusedNumber(), number);
    }
}

TEST_F(BoardKeys, SpaceAndEnterChooseByTheClickRule) {
    typeInto("ComboBox1", "3");
    focusBoard();
    typeDigits("42");
    key(Qt::Key_Space);
    EXPECT_EQ(announced(), "42 выбрано");
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    EXPECT_EQ(announced(), "43 выбрано");
    // Chosen again: the pick is spent, as a second click spends it.
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(state().PicksLeft, 0);
    key(Qt::Key_Right);
    key(Qt::Key_Space);
    EXPECT_EQ(announced(), "44 свободно") << "no pick left: the number stays free";
    EXPECT_EQ(board(), boardWith({{'c', {42, 43}}}));
    EXPECT_EQ(QApplication::focusWidget(), boardWidget());
}

TEST_F(BoardKeys, ReadersFindTheFocusOnTheCurrentNumberOnlyWhileTheBoardHasIt) {
    EXPECT_EQ(focusedNumber(), 0) << "no cell holds the focus while the selector has it";
    focusBoard();
    EXPECT_EQ(focusedNumber(), 1);
    key(Qt::Key_Down);
    EXPECT_EQ(focusedNumber(), 11);
    EXPECT_FALSE(accessibleOf(boardWidget())->state().focused) << "the focus is on the cell";
    EXPECT_EQ(accessibleOf(boardWidget())->role(), QAccessible::Grouping);
    EXPECT_EQ(accessibleOf(boardWidget())->text(QAccessible::Name), "Числа");
    EXPECT_EQ(accessibleOf(boardWidget())->childCount(), 80);

    focusSelector("ComboBox2");
    EXPECT_EQ(focusedNumber(), 0);
}

TEST_F(BoardKeys, MouseClicksOnCellsLeaveTheFocusWhereItWas) {
    QPushButton* help = control<QPushButton>("Button1");
    help->setFocus(Qt::TabFocusReason);
    clickThroughWindow(form1->cellAt(5));
    EXPECT_EQ(QApplication::focusWidget(), help);
    EXPECT_EQ(board(), boardWith({{'c', {5}}}));

    focusBoard();
    clickThroughWindow(form1->cellAt(9));
    EXPECT_EQ(QApplication::focusWidget(), boardWidget());
    EXPECT_EQ(focusedNumber(), 1) << "a click does not move the current number";
    EXPECT_EQ(board(), boardWith({{'c', {5, 9}}}));
}

TEST_F(BoardKeys, TheFocusRingStandsOutOnEveryCellColourAndGoesWithTheFocus) {
    // Four neighbours in the four states: 1 guessed, 2 missed, 3 chosen, 4 free.
    clickCell(1);
    clickCell(3);
    random.append({1, 2, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38});
    clickButton("Button2");
    watcher.expectNone();
    ASSERT_EQ(board().substr(0, 4), "gmc.");

    QWidget* boardArea = boardWidget();
    control<QPushButton>("Button4")->setFocus(Qt::TabFocusReason);
    const QImage unfocused = form1->grab(placeOnWindow(boardArea).adjusted(-4, -4, 4, 4)).toImage();
    focusBoard();
    const QRgb colours[] = {0x0000FF, 0xFFFF00, 0x00FF00, 0xD4D0C8};
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        typeDigits(QString::number(number));
        key(Qt::Key_Escape);
        const QRect cell = placeOnWindow(form1->cellAt(number));
        const QImage shown = form1->grab().toImage();
        const QRgb inside = shown.pixel(cell.left() + 1, cell.top() + 1) & 0xFFFFFFU;
        EXPECT_EQ(inside, colours[number - 1]) << "the cell keeps its colour";
        // Left of the cell's middle, from the outside in: the ring's pixels.
        double best = 0;
        for (int x = cell.left() - 3; x < cell.left(); ++x) {
            best = std::max(best, contrast(shown.pixel(x, cell.center().y()), inside));
        }
        EXPECT_GE(best, 7.0) << "the mark stands out on the cell's colour";
        const QRgb above = shown.pixel(cell.center().x(), cell.top() - 3) & 0xFFFFFFU;
        EXPECT_EQ(above, 0x000000U) << "the ring goes round the cell";
    }
    control<QPushButton>("Button4")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form1->grab(placeOnWindow(boardArea).adjusted(-4, -4, 4, 4)).toImage(), unfocused)
        << "without the focus, the board looks as before";
}

TEST_F(BoardKeys, EveryControlShowsItsFocusOnTheYellowWindow) {
    for (const char* name :
         {"ComboBox1", "ComboBox2", "Button1", "Button2", "Button3", "Button4"}) {
        SCOPED_TRACE(name);
        QWidget* controlWidget = control<QWidget>(name);
        controlWidget->setFocus(Qt::TabFocusReason);
        const QRect place = placeOnWindow(controlWidget);
        const QImage shown = form1->grab().toImage();
        // The ring's outer pixels, beside the control on the window's yellow where nothing else is.
        const QPoint outside = place.right() < 497 ? QPoint(place.right() + 3, place.center().y())
                                                   : QPoint(place.left() - 3, place.center().y());
        const QRgb ring = shown.pixel(outside) & 0xFFFFFFU;
        EXPECT_GE(contrast(ring, 0xFFFF00), 7.0) << "ring colour " << std::hex << ring;
    }
    QApplication::setActiveWindow(form2.get());
    form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form2.get()));
    EXPECT_FALSE(control<QWidget>("FocusRing")->isVisible())
        << "no ring while the window does not have the keyboard";
}

TEST_F(BoardKeys, EnterAndKeypadEnterPressTheFocusedButton) {
    auto pressWith = [this](const char* name, int key, Qt::KeyboardModifiers modifiers) {
        QApplication::setActiveWindow(form1.get());
        QPushButton* button = control<QPushButton>(name);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key(key), modifiers);
    };
    random.append({11, 12});
    pressWith("Button4", Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(board(), boardWith({{'c', {11, 12}}})) << "Enter pressed «Авто»";

    random.append({11, 12, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38});
    pressWith("Button2", Qt::Key_Enter, Qt::KeypadModifier);
    watcher.expectShown({gameMessage(expected::kWin)});
    EXPECT_EQ(readOuts(), "107 | выгрыш=8 | день-1") << "keypad Enter pressed the result button";
    // The ticket's outcome is said at once, with no key pressed after it.
    EXPECT_EQ(announced(), "Угадано 2 из 2. выгрыш=8. Ваши деньги 107.");

    pressWith("Button3", Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(board().substr(10, 2), "gg") << "Ctrl+Enter is not a press";
    pressWith("Button3", Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(board(), std::string(80, '.')) << "Enter pressed «играть еще»";
}

TEST_F(BoardKeys, ALosingTicketIsToldToo) {
    clickCell(79);
    clickCell(80);
    random.append({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    clickButton("Button2");
    watcher.expectNone();
    EXPECT_EQ(announced(), "Угадано 0 из 2. выгрыш=. Ваши деньги 99.");
}

}  // namespace
