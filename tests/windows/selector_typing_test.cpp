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
    EXPECT_TRUE(watcher.boxes().empty());
}

TEST_F(SelectorTyping, TextThatIsNoNumberShowsTheErrorBoxAndKeepsTheGame) {
    typeInto("ComboBox1", "5");
    clickCell(9);
    struct Case {
        const char* keys;  // typed over the whole text; empty: the text is deleted
        const char* message;
    };
    const Case cases[] = {
        {"-", "'-' is not a valid integer value."},
        {"", "'' is not a valid integer value."},
        {"x", "'x' is not a valid integer value."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        watcher.clear();
        focusSelector("ComboBox1");
        if (*c.keys) {
            type("ComboBox1", c.keys);
        } else {
            QTest::keyClick(selector("ComboBox1")->lineEdit(), Qt::Key_Backspace);
        }
        ASSERT_EQ(watcher.boxes().size(), 1u);
        const MessageBoxWatcher::Box& box = watcher.boxes().front();
        EXPECT_EQ(box.caption, "ВИРОЛА");
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons.size(), 1);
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
    ASSERT_EQ(watcher.texts(), QStringList{"'abc' is not a valid integer value."});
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
    EXPECT_TRUE(watcher.boxes().empty());
}

}  // namespace
