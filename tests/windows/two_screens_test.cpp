// Two screens side by side, the second one smaller: the help window opens on the screen the game
// is on, at its design place there.
#include <QGuiApplication>
#include <QScreen>

#include "tests/windows/game_window_fixture.h"

namespace {

using TwoScreens = GameWindowTest;

QPoint HelpPlaceOnceOpened(TForm2& help) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return help.isVisible(); }));
    return help.pos();
}

TEST_F(TwoScreens, HelpOpensOnTheScreenOfTheGame) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    // The game moved by the player onto the right-hand screen, which starts at x = 1280.
    form1->move(1280 + 100, 150);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form1->pos() == QPoint(1380, 150); }));
    clickButton("Button1");
    EXPECT_EQ(HelpPlaceOnceOpened(*form2), QPoint(1280 + 356, 105));

    form2->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form2->isVisible(); }));
    form1->move(237, 197);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form1->pos() == QPoint(237, 197); }));
    clickButton("Button1");
    EXPECT_EQ(HelpPlaceOnceOpened(*form2), QPoint(356, 105)) << "back with the game";
}

TEST_F(TwoScreens, HelpLeftByThePlayerOnTheGamesScreenOpensWhereItWas) {
    clickButton("Button1");
    HelpPlaceOnceOpened(*form2);
    form2->move(500, 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2->pos() == QPoint(500, 300); }));
    form2->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form2->isVisible(); }));
    clickButton("Button1");
    EXPECT_EQ(HelpPlaceOnceOpened(*form2), QPoint(500, 300));
}

}  // namespace
