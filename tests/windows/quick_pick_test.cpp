#include <set>

#include "tests/windows/game_window_fixture.h"

namespace {

std::set<int> ChosenCells(const std::string& board) {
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
    random.Append({8, 8, 16, 8, 16, 24, 33, 41, 49, 57, 65, 73, 80});
    clickButton("Button4");
    EXPECT_EQ(ChosenCells(board()), (std::set<int>{8, 16, 24, 33, 41, 49, 57, 65, 73, 80}));
    EXPECT_EQ(state().PicksLeft, 0);
    EXPECT_EQ(random.Seedings(), 10) << "seeded before every pick";
    EXPECT_EQ(random.Left(), 0u);

    random.Append({8, 16, 24, 33, 41, 49, 57, 65, 73, 80, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11});
    clickButton("Button2");
    EXPECT_EQ(state().Hits, 10);
    EXPECT_EQ(state().DayNo, 1);
}

TEST_F(QuickPick, DoesNothingOnceTheTicketIsStarted) {
    clickCell(50);
    clickButton("Button4");
    EXPECT_EQ(board(), boardWith({{'c', {50}}}));
    EXPECT_EQ(state().PicksLeft, 1);

    clickCell(51);
    random.Append({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    clickButton("Button2");
    const std::string played = board();
    clickButton("Button4");
    EXPECT_EQ(board(), played);
    EXPECT_EQ(random.Seedings(), 1) << "only the result seeded";
}

TEST_F(QuickPick, TypedSizesOutsideTheBoardsReach) {
    struct Case {
        const char* size;
        std::size_t picked;
    };
    const Case cases[] = {{"0", 0}, {"-3", 0}, {"25", 20}, {"2147483647", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        typeInto("ComboBox1", c.size);
        std::vector<int> numbers;
        for (int n = 1; n <= 80; ++n) {
            numbers.push_back(n);
        }
        random.Append(numbers);
        const std::size_t before = random.Used();
        clickButton("Button4");
        EXPECT_EQ(ChosenCells(board()).size(), c.picked);
        EXPECT_EQ(random.Used() - before, c.picked);
        EXPECT_EQ(state().PicksLeft, 0);
    }
}

}  // namespace
