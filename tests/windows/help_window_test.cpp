#include <QIcon>
#include <QImage>
#include <QScrollArea>
#include <QTimer>

#include "platform/widgets/jpeg_picture_box.h"
#include "tests/windows/game_window_fixture.h"

namespace {

struct Placed {
    const char* name;
    QRect place;
};

const Placed kHelpWindow[] = {
    {"Image1", {0, 0, 145, 473}},     {"Image2", {152, 0, 129, 385}},
    {"Label1", {304, 8, 289, 161}},   {"Label2", {296, 176, 289, 177}},
    {"Label3", {288, 352, 241, 209}}, {"Label4", {8, 480, 242, 113}},
    {"Label5", {160, 392, 129, 57}},
};

using HelpWindow = GameWindowTest;

TEST_F(HelpWindow, ShowsTheRulesAndThePrizeTable) {
    clickButton("Button1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2->isVisible(); }));
    EXPECT_EQ(form2->windowTitle(), expected::kHelpCaption);
    for (const Placed& expected : kHelpWindow) {
        SCOPED_TRACE(expected.name);
        auto* widget = control<QWidget>(expected.name, form2.get());
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), expected.place);
        EXPECT_TRUE(widget->isVisible());
    }
    EXPECT_EQ(control<platform::JpegPictureBox>("Image1", form2.get())->pictureSize(),
              QSize(151, 473));
    EXPECT_EQ(control<platform::JpegPictureBox>("Image2", form2.get())->pictureSize(),
              QSize(212, 385));
    const auto text = [this](const char* name) {
        return control<QLabel>(name, form2.get())->text();
    };
    // The first text opens with two sentences of the program's own, then the rules.
    const QString rules = text("Label1");
    const QString tail = QString::fromUtf8(expected::kHelpRulesTail);
    ASSERT_TRUE(rules.endsWith(tail)) << rules.toStdString();
    const QString opening = rules.chopped(tail.size());
    EXPECT_EQ(opening.count('.'), 2) << opening.toStdString();
    EXPECT_TRUE(opening.endsWith('.')) << opening.toStdString();
    EXPECT_EQ(text("Label2"), expected::kHelpChoosing);
    EXPECT_EQ(text("Label3"), expected::kHelpPlaying);
    EXPECT_FALSE(text("Label4").trimmed().isEmpty()) << "the credits";
    EXPECT_EQ(text("Label5"), expected::kHelpDraw);
}

// A user's click goes through Qt's modality check, which QTest's clicks on a widget skip: the
// help window must not block the main window, and pressing help again while it is open behind
// the main window brings it back to the front.
TEST_F(HelpWindow, IsNotModalAndComesToTheFrontWhenAskedAgain) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get()));
    clickThroughWindow(control<QPushButton>("Button1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2->isVisible(); }));
    EXPECT_TRUE(QTest::qWaitForWindowActive(form2.get()));
    EXPECT_EQ(form2->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get()));
    clickThroughWindow(form1->cellAt(1));
    clickThroughWindow(form1->cellAt(2));
    EXPECT_EQ(board(), boardWith({{'c', {1, 2}}})) << "the main window takes clicks with help open";

    clickThroughWindow(control<QPushButton>("Button1"));
    EXPECT_TRUE(QTest::qWaitForWindowActive(form2.get())) << "help comes to the front again";
    EXPECT_TRUE(form2->isVisible());
    EXPECT_EQ(form2->pos(), QPoint(356, 105));
}

TEST_F(HelpWindow, ClosingHidesTheSameWindowForNextTime) {
    TForm2* const shown = Form2;
    clickButton("Button1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2->isVisible(); }));
    const QPoint place = form2->pos();
    form2->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form2->isVisible(); }));
    clickButton("Button1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2->isVisible(); }));
    EXPECT_EQ(Form2, shown);
    EXPECT_EQ(form2->pos(), place);
    EXPECT_TRUE(form1->isVisible()) << "closing help leaves the game open";
}

TEST_F(HelpWindow, ShowsTheWindowItWasHandedEvenWhenAnotherWasMadeLater) {
    TForm2 later;
    clickButton("Button1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2->isVisible(); }));
    EXPECT_FALSE(later.isVisible());
}

TEST_F(HelpWindow, GameGoesOnWithHelpOpen) {
    clickButton("Button1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2->isVisible(); }));
    clickCell(1);
    clickCell(2);
    EXPECT_EQ(board(), boardWith({{'c', {1, 2}}}));
    EXPECT_EQ(state().PicksLeft, 0);
}

TEST_F(HelpWindow, ClosingTheMainWindowEndsTheLoopWithHelpOpen) {
    clickButton("Button1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2->isVisible(); }));
    QTimer::singleShot(0, form1.get(), [this] { form1->close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&watchdog, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        QApplication::exit(1);
    });
    watchdog.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
}

// The help window's icon for task bars and window switchers: every size from 16 to 256, each
// its own drawing (the file of that size, not another one scaled), and never larger than asked.
TEST_F(HelpWindow, IconComesInEverySizeEachDrawnForIt) {
    const QIcon icon = form2->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    QList<QSize> expected;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        expected.append(QSize(side, side));
    }
    EXPECT_EQ(sizes, expected);
    for (const QSize& size : expected) {
        SCOPED_TRACE(size.width());
        const QString file = size.width() == 32
                                 ? QStringLiteral(":/pictures/help_icon.bmp")
                                 : QStringLiteral(":/pictures/help_icon_%1.png").arg(size.width());
        const QImage drawn = QImage(file).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), size);
        EXPECT_EQ(icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32), drawn);
    }
    // Between two sizes, the larger scaled down.
    EXPECT_EQ(icon.pixmap(QSize(40, 40), 1.0).size(), QSize(40, 40));
    EXPECT_EQ(icon.pixmap(QSize(512, 512), 1.0).size(), QSize(256, 256));
}

}  // namespace

// Given less room than its content (a small screen, a tiling window manager, the player's drag),
// the help scrolls: the keys reach its last line, the credits at the foot and the end of the
// rules at the right, and bring the top back.
TEST_F(HelpWindow, ScrollsToItsLastLineWhenGivenLessRoom) {
    clickButton("Button1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2->isVisible(); }));
    // As the player's drag does, once the window is up.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        form2->resize(400, 300);
        return form2->size() == QSize(400, 300);
    }));
    auto* page = form2->findChild<QScrollArea*>("HelpPage");
    ASSERT_NE(page, nullptr);
    // Whole within the part of the window that shows the page, its scroll bars aside.
    const auto shownWhole = [page](const char* name) {
        auto* widget = page->findChild<QWidget*>(name);
        const QRect shown(widget->mapTo(page->viewport(), QPoint()), widget->size());
        return page->viewport()->rect().contains(shown);
    };
    ASSERT_FALSE(shownWhole("Label4")) << "the foot lies beyond the room at first";
    page->setFocus();
    const auto press = [page](Qt::Key key, int times) {
        for (int pressed = 0; pressed < times; ++pressed) {
            QTest::keyClick(page, key);
        }
    };
    press(Qt::Key_PageDown, 10);
    EXPECT_TRUE(shownWhole("Label4")) << "the credits";
    press(Qt::Key_Right, 40);
    EXPECT_TRUE(shownWhole("Label3")) << "the rules to «…Удачи!!!»";
    press(Qt::Key_PageUp, 10);
    press(Qt::Key_Left, 40);
    EXPECT_EQ(page->findChild<QWidget*>("Label1")->mapTo(page->viewport(), QPoint()),
              QPoint(304, 8))
        << "back at the top";
}
