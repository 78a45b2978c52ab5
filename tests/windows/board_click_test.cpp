#include "tests/windows/game_window_fixture.h"

namespace {

using BoardClicks = GameWindowTest;

TEST_F(BoardClicks, ChoosesUpToTheGameSizeAndNoMore) {
    typeInto("ComboBox1", "3");
    ASSERT_EQ(state().GameSize, 3);

    struct Step {
        int cell;
        std::string board;
        int picksLeft;
    };
    const Step steps[] = {
        {5, boardWith({{'c', {5}}}), 2},
        {42, boardWith({{'c', {5, 42}}}), 1},
        {80, boardWith({{'c', {5, 42, 80}}}), 0},
        {1, boardWith({{'c', {5, 42, 80}}}), 0},  // a fourth click does nothing
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.cell);
        clickCell(step.cell);
        EXPECT_EQ(board(), step.board);
        EXPECT_EQ(state().PicksLeft, step.picksLeft);
    }
}

TEST_F(BoardClicks, OneCellClickedThriceUsesUpAllPicks) {
    typeInto("ComboBox1", "3");
    for (int i = 0; i < 3; ++i) {
        clickCell(17);
    }
    EXPECT_EQ(board(), boardWith({{'c', {17}}}));
    EXPECT_EQ(state().PicksLeft, 0);
    clickCell(18);
    EXPECT_EQ(board(), boardWith({{'c', {17}}}));
}

TEST_F(BoardClicks, NewGameSizeOrPlayAgainClearsTheBoard) {
    clickCell(10);
    clickCell(20);
    ASSERT_EQ(state().PicksLeft, 0);
    clickButton("Button3");
    EXPECT_EQ(board(), std::string(80, '.'));
    EXPECT_EQ(state().PicksLeft, 2);

    clickCell(7);
    typeInto("ComboBox1", "4");
    EXPECT_EQ(board(), std::string(80, '.'));
    EXPECT_EQ(state().GameSize, 4);
    EXPECT_EQ(state().PicksLeft, 4);
}

}  // namespace
