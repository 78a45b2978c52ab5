#include "platform/widgets/colour_label.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <functional>
#include <string>

namespace {

const QColor kWindowColour(40, 160, 90);
const QColor kBoxColour(10, 120, 200);

class ColourLabelTest : public ::testing::Test {
  protected:
    ColourLabelTest() {
        window.setPalette(QPalette(kWindowColour));  // a palette whose Window is that colour
        window.setAutoFillBackground(true);
        window.resize(200, 100);
        label->setGeometry(20, 20, 60, 30);
        editor->setGeometry(100, 20, 80, 24);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    platform::ColourLabel* label = new platform::ColourLabel(&window);
    QLineEdit* editor = new QLineEdit(&window);
};

TEST_F(ColourLabelTest, PaintsAnOpaqueBoxOfItsBackgroundColour) {
    label->setBackground(kBoxColour);

    EXPECT_EQ(label->background(), kBoxColour);
    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixelColor(21, 21), kBoxColour);
    EXPECT_EQ(shot.pixelColor(78, 48), kBoxColour);
    EXPECT_EQ(shot.pixelColor(19, 19), kWindowColour);
    EXPECT_EQ(shot.pixelColor(81, 51), kWindowColour);
}

TEST_F(ColourLabelTest, DrawsItsTextInTheTextColour) {
    const QColor ink(220, 0, 0);
    label->setBackground(Qt::white);
    label->setTextColour(ink);
    QFont big = label->font();
    big.setPixelSize(24);
    big.setBold(true);
    label->setFont(big);
    label->setText(QStringLiteral("WW"));

    const QImage shot = label->grab().toImage();
    int inked = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            inked += shot.pixelColor(x, y) == ink ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 20);
}

TEST_F(ColourLabelTest, ReportsALeftClickThatStartsAndEndsOnIt) {
    // Events go in through the window, as the windowing system delivers them: the mouse grab and
    // the double-click detection are Qt's own.
    QWindow* const screen = window.windowHandle();
    const QPoint onLabel(50, 35);
    const QPoint offLabel(150, 80);
    const struct {
        std::string name;
        std::function<void()> mouse;
        int clicks;
    } cases[] = {
        {"left click", [&] { QTest::mouseClick(screen, Qt::LeftButton, {}, onLabel); }, 1},
        {"right click", [&] { QTest::mouseClick(screen, Qt::RightButton, {}, onLabel); }, 0},
        {"middle click", [&] { QTest::mouseClick(screen, Qt::MiddleButton, {}, onLabel); }, 0},
        {"released off the label",
         [&] {
             QTest::mousePress(screen, Qt::LeftButton, {}, onLabel);
             QTest::mouseRelease(screen, Qt::LeftButton, {}, offLabel);
         },
         0},
        {"pressed off the label",
         [&] {
             QTest::mousePress(screen, Qt::LeftButton, {}, offLabel);
             QTest::mouseRelease(screen, Qt::LeftButton, {}, onLabel);
         },
         0},
        {"right click during a left click",
         [&] {
             QTest::mousePress(screen, Qt::LeftButton, {}, onLabel);
             QTest::mouseClick(screen, Qt::RightButton, {}, onLabel);
             QTest::mouseRelease(screen, Qt::LeftButton, {}, onLabel);
         },
         1},
        {"double click", [&] { QTest::mouseDClick(screen, Qt::LeftButton, {}, onLabel); }, 1},
        {"two separate clicks",
         [&] {
             QTest::mouseClick(screen, Qt::LeftButton, {}, onLabel);
             QTest::mouseClick(screen, Qt::LeftButton, {}, onLabel);
         },
         2},
    };
    for (const auto& c : cases) {
        QSignalSpy clicked(label, &platform::ColourLabel::clicked);
        c.mouse();
        EXPECT_EQ(clicked.count(), c.clicks) << c.name;
    }
}

TEST_F(ColourLabelTest, LeavesTheFocusWhereItWas) {
    editor->setFocus();
    ASSERT_TRUE(editor->hasFocus());

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));

    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(editor->hasFocus());
}

// background() is the colour the box is filled with whoever set it: the label itself, its
// window passing its palette down, or the label's palette replaced whole.
TEST_F(ColourLabelTest, BackgroundIsTheColourTheBoxShows) {
    const QColor passedDown(200, 180, 20);
    const QColor replaced(90, 10, 140);
    const struct {
        const char* how;
        std::function<void()> change;
        QColor expected;
    } changes[] = {
        {"inherited at creation", [] {}, kWindowColour},
        {"passed down by the window", [&] { window.setPalette(QPalette(passedDown)); }, passedDown},
        {"set on the label", [&] { label->setBackground(kBoxColour); }, kBoxColour},
        {"pinned against the window", [&] { window.setPalette(QPalette(kWindowColour)); },
         kBoxColour},
        {"the label's palette replaced", [&] { label->setPalette(QPalette(replaced)); }, replaced},
    };
    for (const auto& c : changes) {
        c.change();
        EXPECT_EQ(label->background(), c.expected) << c.how;
        EXPECT_EQ(label->grab().toImage().pixelColor(30, 15), c.expected) << c.how;
    }
}

}  // namespace
