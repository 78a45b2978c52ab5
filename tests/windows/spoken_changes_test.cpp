// What a player who cannot see the board hears, judged against what a sighted one sees: every
// message the game says without a key, in order, with the message boxes among them.
#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "tests/windows/game_window_fixture.h"

namespace {

// Writes down each message as a reader gets it: the notification's name, the moment it shows.
class HeardMessages : public QObject {
  public:
    // Watches the announcer without owning it, so the widget has to outlive any later event this
    // object handles.
    explicit HeardMessages(QWidget* announcer) : announcer_(announcer) {
        announcer->installEventFilter(this);
    }
    // Empties the list as it returns it, so each check covers only what was said since the last
    // take. A bare call discards the messages of a test's preparation.
    std::vector<std::string> take() { return std::exchange(heard_, {}); }
    void add(const QString& text) { heard_.push_back(text.toStdString()); }

  protected:
    // Records on Show alone: a message counts once each time the announcer appears, and a text
    // changed while it stays visible would not be written down. The name is read through the
    // accessibility interface, as a screen reader would, and not from the widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == announcer_ && event->type() == QEvent::Show) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(announcer_);
            EXPECT_EQ(accessible->role(), QAccessible::Notification);
            add(accessible->text(QAccessible::Name));
        }
        // Passing the event on lets the announcer still show itself normally.
        return false;
    }

  private:
    QWidget* announcer_;
    std::vector<std::string> heard_;
};

using Heard = std::vector<std::string>;

std::string boxSaying(const char* text) {
    return std::string("box ") + text;
}

// The twenty numbers 1 ... 20 with the given ones in place of the first few.
std::vector<int> drawWith(std::vector<int> first) {
    // Given numbers are skipped when the count reaches them, which keeps the draw distinct. For
    // {42, 7} it adds 1 to 6 and 8 to 19, so 20 is never reached. The given numbers must
    // themselves be distinct and at most twenty.
    for (int number = 1; first.size() < 20; ++number) {
        if (std::find(first.begin(), first.end(), number) == first.end()) {
            first.push_back(number);
        }
    }
    return first;
}

// Puts spoken messages and message boxes into one list, so that a test can check their order
// against each other and not just their contents.
class SpokenChanges : public GameWindowTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, since the announcer is looked up among the window's
        // controls.
        GameWindowTest::SetUp();
        heard = std::make_unique<HeardMessages>(control<QWidget>("Announcer"));
        // A box comes among the messages where it opens.
        watcher.setOnBox(
            [this](const MessageBoxWatcher::Box& box) { heard->add("box " + box.text); });
    }
    // Presses F2, which says the current state of the ticket again. The window is made active
    // first so that the key reaches it. A failed ASSERT here leaves only this helper, not the test
    // that called it.
    void repeatKey() {
        form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get()));
        QTest::keyClick(form1.get(), Qt::Key_F2);
    }

    std::unique_ptr<HeardMessages> heard;
};

TEST_F(SpokenChanges, AnOwnTicketIsToldNumberByNumberAndItsOutcomeAfterTheDraw) {
    repeatKey();
    EXPECT_EQ(heard->take(), Heard{"Билет ещё не разыгран."});
    typeInto("ComboBox1", "3");
    EXPECT_EQ(heard->take(), Heard{"Выберите 3 из 80."}) << "nothing to clear yet";
    // The second 42 uses up the third pick although it marks no new cell. That is why 80 is
    // refused with every number said to be chosen, and the board shows just 7 and 42.
    for (int number : {7, 42, 42, 80}) {
        clickCell(number);
    }
    EXPECT_EQ(heard->take(),
              (Heard{"7 выбрано", "42 выбрано", "42 уже выбрано", "Все числа выбраны."}));
    EXPECT_EQ(board(), boardWith({{'c', {7, 42}}}));

    // Game size 3, stake 1, 7 and 42 drawn: a prize of 2, and 100 + 2 − 1 in the purse.
    random.append(drawWith({42, 7}));
    clickButton("Button2");
    const std::string outcome =
        "Угадано 2 из 3: 7, 42. выгрыш=2. Ваши деньги 101. День 1. Выпали: 1, 2, 3, 4, 5, 6, 7, "
        "8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 42.";
    EXPECT_EQ(heard->take(), (Heard{outcome, boxSaying(expected::kWin)}))
        << "the outcome first, the box after it";
    watcher.expectShown({gameMessage(expected::kWin)});
    EXPECT_EQ(readOuts(), "101 | выгрыш=2 | день-1");

    repeatKey();
    EXPECT_EQ(heard->take(), Heard{outcome});
    // Once the ticket is played, the result, a cell and the quick pick are all refused with the
    // same message, one for each press.
    clickButton("Button2");
    clickCell(9);
    clickButton("Button4");
    EXPECT_EQ(heard->take(),
              (Heard{"Билет уже разыгран.", "Билет уже разыгран.", "Билет уже разыгран."}));
}

TEST_F(SpokenChanges, RefusedPressesSayWhyOnce) {
    typeInto("ComboBox1", "3");
    clickCell(5);
    heard->take();
    clickButton("Button2");
    clickButton("Button4");
    EXPECT_EQ(heard->take(),
              (Heard{"Не все числа выбраны: осталось 2.", "Часть чисел уже выбрана."}));
    EXPECT_EQ(board(), boardWith({{'c', {5}}})) << "both refused";
    EXPECT_EQ(random.seedings(), 0);
    // A held key presses a button once, and so says its reason once.
    QPushButton* result = control<QPushButton>("Button2");
    result->setFocus(Qt::TabFocusReason);
    QTest::keyPress(result, Qt::Key_Return);
    // The last argument marks this press as an auto-repeat, as a key held down sends it. It is
    // sent between a real press and its release, and must not add a second message.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(result, &held);
    QTest::keyRelease(result, Qt::Key_Return);
    EXPECT_EQ(heard->take(), Heard{"Не все числа выбраны: осталось 2."});
}

TEST_F(SpokenChanges, QuickPickSaysItsNumbersInTheBoardsOrder) {
    typeInto("ComboBox1", "3");
    heard->take();
    // Scripted out of order on purpose: the message must say 4, 17, 30 as the board shows them,
    // not in the order picked.
    random.append({30, 4, 17});
    clickButton("Button4");
    EXPECT_EQ(board(), boardWith({{'c', {4, 17, 30}}}));
    clickButton("Button4");
    EXPECT_EQ(heard->take(), (Heard{"Компьютер выбрал: 4, 17, 30.", "Все числа выбраны."}));
}

// The words about clearing are said only when a chosen cell was really removed. Typing "1" right
// after Button3 finds an empty board, so only the new size is said; typing "5" after 12 was chosen
// says both.
TEST_F(SpokenChanges, ANewTicketSaysTheBoardWasClearedAndHowManyToChoose) {
    clickButton("Button3");
    EXPECT_EQ(heard->take(), Heard{"Выберите 2 из 80."}) << "nothing was on the board";
    clickCell(11);
    clickButton("Button3");
    EXPECT_EQ(board(), std::string(80, '.'));
    typeInto("ComboBox1", "1");  // completes to 10
    clickCell(12);
    typeInto("ComboBox1", "5");
    EXPECT_EQ(heard->take(),
              (Heard{"11 выбрано", "Поле очищено. Выберите 2 из 80.", "Выберите 10 из 80.",
                     "12 выбрано", "Поле очищено. Выберите 5 из 80."}));

    typeInto("ComboBox1", "x");
    watcher.expectShown({notAnIntegerBox("x")});
    EXPECT_EQ(heard->take(), Heard{"box " + notAnIntegerBox("x").text.toStdString()})
        << "a size refused by its error box is not said as a new ticket";
}

TEST_F(SpokenChanges, ATypedStakeIsSaidAsTheBoxsNewValue) {
    typeInto("ComboBox2", "5");
    typeInto("ComboBox2", "1");  // the first item that begins so
    // Unlike typeInto, this continues the text already there, so "1" becomes "10" and the whole
    // new value is said, not the key.
    type("ComboBox2", "0");
    EXPECT_EQ(heard->take(), (Heard{"Ставка 5.", "Ставка 1.", "Ставка 10."}));
    EXPECT_EQ(selector("ComboBox2")->text(), "10");
}

TEST_F(SpokenChanges, TheOutcomeComesBeforeTheGoalBox) {
    typeInto("ComboBox2", "99999");
    clickCell(1);
    clickCell(2);
    // Drops what the stake and the two picks said, leaving only the result's messages to compare.
    heard->take();
    random.append(drawWith({1, 2}));
    clickButton("Button2");
    // 100 + 8 × 99999 − 99999.
    EXPECT_EQ(heard->take(),
              (Heard{"Угадано 2 из 2: 1, 2. выгрыш=799992. Ваши деньги 700093. День 1. Выпали: "
                     "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20.",
                     boxSaying(expected::kWin), boxSaying(expected::kGoal)}));
    watcher.expectShown({gameMessage(expected::kWin), gameMessage(expected::kGoal)});
}

// The stake of 100 takes the whole purse and 79 and 80 miss the draw of 1 to 20, so the money
// falls to 0 and the game ends the process. The outcome must still be said before that box.
TEST_F(SpokenChanges, TheLastOutcomeComesBeforeTheBankruptcyBox) {
    // In this style the child process runs the test afresh from its start, so the fixture is set
    // up there too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    allowTheProcessToEnd();
    EXPECT_EXIT(
        {
            watcher.setOnBox([this](const MessageBoxWatcher::Box& box) {
                // What the child has heard is lost when it ends, so it goes to stderr, where the
                // death test matches its pattern. This hook replaces the one from SetUp; printing
                // the waiting messages before the box keeps their real order.
                for (const std::string& message : heard->take()) {
                    std::fprintf(stderr, "said [%s]\n", message.c_str());
                }
                std::fprintf(stderr, "box [%s]\n", box.text.toUtf8().constData());
            });
            typeInto("ComboBox2", "100");
            clickCell(79);
            clickCell(80);
            heard->take();
            random.append(drawWith({}));
            clickButton("Button2");
            std::abort();  // never reached: the process ends inside the result
        },
        testing::ExitedWithCode(0),
        "said \\[Угадано 0 из 2\\. выгрыш=\\. Ваши деньги 0\\. День 1\\. Выпали: 1, 2, 3, 4, 5, 6, "
        "7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20\\.\\]\nbox \\[вы банкрот\\]");
}

}  // namespace
