#include <QAbstractItemView>

#include "tests/windows/game_window_fixture.h"

namespace {

using SelectorTyping = GameWindowTest;

TEST_F(SelectorTyping, TypedKeysCompleteToItemsOrStayAsTyped) {
    struct Case {
        const char* keys;
        const char* shown;
        int gameSize;
    };
    const Case cases[] = {
        {"1", "10", 10},  // completes to the first item beginning with "1"
        {"7", "7", 7},
        {"0", "0", 0},     // no item begins with "0": stays as typed
        {"12", "12", 12},  // "10" is shown after "1"; "1" + "2" is no item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        clickCell(3);
        typeInto("ComboBox1", c.keys);
        EXPECT_EQ(selector("ComboBox1")->text(), c.shown);
        EXPECT_EQ(state().GameSize, c.gameSize);
        EXPECT_EQ(state().PicksLeft, c.gameSize);
        EXPECT_EQ(board(), std::string(80, '.'));
    }
    watcher.expectNone();
}

TEST_F(SelectorTyping, TextThatIsNoNumberShowsTheErrorBoxAndKeepsTheGame) {
    typeInto("ComboBox1", "5");
    clickCell(9);
    // Typed over the whole text; empty: the text is deleted. Either way the text is refused.
    for (const char* keys : {"-", "", "x"}) {
        SCOPED_TRACE(keys);
        focusSelector("ComboBox1");
        if (*keys) {
            type("ComboBox1", keys);
        } else {
            QTest::keyClick(selector("ComboBox1")->lineEdit(), Qt::Key_Backspace);
        }
        watcher.expectShown({notAnIntegerBox(keys)});
        EXPECT_EQ(state().GameSize, 5);
        EXPECT_EQ(state().PicksLeft, 4);
        EXPECT_EQ(board(), boardWith({{'c', {9}}}));
    }
}

TEST_F(SelectorTyping, BackspaceDeletesTheCompletedTail) {
    typeInto("ComboBox1", "1");
    ASSERT_EQ(selector("ComboBox1")->text(), "10");
    QTest::keyClick(selector("ComboBox1")->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(selector("ComboBox1")->text(), "1");
    EXPECT_EQ(state().GameSize, 1);
}

TEST_F(SelectorTyping, PickingFromTheListChangesTheGame) {
    clickCell(33);
    platform::Selector* box = selector("ComboBox1");
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    const QModelIndex seven = box->model()->index(5, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(seven).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->text() == QString("7"); }));
    EXPECT_EQ(state().GameSize, 7);
    EXPECT_EQ(state().PicksLeft, 7);
    EXPECT_EQ(board(), std::string(80, '.'));
}

TEST_F(SelectorTyping, DrawCountThatIsNoNumberKeepsTheOldCountAndTheNewSize) {
    clickCell(4);
    selector("ComboBox3")->setText("abc");
    typeInto("ComboBox1", "6");
    watcher.expectShown({notAnIntegerBox("abc")});
    EXPECT_EQ(state().GameSize, 6);
    EXPECT_EQ(state().PicksLeft, 6);
    EXPECT_EQ(state().DrawsLeft, 1);
    EXPECT_EQ(board(), std::string(80, '.'));
}

TEST_F(SelectorTyping, TheFirstKeyTypesOverTheTextAfterStartUpAndAfterAPick) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get()));
    platform::Selector* box = selector("ComboBox1");
    ASSERT_TRUE(box->hasFocus());
    // Keys reach the window as the window system delivers them, to whatever has the focus.
    QTest::keyClick(form1->windowHandle(), Qt::Key_1);
    EXPECT_EQ(box->text(), "10");
    EXPECT_EQ(state().GameSize, 10);

    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    const QModelIndex five = box->model()->index(3, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(five).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible() && box->hasFocus(); }));
    ASSERT_EQ(state().GameSize, 5);
    QTest::keyClick(form1->windowHandle(), Qt::Key_1);
    EXPECT_EQ(box->text(), "10");
    EXPECT_EQ(state().GameSize, 10);
    watcher.expectNone();
}

}  // namespace
