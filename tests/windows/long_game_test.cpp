// Thousands of tickets through the real window with the real generator: every ticket must leave a
// whole draw on the board, move the purse and the day by the rules, and show exactly the messages
// and the pause the settlement owes it.
#include <QColor>

#include <cstdlib>
#include <vector>

#include "game/prize_table.h"
#include "tests/support/expected_texts.h"
#include "tests/support/key_typing.h"
#include "tests/windows/game_window_fixture.h"

namespace {

class LongGame : public ::testing::Test {
  protected:
    void SetUp() override {
        // A clock that moves on at every seeding keeps the game reproducible.
        random.seed(1);
        form2 = std::make_unique<TForm2>();
        // The settlement's pause is written down instead of slept: the real one is the same call
        // with a real wait, and thousands of them would be most of this test's time.
        form1 = std::make_unique<TForm1>(
            state, *form2, random, [this] { ++terminations; },
            [this](int milliseconds) { pauses.push_back(milliseconds); });
        form1->show();
    }

    void typeInto(const char* name, const QString& text) {
        QLineEdit* edit = form1->findChild<platform::Selector*>(name)->lineEdit();
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        testing_support::typeText(edit, text);
    }

    // How many cells show this colour, compared with its literal value.
    int cellsIn(QRgb colour) const {
        int count = 0;
        for (int n = 1; n <= expected::kHighestNumber; ++n) {
            count += form1->cellAt(n)->background().rgb() == colour ? 1 : 0;
        }
        return count;
    }

    std::uint32_t clock = 0;
    core::ClockSeededRandom random{[this] { return clock += 7; }};
    int terminations = 0;
    std::vector<int> pauses;
    game::GameState state;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm1> form1;
    MessageBoxWatcher watcher;
};

TEST_F(LongGame, EveryTicketDrawsTwentyAndSettlesByTheTable) {
    const QRgb chosenColour = qRgb(0, 255, 0);
    const QRgb guessedColour = qRgb(0, 0, 255);
    const QRgb missedColour = qRgb(255, 255, 0);
    const char* sizes[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const char* stakes[] = {"1", "2", "3", "1", "5", "1", "10"};
    int bankruptcies = 0;
    for (int tickets = 0; tickets < 2000; ++tickets) {
        SCOPED_TRACE(tickets);
        const char* size = sizes[tickets % std::size(sizes)];
        const char* stake = stakes[(tickets / 3) % std::size(stakes)];
        typeInto("ComboBox2", stake);
        typeInto("ComboBox1", size);
        const std::int32_t money = state.Money;
        const std::int32_t day = state.DayNo;
        const int terminationsBefore = terminations;
        pauses.clear();

        QTest::mouseClick(form1->findChild<QPushButton*>("Button4"), Qt::LeftButton);
        ASSERT_EQ(cellsIn(chosenColour), std::atoi(size));
        QTest::mouseClick(form1->findChild<QPushButton*>("Button2"), Qt::LeftButton);

        const int guessed = cellsIn(guessedColour);
        ASSERT_EQ(guessed + cellsIn(missedColour), expected::kDrawSize);
        ASSERT_EQ(guessed, state.Hits);
        const std::int32_t factor = game::PrizeTable::factor(std::atoi(size), guessed);
        ASSERT_EQ(state.Money - money, std::atoi(stake) * factor - std::atoi(stake));
        ASSERT_EQ(state.DayNo, day + 1);

        std::vector<int> pause;
        std::vector<MessageBoxWatcher::Expected> boxes;
        if (factor > 0) {
            pause.push_back(expected::kWinPauseMs);
            boxes.push_back(gameMessage(expected::kWin));
        }
        if (state.Money > expected::kGoalPurse) {
            boxes.push_back(gameMessage(expected::kGoal));
        }
        if (state.Money < 1) {
            boxes.push_back(gameMessage(expected::kBankrupt));
        }
        ASSERT_EQ(pauses, pause);
        ASSERT_EQ(terminations - terminationsBefore, state.Money < 1 ? 1 : 0);
        watcher.expectShown(boxes);
        ASSERT_FALSE(HasFailure());
        // A bankrupt player would start the program again; the game goes on from a fresh purse.
        if (state.Money < 1) {
            ++bankruptcies;
            state.Money = expected::kStartPurse;
        }
    }
    EXPECT_GT(bankruptcies, 10);
}

}  // namespace
