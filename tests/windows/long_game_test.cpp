// Thousands of tickets through the real window with the real generator: every ticket must leave a
// whole draw on the board, move the purse and the day by the rules, and show exactly the messages
// and the pause the settlement owes it; and a draw seeded in the millisecond of the quick pick
// must be as fair as any.
#include <QColor>

#include <cstdlib>
#include <iostream>
#include <vector>

#include "game/prize_table.h"
#include "tests/fairness/statistics.h"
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

    // Plays one ticket of this size and stake, quick-picked, as a player clicks it, and checks
    // the board, the purse, the day, the pause and the boxes; returns its hits. A bankrupt player
    // would start the program again: the game goes on from a fresh purse.
    int playQuickPickedTicket(const char* size, const char* stake) {
        const QRgb chosenColour = qRgb(0, 255, 0);
        const QRgb guessedColour = qRgb(0, 0, 255);
        const QRgb missedColour = qRgb(255, 255, 0);
        typeInto("ComboBox2", stake);
        typeInto("ComboBox1", size);
        // «играть еще», for a size typed again leaves the last ticket on the board.
        QTest::mouseClick(form1->findChild<QPushButton*>("Button3"), Qt::LeftButton);
        const std::int32_t money = state.Money;
        const std::int32_t day = state.DayNo;
        const int terminationsBefore = terminations;
        pauses.clear();

        QTest::mouseClick(form1->findChild<QPushButton*>("Button4"), Qt::LeftButton);
        EXPECT_EQ(cellsIn(chosenColour), std::atoi(size));
        QTest::mouseClick(form1->findChild<QPushButton*>("Button2"), Qt::LeftButton);

        const int guessed = cellsIn(guessedColour);
        EXPECT_EQ(guessed + cellsIn(missedColour), expected::kDrawSize);
        EXPECT_EQ(guessed, state.Hits);
        const std::int32_t factor = game::PrizeTable::factor(std::atoi(size), guessed);
        EXPECT_EQ(state.Money - money, std::atoi(stake) * factor - std::atoi(stake));
        EXPECT_EQ(state.DayNo, day + 1);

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
        EXPECT_EQ(pauses, pause);
        EXPECT_EQ(terminations - terminationsBefore, state.Money < 1 ? 1 : 0);
        watcher.expectShown(boxes);
        if (state.Money < 1) {
            ++bankruptcies;
            state.Money = expected::kStartPurse;
        }
        return guessed;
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
    // How far the clock moves on at each reading; 0 stands it still.
    std::uint32_t tick = 7;
    core::ClockSeededRandom random{[this] { return clock += tick; }};
    int terminations = 0;
    int bankruptcies = 0;
    std::vector<int> pauses;
    game::GameState state;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm1> form1;
    MessageBoxWatcher watcher;
};

TEST_F(LongGame, EveryTicketDrawsTwentyAndSettlesByTheTable) {
    const char* sizes[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const char* stakes[] = {"1", "2", "3", "1", "5", "1", "10"};
    for (int tickets = 0; tickets < 2000; ++tickets) {
        SCOPED_TRACE(tickets);
        playQuickPickedTicket(sizes[tickets % std::size(sizes)],
                              stakes[(tickets / 3) % std::size(stakes)]);
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_GT(bankruptcies, 10);
}

// A player quick enough to press «Авто» and «Результат игры +1 день» within one millisecond: the
// draw must owe nothing to the picks, so the hits follow the law of a fair draw.
TEST_F(LongGame, QuickPickAndDrawInOneMillisecondAreIndependent) {
    tick = 0;
    constexpr int kTickets = 2000;
    // The chances of 0 ... 10 hits on a ticket of ten: C(20, h) C(60, 10 - h) / C(80, 10).
    const std::vector<double> law = {0.0457907008,   0.179571376,   0.295256781,  0.267402368,
                                     0.147318897,    0.0514276877,  0.0114793946, 0.00161114310,
                                     0.000135419355, 6.12064883e-6, 1.12211895e-7};
    std::vector<std::int64_t> hits(law.size());
    for (int tickets = 0; tickets < kTickets; ++tickets) {
        SCOPED_TRACE(tickets);
        ++hits[static_cast<std::size_t>(playQuickPickedTicket("10", "1"))];
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_EQ(hits[10], 0) << "a ticket drew all its picks";
    const fairness::ChiSquare chi = fairness::pooledChiSquare(hits, law);
    std::cout << "hits 0 ... 10 of " << kTickets << " tickets: " << testing::PrintToString(hits)
              << "; chi2 " << chi.statistic << ", df " << chi.degreesOfFreedom << '\n';
    EXPECT_LT(chi.statistic, fairness::chiSquareCritical(chi.degreesOfFreedom, 1e-6))
        << testing::PrintToString(hits);
}

}  // namespace
