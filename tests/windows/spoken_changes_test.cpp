// What a player who cannot see the board hears, judged against what a sighted one sees: every
// message the game says without a key, in order, with the message boxes among them.
#include <QAccessible>
#include <QEvent>

#include <cstdio>
#include <vector>

#include "tests/windows/game_window_fixture.h"

namespace {

// Writes down each message as a reader gets it: the notification's name, the moment it shows.
class HeardMessages : public QObject {
  public:
    explicit HeardMessages(QWidget* announcer) : announcer_(announcer) {
        announcer->installEventFilter(this);
    }
    std::vector<QString> take() { return std::exchange(heard_, {}); }
    void add(const QString& text) { heard_.push_back(text); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == announcer_ && event->type() == QEvent::Show) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(announcer_);
            EXPECT_EQ(accessible->role(), QAccessible::Notification);
            heard_.push_back(accessible->text(QAccessible::Name));
        }
        return false;
    }

  private:
    QWidget* announcer_;
    std::vector<QString> heard_;
};

using Heard = std::vector<QString>;

// The twenty numbers 1 ... 20 with the given ones in place of the first few.
std::vector<int> DrawWith(std::vector<int> first) {
    for (int number = 1; first.size() < 20; ++number) {
        if (std::find(first.begin(), first.end(), number) == first.end()) {
            first.push_back(number);
        }
    }
    return first;
}

class SpokenChanges : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        heard = std::make_unique<HeardMessages>(control<QWidget>("Announcer"));
        // A box comes among the messages where it opens.
        watcher.setOnBox([this](const MessageBoxWatcher::Box& box) { heard->add("box " + box.text); });
    }
    void repeatKey() { QTest::keyClick(form1.get(), Qt::Key_F2); }

    std::unique_ptr<HeardMessages> heard;
};

TEST_F(SpokenChanges, AnOwnTicketIsToldNumberByNumberAndItsOutcomeAfterTheDraw) {
    repeatKey();
    EXPECT_EQ(heard->take(), Heard{"Билет ещё не разыгран."});
    typeInto("ComboBox1", "3");
    EXPECT_EQ(heard->take(), Heard{"Выберите 3 из 80."}) << "nothing to clear yet";
    for (int number : {7, 42, 42, 80}) {
        clickCell(number);
    }
    EXPECT_EQ(heard->take(), (Heard{"7 выбрано", "42 выбрано", "42 уже выбрано",
                                    "Все числа выбраны."}));
    EXPECT_EQ(board(), boardWith({{'c', {7, 42}}}));

    // Game size 3, stake 1, 7 and 42 drawn: a prize of 2, and 100 + 2 − 1 in the purse.
    random.Append(DrawWith({42, 7}));
    clickButton("Button2");
    const QString outcome =
        "Угадано 2 из 3: 7, 42. выгрыш=2. Ваши деньги 101. День 1. Выпали: 1, 2, 3, 4, 5, 6, 7, "
        "8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 42.";
    EXPECT_EQ(heard->take(), (Heard{outcome, "box " + QString::fromUtf8(expected::kWin)}))
        << "the outcome first, the box after it";
    watcher.expectShown({GameMessage(expected::kWin)});
    EXPECT_EQ(readOuts(), "101 | выгрыш=2 | день-1");

    repeatKey();
    EXPECT_EQ(heard->take(), Heard{outcome});
    clickButton("Button2");
    clickCell(9);
    clickButton("Button4");
    EXPECT_EQ(heard->take(),
              (Heard{"Билет уже разыгран.", "Билет уже разыгран.", "Билет уже разыгран."}));
}
