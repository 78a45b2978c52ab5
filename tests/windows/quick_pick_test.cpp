#include <set>

#include "tests/windows/game_window_fixture.h"

namespace {

std::set<int> chosenCells(const std::string& board) {
    std::set<int> chosen;
    for (std::size_t i = 0; i < board.size(); ++i) {
        if (board[i] == 'c') {
            chosen.insert(static_cast<int>(i) + 1);
        }
    }
    return chosen;
}

using QuickPick = GameWindowTest;

TEST_F(QuickPick, ChoosesTheWholeTicketThenTheResultDraws) {
    typeInto("ComboBox1", "1");
    ASSERT_EQ(state().GameSize, 10);
    // Repeats as a quick pick seeded within one millisecond produces them.
    random.append({8, 8, 16, 8, 16, 24, 33, 41, 49, 57, 65, 73, 80});
    clickButton("Button4");
    EXPECT_EQ(chosenCells(board()), (std::set<int>{8, 16, 24, 33, 41, 49, 57, 65, 73, 80}));
    EXPECT_EQ(state().PicksLeft, 0);
    EXPECT_EQ(random.seedings(), 10) << "seeded before every pick";
    EXPECT_EQ(random.left(), 0u);

    random.append({8, 16, 24, 33, 41, 49, 57, 65, 73, 80, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11});
    clickButton("Button2");
    EXPECT_EQ(state().Hits, 10);
    EXPECT_EQ(state().DayNo, 1);
    watcher.expectShown({gameMessage(expected::kWin), gameMessage(expected::kGoal)});
}

TEST_F(QuickPick, DoesNothingOnceTheTicketIsStarted) {
    clickCell(50);
    clickButton("Button4");
    EXPECT_EQ(board(), boardWith({{'c', {50}}}));
    EXPECT_EQ(state().PicksLeft, 1);

    clickCell(51);
    random.append({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    clickButton("Button2");
    const std::string played = board();
    clickButton("Button4");
    EXPECT_EQ(board(), played);
    EXPECT_EQ(random.seedings(), 1) << "only the result seeded";
}

TEST_F(QuickPick, TypedSizesOfNothingChooseNothing) {
    for (const char* size : {"0", "-3"}) {
        SCOPED_TRACE(size);
        typeInto("ComboBox1", size);
        if (size[0] == '-') {
            watcher.expectShown({notAnIntegerBox("-")});  // on the way to "-3"
        }
        ASSERT_EQ(selector("ComboBox1")->text(), size);
        clickButton("Button4");
        EXPECT_EQ(board(), std::string(80, '.'));
        EXPECT_EQ(state().PicksLeft, 0);
        EXPECT_EQ(random.used(), 0u);
    }
}

// Drawn holds twenty numbers: a typed size above twenty gets twenty picks, and the ticket is
// then ready and drawn like any other.
TEST_F(QuickPick, SizesAboveTwentyAreClampedToTwentyPicks) {
    for (const char* size : {"25", "2147483647"}) {
        SCOPED_TRACE(size);
        typeInto("ComboBox1", size);
        ASSERT_EQ(selector("ComboBox1")->text(), size);
        // A twenty-first pick would run the script dry.
        const std::size_t used = random.used();
        const int seedings = random.seedings();
        random.append({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
        clickButton("Button4");
        EXPECT_EQ(board(), boardWith({{'c', {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                             11, 12, 13, 14, 15, 16, 17, 18, 19, 20}}}));
        EXPECT_EQ(random.used() - used, 20u);
        EXPECT_EQ(random.seedings() - seedings, 20);
        EXPECT_EQ(state().PicksLeft, 0);
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(state().Drawn[static_cast<std::size_t>(i)], i + 1);
        }

        clickCell(40);
        EXPECT_EQ(board()[39], '.') << "no picks are left to click";
        random.append(
            {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30});
        const std::int32_t day = state().DayNo;
        const std::int32_t money = state().Money;
        clickButton("Button2");
        EXPECT_EQ(board(), boardWith({{'c', {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                      {'g', {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
                                      {'m', {21, 22, 23, 24, 25, 26, 27, 28, 29, 30}}}));
        EXPECT_EQ(state().Hits, 10);
        EXPECT_EQ(state().DayNo, day + 1);
        EXPECT_EQ(state().Money, money - 1) << "no prize for a size above ten";
        EXPECT_EQ(random.left(), 0u);
    }
}

}  // namespace
