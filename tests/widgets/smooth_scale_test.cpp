#include "platform/pictures/smooth_scale.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <string>
#include <vector>

namespace {

// A picture one pixel high, of the given greys from left to right.
QImage greys(const std::vector<int>& greys) {
    QImage image(static_cast<int>(greys.size()), 1, QImage::Format_RGB888);
    for (int x = 0; x < image.width(); ++x) {
        const int grey = greys[static_cast<std::size_t>(x)];
        image.setPixelColor(x, 0, QColor(grey, grey, grey));
    }
    return image;
}

std::vector<int> greysOf(const QImage& image) {
    std::vector<int> greys;
    for (int x = 0; x < image.width(); ++x) {
        greys.push_back(image.pixelColor(x, 0).red());
    }
    return greys;
}

TEST(ScaledSmoothly, EachPixelIsTheMeanOfTheSourceItCovers) {
    const struct {
        std::string name;
        std::vector<int> source;
        double factor;
        std::vector<int> expected;
    } cases[] = {
        // Each of 3 covers 4/3 of the 4: 0 and a third of 100; two thirds each of 100 and 200;
        // a third of 200 and 40.
        {"three quarters", {0, 100, 200, 40}, 0.75, {25, 150, 80}},
        {"a half", {0, 100, 200, 40}, 0.5, {50, 120}},
        // 5 x 0.75 is 3.75 pixels, rounded to 4: the last shows the part of the source it covers.
        {"a last pixel partly covered", {0, 100, 200, 40, 80}, 0.75, {25, 150, 80, 80}},
        {"kept", {0, 100, 200}, 1.0, {0, 100, 200}},
        {"twice", {0, 100}, 2.0, {0, 0, 100, 100}},
    };
    for (const auto& c : cases) {
        const QImage scaled = platform::scaledSmoothly(greys(c.source), c.factor);
        EXPECT_EQ(greysOf(scaled), c.expected) << c.name;
        EXPECT_EQ(scaled.height(), c.factor > 1 ? 2 : 1) << c.name;
        EXPECT_EQ(scaled.format(), QImage::Format_RGB888) << c.name;
    }
}

TEST(ScaledSmoothly, ScalesDownAcrossAndDown) {
    QImage source(4, 4, QImage::Format_RGB888);
    source.fill(QColor(0, 0, 0));
    source.setPixelColor(3, 3, QColor(240, 120, 60));
    const QImage scaled = platform::scaledSmoothly(source, 0.5);
    ASSERT_EQ(scaled.size(), QSize(2, 2));
    EXPECT_EQ(scaled.pixelColor(1, 1), QColor(60, 30, 15));  // a quarter of its square
    EXPECT_EQ(scaled.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(scaled.pixelColor(1, 0), QColor(0, 0, 0));
}

TEST(ScaledSmoothly, MixesTransparencyAsCoverage) {
    // Opaque red beside a transparent pixel: their mean is red, half covering.
    QImage source(2, 1, QImage::Format_ARGB32);
    source.setPixelColor(0, 0, QColor(255, 0, 0, 255));
    source.setPixelColor(1, 0, QColor(0, 0, 255, 0));
    const QImage scaled = platform::scaledSmoothly(source, 0.5);
    ASSERT_EQ(scaled.size(), QSize(1, 1));
    EXPECT_TRUE(scaled.hasAlphaChannel());
    const QColor mixed = scaled.pixelColor(0, 0);
    EXPECT_EQ(mixed.alpha(), 128);
    EXPECT_EQ(mixed.red(), 255);
    EXPECT_EQ(mixed.blue(), 0);
}

}  // namespace
