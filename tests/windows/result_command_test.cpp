#include <QImage>

#include <cstdio>
#include <vector>

#include "tests/windows/game_window_fixture.h"

namespace {

// Twenty distinct numbers: first, first + step, ... (wrapping round the board).
std::vector<int> draw(int first, int step = 1) {
    std::vector<int> numbers;
    for (int i = 0; i < 20; ++i) {
        numbers.push_back((first - 1 + i * step) % 80 + 1);
    }
    return numbers;
}

using ResultCommand = GameWindowTest;

TEST_F(ResultCommand, WholeTicketOfFiveColoursCountsAndSettles) {
    typeInto("ComboBox1", "5");
    for (int n : {1, 2, 3, 4, 5}) {
        clickCell(n);
    }
    // Two repeats the draw must throw away: 3 and 10 come twice.
    random.append(
        {1, 3, 5, 3, 10, 20, 30, 40, 50, 60, 70, 10, 80, 11, 21, 31, 41, 51, 61, 71, 12, 22});
    clickButton("Button2");

    EXPECT_EQ(
        board(),
        boardWith({{'g', {1, 3, 5}},
                   {'c', {2, 4}},
                   {'m', {10, 20, 30, 40, 50, 60, 70, 80, 11, 21, 31, 41, 51, 61, 71, 12, 22}}}));
    EXPECT_EQ(state().Hits, 3);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(random.seedings(), 1);
    const auto shown = watcher.expectShown({gameMessage(expected::kWin)});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].readOuts, " | выгрыш= | день-1") << "purse not yet refreshed, no amount yet";
    EXPECT_EQ(readOuts(), "101 | выгрыш=2 | день-1");
    EXPECT_EQ(state().Money, 101);
    EXPECT_EQ(state().DrawsLeft, 0);
    EXPECT_TRUE(selector("ComboBox1")->isEnabled());
    EXPECT_TRUE(selector("ComboBox2")->isEnabled());
}

// Everything the main window shows, but the clock and the animation, which move on their own.
std::vector<QImage> Shown(QWidget& window) {
    std::vector<QImage> shown;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName() != "RxClock1" && child->objectName() != "RxGIFAnimator1") {
            shown.push_back(child->grab().toImage());
        }
    }
    return shown;
}

TEST_F(ResultCommand, IncompleteOrPlayedTicketIsLeftAlone) {
    clickCell(40);
    clickButton("Button2");
    EXPECT_EQ(board(), boardWith({{'c', {40}}}));
    EXPECT_EQ(state().DayNo, 0);
    EXPECT_EQ(random.seedings(), 0);

    clickCell(5);
    random.append(draw(1));
    clickButton("Button2");
    ASSERT_EQ(state().DayNo, 1);
    ASSERT_EQ(state().Hits, 1) << "5 is drawn, 40 is not";
    const game::GameState played = state();
    const std::vector<QImage> before = Shown(*form1);

    // Pressed again, the result only clears the hits: nothing is drawn, settled or shown.
    clickButton("Button2");
    EXPECT_EQ(state().Hits, 0);
    EXPECT_EQ(state().Money, played.Money);
    EXPECT_EQ(state().DayNo, played.DayNo);
    EXPECT_EQ(state().DrawsLeft, 0);
    EXPECT_EQ(state().PicksLeft, 0);
    EXPECT_EQ(state().PrizeFactor, played.PrizeFactor);
    EXPECT_EQ(state().Drawn, played.Drawn);
    EXPECT_EQ(random.seedings(), 1);
    EXPECT_TRUE(Shown(*form1) == before) << "the window changed";
    EXPECT_EQ(readOuts(), "99 | выгрыш= | день-1");
    watcher.expectNone();
}

TEST_F(ResultCommand, GameOfSizeZeroIsDrawnAtOnceWithoutHits) {
    typeInto("ComboBox1", "0");
    random.append(draw(5, 3));
    clickButton("Button2");
    std::vector<int> drawn = draw(5, 3);
    EXPECT_EQ(board(), boardWith({{'m', {drawn.begin(), drawn.end()}}}));
    EXPECT_EQ(state().Hits, 0);
    EXPECT_EQ(readOuts(), "99 | выгрыш= | день-1");
}

TEST_F(ResultCommand, CellChosenTwiceCountsOnce) {
    clickCell(7);
    clickCell(7);
    random.append(draw(1));
    clickButton("Button2");
    EXPECT_EQ(state().Hits, 1);
    std::vector<int> missed = draw(1);
    missed.erase(missed.begin() + 6);
    EXPECT_EQ(board(), boardWith({{'g', {7}}, {'m', {missed.begin(), missed.end()}}}));
}

// The hidden draw count N gives N - 1 draws for N of 2 or more, and one draw for 1.
struct DrawCount {
    const char* count;
    int draws;
    bool locksSelectors;
    int lastMissed;       // after the last draw, cells 1 ... lastMissed are missed
    bool fifteenGuessed;  // ... except 15, guessed by the first draw and never drawn again
    bool eightyChosen;    // 80 is still chosen when no draw reached it twice
};

void PrintTo(const DrawCount& drawCount, std::ostream* out) {
    *out << drawCount.count;
}

class HiddenDrawCount : public GameWindowTest, public testing::WithParamInterface<DrawCount> {};

TEST_P(HiddenDrawCount, GivesOneDrawFewerOnTheSameBoard) {
    const DrawCount c = GetParam();
    selector("ComboBox3")->show();
    typeInto("ComboBox3", c.count);
    ASSERT_EQ(selector("ComboBox3")->text(), c.count);
    clickCell(15);
    clickCell(80);
    // Draw d covers 10 d + 1 ... 10 d + 20 round the board, overlapping the draw before. One
    // draw more than the count allows runs the script dry, which fails the test.
    for (int d = 0; d < c.draws; ++d) {
        random.append(draw(10 * d + 1));
    }
    for (int press = 0; press < c.draws + 2; ++press) {
        clickButton("Button2");
    }
    EXPECT_EQ(state().DayNo, c.draws);
    EXPECT_EQ(state().Money, 100 - c.draws);
    EXPECT_EQ(state().DrawsLeft, 0);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(random.seedings(), c.draws);
    for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3"}) {
        EXPECT_EQ(selector(name)->isEnabled(), !c.locksSelectors) << name;
    }
    std::string expectedBoard(80, '.');
    for (int n = 1; n <= c.lastMissed; ++n) {
        expectedBoard[static_cast<std::size_t>(n - 1)] = 'm';
    }
    if (c.fifteenGuessed) {
        expectedBoard[14] = 'g';
    }
    if (c.eightyChosen) {
        expectedBoard[79] = 'c';
    }
    // A guessed cell drawn again no longer shows Chosen, so it turns Missed.
    EXPECT_EQ(board(), expectedBoard);
    watcher.expectNone();
}

INSTANTIATE_TEST_SUITE_P(Counts, HiddenDrawCount,
                         testing::Values(DrawCount{"1", 1, false, 20, true, true},
                                         DrawCount{"2", 1, true, 20, true, true},
                                         DrawCount{"3", 2, true, 30, false, true},
                                         DrawCount{"7", 6, true, 70, false, true},
                                         DrawCount{"14", 13, true, 80, false, false},
                                         DrawCount{"28", 27, true, 80, false, false}),
                         [](const testing::TestParamInfo<DrawCount>& drawCount) {
                             return std::string("count") + drawCount.param.count;
                         });

TEST_F(ResultCommand, StakeThatIsNoNumberStopsTheSettlementAfterTheDraw) {
    typeInto("ComboBox2", "abc");
    clickCell(1);
    clickCell(2);
    random.append(draw(1));
    clickButton("Button2");
    watcher.expectShown({notAnIntegerBox("abc")});
    EXPECT_EQ(
        board(),
        boardWith({{'g', {1, 2}},
                   {'m', {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}}}));
    EXPECT_EQ(state().Hits, 2);
    EXPECT_EQ(state().DrawsLeft, 0);
    EXPECT_EQ(state().Money, 100);
    EXPECT_EQ(state().DayNo, 0);
    EXPECT_EQ(readOuts(), " | выгрыш= | день-");
}

TEST_F(ResultCommand, BankruptcyEndsTheProcessAfterItsMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    allowTheProcessToEnd();
    EXPECT_EXIT(
        {
            watcher.setOnBox([](const MessageBoxWatcher::Box& box) {
                std::fprintf(stderr, "box [%s] %s | %s\n", box.caption.toUtf8().constData(),
                             box.text.toUtf8().constData(), box.readOuts.toUtf8().constData());
            });
            clickButton("Button1");
            ASSERT_TRUE(QTest::qWaitFor([&] { return form2->isVisible(); }));
            typeInto("ComboBox2", "100");
            clickCell(79);
            clickCell(80);
            random.append(draw(1));
            clickButton("Button2");
            std::abort();  // never reached: the process ends inside the result
        },
        testing::ExitedWithCode(0), "box \\[ВИРОЛА\\] вы банкрот \\|  \\| выгрыш= \\| день-1");
}

}  // namespace
