/*
 * Paints the backdrop for the grid of number cells, putting detail only where the cells leave it
 * visible: stripes between rows, bulbs round the edge, stars and small balls in the right and
 * bottom margins. The grid constants drive the stripes and the margin figures, so they must agree
 * with the cells the window lays on top. The opaque velvet goes first, as it would cover the rest.
 */
#include "tools/picture_generator/board_picture.h"

#include "tools/picture_generator/paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cstddef>

namespace assets {

namespace {

constexpr QSize kSize{358, 224};
constexpr int kColumns = 10;
constexpr int kRows = 8;
constexpr QPoint kGridOrigin{8, 16};
constexpr QSize kCell{33, 17};
// Across, the step is one less than the cell's width, so neighbours overlap by a pixel and no gap
// shows between columns. Down, it leaves 24 - 17 = 7 px.
constexpr QPoint kStep{32, 24};
// Right and bottom edges of the area the cells cover.
constexpr int kGridRight = kGridOrigin.x() + (kColumns - 1) * kStep.x() + kCell.width();
// 16 + 7 * 24 + 17 = 201; the right edge likewise comes to 8 + 9 * 32 + 33 = 329.
constexpr int kGridBottom = kGridOrigin.y() + (kRows - 1) * kStep.y() + kCell.height();

void drawFrame(QPainter& painter) {
    QLinearGradient velvet(0, 0, 0, kSize.height());
    velvet.setColorAt(0.0, QColor(110, 30, 170));
    velvet.setColorAt(1.0, QColor(50, 20, 120));
    painter.fillRect(QRect(QPoint(0, 0), kSize), velvet);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::kGold, 1.2));
    // Set in by half the pen's width, so the line is not cut at the picture's edge.
    painter.drawRoundedRect(QRectF(0.6, 0.6, kSize.width() - 1.2, kSize.height() - 1.2), 8, 8);
}

// Thin stripes of light in the gaps between the rows of cells.
void drawRowGaps(QPainter& painter) {
    // Stops one row early, as eight rows have seven gaps. The first runs from y 33 to 40, where
    // the second row starts.
    for (int row = 0; row + 1 < kRows; ++row) {
        const double top = kGridOrigin.y() + row * kStep.y() + kCell.height();
        const double height = kStep.y() - kCell.height();
        const QRectF gap(kGridOrigin.x(), top, kGridRight - kGridOrigin.x(), height);
        QLinearGradient shine(0, gap.top(), 0, gap.bottom());
        shine.setColorAt(0.0, QColor(60, 20, 110));
        shine.setColorAt(0.5, QColor(160, 90, 230));
        shine.setColorAt(1.0, QColor(60, 20, 110));
        painter.fillRect(gap, shine);
    }
}

void drawBulb(QPainter& painter, QPointF centre, bool lit) {
    constexpr double kRadius = 3.4;
    const QColor colour = lit ? QColor(255, 250, 190) : QColor(255, 165, 30);
    QRadialGradient glow(centre, kRadius);
    glow.setColorAt(0.0, Qt::white);
    glow.setColorAt(0.6, colour);
    // The same colour at zero alpha, so the bulb fades into the velvet instead of ending in a hard
    // edge.
    glow.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, kRadius, kRadius);
}

// Marquee lights evenly all round the edge, in the margins the cells leave free.
void drawBulbs(QPainter& painter) {
    QPainterPath track;
    // The track runs from x 4 to 351 and y 7.5 to 215.5. With a radius of 3.4 the left bulbs end
    // at 7.4, just short of the cells at 8.
    track.addRoundedRect(QRectF(4.0, 7.5, kSize.width() - 11.0, kSize.height() - 16.0), 6, 6);
    constexpr int kBulbs = 64;
    for (int i = 0; i < kBulbs; ++i) {
        // Dividing by the count stops the last bulb at 63/64, one step before the first. An even
        // count keeps lit and unlit alternating across that join.
        drawBulb(painter, track.pointAtPercent(static_cast<double>(i) / kBulbs), i % 2 == 0);
    }
}

void drawCornerBalls(QPainter& painter) {
    // Halfway between the cells' edge at 329 and 346, just inside the bulbs: 337.5. The bottom
    // margin works the same way, between 201 and 211, giving 206.
    const double midRight = (kGridRight + kSize.width() - 12.0) / 2.0;
    const double midBottom = (kGridBottom + kSize.height() - 13.0) / 2.0;
    const std::array<QColor, 4> colours{palette::kRed, palette::kGold, palette::kGreen,
                                        palette::kBlue};
    for (int row = 0; row < kRows; ++row) {
        const double y = kGridOrigin.y() + row * kStep.y() + kCell.height() / 2.0;
        drawStar(painter, QPointF(midRight, y), 5.0, 2.2,
                 colours[static_cast<std::size_t>(row) % colours.size()], row * 9.0);
    }
    for (int column = 0; column < kColumns; ++column) {
        const double x = kGridOrigin.x() + column * kStep.x() + kCell.width() / 2.0;
        drawLotteryBall(painter, QPointF(x, midBottom), 4.5,
                        colours[static_cast<std::size_t>(column) % colours.size()], QString());
    }
    // The corner where the star column and the ball row would meet gets one larger ball.
    drawLotteryBall(painter, QPointF(midRight, midBottom), 6.5, palette::kPink, QString());
}

}  // namespace

QImage drawBoard(int scale) {
    QImage image = canvas(kSize, Qt::black, scale);
    QPainter painter(&image);
    prepareSmooth(painter);
    drawFrame(painter);
    drawRowGaps(painter);
    drawBulbs(painter);
    drawCornerBalls(painter);
    return image;
}

}  // namespace assets
