// The scalable icon is the same picture as the PNG icons: rendered at a theme size it matches the
// PNG drawn for that size, ball, label and transparent corners alike.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/support/offscreen_platform.h"

namespace {

const QString kIcons = QStringLiteral(VIROLA_ICON_DIR);

QImage rendered(int size) {
    QSvgRenderer svg(kIcons + QStringLiteral("/scalable.svg"));
    EXPECT_TRUE(svg.isValid());
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

// The mean difference over all pixels and channels, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * left.width() * left.height());
}

// The sum of red, green and blue of the darkest pixel in the middle third.
int darkestInMiddle(const QImage& image) {
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    int darkest = 3 * 255;
    for (int y = plain.height() / 3; y < plain.height() * 2 / 3; ++y) {
        for (int x = plain.width() / 3; x < plain.width() * 2 / 3; ++x) {
            const QRgb p = plain.pixel(x, y);
            darkest = std::min(darkest, qRed(p) + qGreen(p) + qBlue(p));
        }
    }
    return darkest;
}

TEST(ScalableIcon, RendersAsThePngOfEachThemeSize) {
    for (const int size : {48, 256}) {
        SCOPED_TRACE(size);
        const QImage png(kIcons + QStringLiteral("/%1.png").arg(size));
        ASSERT_EQ(png.size(), QSize(size, size));
        const QImage svg = rendered(size);
        EXPECT_LT(meanDifference(svg, png), 4.0);
        EXPECT_EQ(qAlpha(svg.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(svg.pixel(size - 1, size - 1)), 0);
        // The label's dark ink on the white disc in the middle.
        EXPECT_LT(darkestInMiddle(svg), 3 * 80);
    }
}

TEST(ScalableIcon, DiffersFromAPictureOfSomethingElse) {
    QImage blank(48, 48, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    EXPECT_GT(meanDifference(rendered(48), blank), 20.0);
}

}  // namespace

// Fonts need an application object; offscreen also when the tests are listed or run by hand.
int main(int argc, char** argv) {
    testing_support::preferOffscreenPlatform();
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
