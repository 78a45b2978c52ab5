// A handler that uses a selector's number reads the selector's text again each time it runs: a
// text the conversion refuses gives the error box there, whatever number the game holds from
// before. (The stake is read by the settlement only; result_command_test shows it refused.)
#include "tests/windows/game_window_fixture.h"

namespace {

using FreshReading = GameWindowTest;

TEST_F(FreshReading, PlayAgainReadsTheGameSizeAgain) {
    typeInto("ComboBox1", "5");
    clickCell(9);
    typeInto("ComboBox1", "x");
    watcher.expectShown({notAnIntegerBox("x")});

    clickButton("Button3");
    watcher.expectShown({notAnIntegerBox("x")});
    EXPECT_EQ(state().GameSize, 5);
    EXPECT_EQ(state().PicksLeft, 4);
    EXPECT_EQ(board(), boardWith({{'c', {9}}}));
}

TEST_F(FreshReading, PlayAgainReadsTheDrawCountAgain) {
    selector("ComboBox3")->show();
    typeInto("ComboBox3", "3");
    ASSERT_EQ(state().DrawsLeft, 3);
    typeInto("ComboBox3", "y");
    watcher.expectShown({notAnIntegerBox("y")});
    clickCell(9);

    clickButton("Button3");
    watcher.expectShown({notAnIntegerBox("y")});
    // The game size was read and the board cleared before the draw count was refused.
    EXPECT_EQ(state().GameSize, 2);
    EXPECT_EQ(state().PicksLeft, 2);
    EXPECT_EQ(board(), std::string(80, '.'));
    EXPECT_EQ(state().DrawsLeft, 3);
}

}  // namespace
