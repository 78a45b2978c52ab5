#include "platform/widgets/digital_clock.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QTest>
#include <QTimer>

#include <string>

namespace {

TEST(DigitalClock, ShowsTheTimeOnTheTwentyFourHourClock) {
    const struct {
        QTime time;
        QString shown;
    } cases[] = {
        {QTime(9, 5, 7), "09:05:07"},  {QTime(23, 59, 59), "23:59:59"},
        {QTime(0, 0, 0), "00:00:00"},  {QTime(12, 30, 0), "12:30:00"},
        {QTime(13, 0, 1), "13:00:01"}, {QTime(0, 59, 9, 999), "00:59:09"},
    };
    for (const auto& c : cases) {
        const platform::DigitalClock clock(nullptr, [&] { return c.time; });
        EXPECT_EQ(clock.text(), c.shown) << c.shown.toStdString();
    }
}

TEST(DigitalClock, FollowsTheTimeEveryRefresh) {
    QTime now(10, 0, 0);
    platform::DigitalClock clock(nullptr, [&] { return now; });
    const auto* timer = clock.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 450);
    EXPECT_EQ(clock.text(), "10:00:00");

    now = QTime(10, 0, 1);
    EXPECT_EQ(clock.text(), "10:00:00") << "the display changes on the timer, not before";
    // QTRY_COMPARE reports to QTest, not to GoogleTest: wait on the event loop with qWaitFor.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.text() == "10:00:01"; }));
    now = QTime(23, 59, 59);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.text() == "23:59:59"; }));
}

TEST(DigitalClock, TakesNoFocus) {
    const platform::DigitalClock clock(nullptr);
    EXPECT_EQ(clock.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(QTime::fromString(clock.text(), "HH:mm:ss").isValid()) << "the system clock";
}

// The smallest rectangle inside the bevels holding every pixel at least half text colour (yellow
// text on dark blue: a red channel above half); empty when there is none.
QRect textExtentOf(const QImage& image) {
    QRect extent;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            if (image.pixelColor(x, y).red() > 128) {
                extent |= QRect(x, y, 1, 1);
            }
        }
    }
    return extent;
}

class ClockPainting : public ::testing::Test {
  protected:
    ClockPainting() {
        // A dark theme's shades, which the bevel must not take.
        parent.setPalette(QPalette(QColor(40, 40, 40)));
        clock->setBackground(background);
        clock->setTextColour(QColor(255, 255, 0));
        clock->resize(120, 40);
    }

    const QColor light{255, 255, 255};
    const QColor dark{128, 128, 128};
    const QColor background{0, 0, 128};
    QWidget parent;
    platform::DigitalClock* clock =
        new platform::DigitalClock(&parent, [] { return QTime(8, 8, 8); });
};

TEST_F(ClockPainting, DrawsARaisedAndALoweredBevelAroundTheBackground) {
    const QImage shot = clock->grab().toImage();
    const int right = shot.width() - 1;
    const int bottom = shot.height() - 1;
    const struct {
        std::string where;
        QPoint at;
        QColor colour;
    } samples[] = {
        {"outer top", {50, 0}, light},
        {"outer left", {0, 20}, light},
        {"outer bottom", {50, bottom}, dark},
        {"outer right", {right, 20}, dark},
        {"inner top", {50, 1}, dark},
        {"inner left", {1, 20}, dark},
        {"inner bottom", {50, bottom - 1}, light},
        {"inner right", {right - 1, 20}, light},
        {"inside, top left", {2, 2}, background},
        {"inside, bottom right", {right - 2, bottom - 2}, background},
    };
    for (const auto& sample : samples) {
        EXPECT_EQ(shot.pixelColor(sample.at), sample.colour) << sample.where;
    }
}

TEST_F(ClockPainting, CentresTheTextInTheFontTheParentGives) {
    const auto textExtent = [&](int pixelSize) {
        QFont font = parent.font();
        font.setPixelSize(pixelSize);
        parent.setFont(font);
        return textExtentOf(clock->grab().toImage());
    };

    const QRect small = textExtent(10);
    const QRect large = textExtent(20);

    ASSERT_FALSE(small.isEmpty());
    ASSERT_FALSE(large.isEmpty());
    EXPECT_GT(large.height(), small.height() * 3 / 2);
    EXPECT_GT(large.width(), small.width() * 3 / 2);
    for (const QRect& text : {small, large}) {
        EXPECT_NEAR(text.center().x(), clock->width() / 2, 2);
        EXPECT_NEAR(text.center().y(), clock->height() / 2, 3);
    }
}

}  // namespace
