#include <QTimer>

#include "help_window/help_texts.h"
#include "platform/jpeg_picture_box.h"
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
    EXPECT_EQ(form2->windowTitle(), "Помощь");
    EXPECT_EQ(form2->palette().color(QPalette::Window), QColor(255, 0, 255));
    EXPECT_FALSE(form2->windowIcon().isNull());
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
    const QString rules = control<QLabel>("Label1", form2.get())->text();
    EXPECT_TRUE(rules.contains(QString(15, ' ') + "Основные правила." + QString(18, ' ') +
                               "Все заключаеться в том что нужно угадывать числа."));
    EXPECT_TRUE(rules.endsWith("меняются ваши шансы. "));
    EXPECT_TRUE(control<QLabel>("Label2", form2.get())->text().endsWith("значит выгрыш составит"));
    EXPECT_TRUE(control<QLabel>("Label3", form2.get())->text().startsWith("100*3=300 гривень."));
    EXPECT_EQ(control<QLabel>("Label5", form2.get())->text(),
              "Компьютер выберает случайным образои 20 чисел. Шансы у тебя есть.");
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

}  // namespace
