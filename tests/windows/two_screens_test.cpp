// Two screens side by side, the second one smaller: the help window opens on the screen the game
// is on, at its design place there, and a message box centred on that screen.
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QMessageBox>
#include <QScreen>

#include <vector>

#include "tests/windows/game_window_fixture.h"

namespace {

using TwoScreens = GameWindowTest;

QPoint helpPlaceOnceOpened(TForm2& help) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return help.isVisible(); }));
    return help.pos();
}

TEST_F(TwoScreens, HelpOpensOnTheScreenOfTheGame) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    // The game moved by the player onto the right-hand screen, which starts at x = 1280.
    form1->move(1280 + 100, 150);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form1->pos() == QPoint(1380, 150); }));
    clickButton("Button1");
    EXPECT_EQ(helpPlaceOnceOpened(*form2), QPoint(1280 + 356, 105));

    form2->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form2->isVisible(); }));
    form1->move(237, 197);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form1->pos() == QPoint(237, 197); }));
    clickButton("Button1");
    EXPECT_EQ(helpPlaceOnceOpened(*form2), QPoint(356, 105)) << "back with the game";
}

TEST_F(TwoScreens, HelpLeftByThePlayerOnTheGamesScreenOpensWhereItWas) {
    clickButton("Button1");
    helpPlaceOnceOpened(*form2);
    form2->move(500, 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2->pos() == QPoint(500, 300); }));
    form2->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form2->isVisible(); }));
    clickButton("Button1");
    EXPECT_EQ(helpPlaceOnceOpened(*form2), QPoint(500, 300));
}

// Where each message box was last placed.
class BoxPlaces : public QObject {
  public:
    BoxPlaces() { qApp->installEventFilter(this); }
    ~BoxPlaces() override { qApp->removeEventFilter(this); }
    std::vector<QRect> places;

  private:
    QHash<QObject*, std::size_t> seen_;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if ((event->type() == QEvent::Move || event->type() == QEvent::Show) && box != nullptr) {
            if (!seen_.contains(box)) {
                seen_.insert(box, places.size());
                places.emplace_back();
            }
            places[seen_.value(box)] = box->frameGeometry();
        }
        return false;
    }
};

TEST_F(TwoScreens, AMessageBoxOpensCentredOnTheScreenOfTheGame) {
    form1->move(1280 + 100, 150);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form1->pos() == QPoint(1380, 150); }));
    form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get()));
    BoxPlaces boxes;
    // Emptying the game-size selector brings the error box.
    focusSelector("ComboBox1");
    QTest::keyClick(selector("ComboBox1")->lineEdit(), Qt::Key_Backspace);
    watcher.expectShown({notAnIntegerBox("")});
    ASSERT_EQ(boxes.places.size(), 1U);
    // The right-hand screen spans 1280 ... 2645 and 0 ... 767; the box's centre is its centre,
    // give or take the half pixel of an odd size.
    const QPoint centre = boxes.places.front().center();
    EXPECT_NEAR(centre.x(), 1280 + 1366 / 2, 1) << "across";
    EXPECT_NEAR(centre.y(), 768 / 2, 1) << "down";
}

}  // namespace
