/*
 * Paints the title banner in layers on one canvas: the sky with its rays and confetti, then balls
 * and stars, then the title over them. The layers share only the painter, and the sky fills the
 * whole picture, so it has to come first. Nothing here is random, so the same scale gives the same
 * layout each time.
 */
#include "tools/picture_generator/banner_picture.h"

#include "tools/picture_generator/paint_kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>

#include <array>
#include <cmath>
#include <cstddef>

namespace assets {

namespace {

constexpr QSize kSize{500, 80};
// The window shows only the left 497 x 73 and puts its clock over the top left 81 x 17.
constexpr double kVisibleBottom = 73.0;

void drawSky(QPainter& painter) {
    QLinearGradient sky(0, 0, kSize.width(), 0);
    sky.setColorAt(0.0, QColor(40, 60, 200));
    sky.setColorAt(0.5, QColor(120, 40, 200));
    sky.setColorAt(1.0, QColor(40, 60, 200));
    painter.fillRect(QRect(QPoint(0, 0), kSize), sky);

    drawSunRays(painter, QPointF(250, 40), 24, 400.0, QColor(255, 255, 255, 28));

    // Confetti.
    painter.setPen(Qt::NoPen);
    const std::array<QColor, 5> colours{palette::kGold, palette::kPink, QColor(120, 230, 255),
                                        palette::kOrange, QColor(150, 255, 120)};
    for (int i = 0; i < 70; ++i) {
        // The remainder wraps the steady steps round the picture and scatters the dots without a
        // random generator: dot 7 lands at 7 * 73.3 + 11 = 524.1, which becomes 24.1.
        const double x = std::fmod(i * 73.3 + 11.0, kSize.width());
        // Wrapped at the visible bottom rather than the picture's, so no dot's centre falls in the
        // strip the window cuts off.
        const double y = std::fmod(i * 29.7 + 5.0, kVisibleBottom);
        painter.setBrush(colours[static_cast<std::size_t>(i) % colours.size()]);
        painter.drawEllipse(QPointF(x, y), 1.3, 1.3);
    }
}

void drawTitle(QPainter& painter) {
    const QString title = QStringLiteral("ВИРОЛА");
    const QFont font = sansFont(54, true);
    const QFontMetricsF metrics(font);
    constexpr double kLetterGap = 3.0;
    // Starts one gap short because the loop adds a gap after every letter: six letters have only
    // five gaps between them, 15 px in all.
    double width = -kLetterGap;
    for (const QChar letter : title) {
        width += metrics.horizontalAdvance(letter) + kLetterGap;
    }
    double x = (kSize.width() - width) / 2.0;
    constexpr double kBaseline = 59.0;
    // Each letter is drawn about its own middle, its baseline this far below.
    constexpr double kHalfCap = 19.5;

    // Measured from a letter's middle, not from the top of the banner, to match the shifted origin
    // in the loop below.
    QLinearGradient fill(0, -kHalfCap, 0, kHalfCap);
    fill.setColorAt(0.0, QColor(255, 255, 190));
    fill.setColorAt(0.45, palette::kGold);
    fill.setColorAt(1.0, palette::kOrange);

    for (int i = 0; i < title.size(); ++i) {
        const QString letter = title.mid(i, 1);
        const double advance = metrics.horizontalAdvance(letter);
        // Letters hop up and down and tilt a little, as if dancing.
        const double hop = i % 2 == 0 ? -2.5 : 2.0;
        const double tilt = i % 2 == 0 ? -5.0 : 5.0;
        painter.save();
        // The origin moves to the letter's middle so that it tilts about itself. That middle is at
        // 59 - 19.5 = 39.5 before the hop, so at 37 for even letters and 41.5 for odd ones.
        painter.translate(x + advance / 2.0, kBaseline - kHalfCap + hop);
        painter.rotate(tilt);
        const QPointF origin(-advance / 2.0, kHalfCap);
        // The shadow goes down first and the letter covers most of it. Save and restore around
        // both keep one letter's shift and tilt from adding to the next.
        drawOutlinedText(painter, origin + QPointF(2.5, 3.0), letter, font, QColor(30, 10, 60, 150),
                         QColor(30, 10, 60, 150), 6.0);
        drawOutlinedText(painter, origin, letter, font, fill, QColor(110, 20, 60), 5.0);
        painter.restore();
        x += advance + kLetterGap;
    }
}

void drawDecorations(QPainter& painter) {
    // The balls keep clear of the clock and the cut-off bottom: this one spans y 26 to 66, between
    // 17 and 73.
    drawLotteryBall(painter, QPointF(38, 46), 20, palette::kRed, QStringLiteral("7"));
    drawLotteryBall(painter, QPointF(78, 52), 15, palette::kGreen, QStringLiteral("25"), 0.62);
    drawLotteryBall(painter, QPointF(108, 30), 11, palette::kGold, QStringLiteral("3"));
    drawLotteryBall(painter, QPointF(420, 50), 16, palette::kOrange, QStringLiteral("80"), 0.62);
    drawLotteryBall(painter, QPointF(458, 38), 21, palette::kBlue, QStringLiteral("12"), 0.62);
    drawLotteryBall(painter, QPointF(392, 24), 10, palette::kPink, QStringLiteral("5"));

    drawStar(painter, QPointF(140, 60), 7, 3, palette::kGold, 10);
    drawStar(painter, QPointF(18, 24), 5, 2.2, QColor(255, 255, 200), 0);
    drawStar(painter, QPointF(365, 60), 7, 3, palette::kGold, -12);
    drawStar(painter, QPointF(485, 64), 5, 2.2, QColor(255, 255, 200), 20);
    drawStar(painter, QPointF(150, 18), 4, 1.8, QColor(255, 255, 200), 5);
    drawStar(painter, QPointF(355, 14), 4.5, 2, QColor(255, 255, 200), 30);
}

}  // namespace

QImage drawBanner(int scale) {
    QImage image = canvas(kSize, Qt::white, scale);
    QPainter painter(&image);
    prepareSmooth(painter);
    drawSky(painter);
    drawDecorations(painter);
    drawTitle(painter);
    return image;
}

}  // namespace assets
