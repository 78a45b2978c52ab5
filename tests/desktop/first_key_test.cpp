// The selectors' type-ahead under a window manager, driven by real pointer and key events that
// xdotool feeds to the X server.
#include <QAbstractItemView>
#include <QProcess>

#include "tests/windows/game_window_fixture.h"

namespace {

// Runs xdotool with args and waits for it; the events it sends reach the game from the event loop.
bool xdotool(const QStringList& args) {
    return QProcess::execute("xdotool", args) == 0;
}

bool pressKey(const char* key) {
    return xdotool({"key", key});
}

bool clickAt(const QWidget& widget, QPoint where) {
    const QPoint global = widget.mapToGlobal(where);
    return xdotool({"mousemove", "--sync", QString::number(global.x()), QString::number(global.y()),
                    "click", "1"});
}

class FirstKey : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get()));
        box = selector("ComboBox1");
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    }

    // Waits until the game size selector shows text and the game has taken it.
    bool shows(const QString& text, int gameSize) {
        return QTest::qWaitFor([&] { return box->text() == text && state().GameSize == gameSize; });
    }

    platform::Selector* box = nullptr;
};

TEST_F(FirstKey, TypesOverTheGameSizeRightAfterStartUp) {
    ASSERT_TRUE(pressKey("1"));
    EXPECT_TRUE(shows("10", 10)) << box->text().toStdString();
    EXPECT_TRUE(watcher.boxes().empty());
}

TEST_F(FirstKey, TypesOverAnItemPickedFromTheList) {
    ASSERT_TRUE(clickAt(*box, {box->width() - 6, box->height() / 2}));
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    const QRect five = list->visualRect(box->model()->index(3, 0));
    ASSERT_TRUE(clickAt(*list->viewport(), five.center()));
    ASSERT_TRUE(shows("5", 5)) << box->text().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible() && box->hasFocus(); }));

    ASSERT_TRUE(pressKey("1"));
    EXPECT_TRUE(shows("10", 10)) << box->text().toStdString();
    EXPECT_TRUE(watcher.boxes().empty());
}

TEST_F(FirstKey, TypesOverTheTextWhenTheWindowIsActivatedAgain) {
    ASSERT_TRUE(pressKey("7"));
    ASSERT_TRUE(shows("7", 7));
    box->lineEdit()->setCursorPosition(1);

    form2->show();
    form2->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form2.get()));
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", QString::number(form1->winId())}));
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));

    ASSERT_TRUE(pressKey("1"));
    EXPECT_TRUE(shows("10", 10)) << box->text().toStdString();
    EXPECT_TRUE(watcher.boxes().empty());
}

}  // namespace
