// Thousands of tickets through the real window with the real generator: every ticket must leave a
// whole draw on the board and move the purse and the day by the rules.
#include <algorithm>

#include "game/prize_table.h"
#include "tests/support/key_typing.h"
#include "tests/windows/game_window_fixture.h"

namespace {

class LongGame : public ::testing::Test {
  protected:
    void SetUp() override {
        // A clock that moves on at every seeding keeps the game reproducible.
        random.Seed(1);
        form2 = std::make_unique<TForm2>();
        form1 = std::make_unique<TForm1>(state, *form2, random, [this] { ++terminations; });
        form1->show();
    }

    void typeInto(const char* name, const QString& text) {
        QLineEdit* edit = form1->findChild<platform::Selector*>(name)->lineEdit();
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        testing_support::TypeText(edit, text);
    }

    std::uint32_t clock = 0;
    platform::ClockSeededRandom random{[this] { return clock += 7; }};
    int terminations = 0;
    game::GameState state;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm1> form1;
    MessageBoxWatcher watcher;
};

TEST_F(LongGame, EveryTicketDrawsTwentyAndSettlesByTheTable) {
    const char* sizes[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const char* stakes[] = {"1", "2", "3", "1", "5", "1", "10"};
    // The purse soon runs out; past that the game goes on, asking to end after every ticket.
    for (int tickets = 0; tickets < 2000; ++tickets) {
        SCOPED_TRACE(tickets);
        const char* size = sizes[tickets % std::size(sizes)];
        const char* stake = stakes[(tickets / 3) % std::size(stakes)];
        typeInto("ComboBox2", stake);
        typeInto("ComboBox1", size);
        const std::int32_t money = state.Money;
        const std::int32_t day = state.DayNo;
        const int terminationsBefore = terminations;

        QTest::mouseClick(form1->findChild<QPushButton*>("Button4"), Qt::LeftButton);
        int chosen = 0;
        for (int n = 1; n <= 80; ++n) {
            chosen += IsInState(*form1->Cell(n), CellState::Chosen) ? 1 : 0;
        }
        ASSERT_EQ(chosen, std::atoi(size));
        QTest::mouseClick(form1->findChild<QPushButton*>("Button2"), Qt::LeftButton);

        int guessed = 0;
        int missed = 0;
        for (int n = 1; n <= 80; ++n) {
            guessed += IsInState(*form1->Cell(n), CellState::Guessed) ? 1 : 0;
            missed += IsInState(*form1->Cell(n), CellState::Missed) ? 1 : 0;
        }
        ASSERT_EQ(guessed + missed, 20);
        ASSERT_EQ(guessed, state.Hits);
        const std::int32_t factor = game::PrizeTable::Factor(std::atoi(size), guessed);
        ASSERT_EQ(state.Money - money, std::atoi(stake) * factor - std::atoi(stake));
        ASSERT_EQ(state.DayNo, day + 1);
        ASSERT_EQ(terminations - terminationsBefore, state.Money < 1 ? 1 : 0);
        watcher.takeAnyOf({GameMessage(expected::kWin), GameMessage(expected::kGoal),
                           GameMessage(expected::kBankrupt)});
    }
    EXPECT_GT(terminations, 0);
}

}  // namespace
