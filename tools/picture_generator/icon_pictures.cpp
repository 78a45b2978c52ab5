/*
 * Draws the game's icons as a single labelled lottery ball. Both icons and the variant for a
 * caller's own painter go through one routine, so they differ only in size, colour and label.
 */
#include "tools/picture_generator/icon_pictures.h"

#include "tools/picture_generator/paint_kit.h"

namespace assets {

namespace {

// The ball as drawn on the 32-pixel canvas, scaled for the others.
constexpr double kDesignSize = 32.0;
// Just under half of 32, which leaves 0.8 pixels free on each side.
constexpr double kDesignRadius = 15.2;

void paintBallIcon(QPainter& painter, int size, QColor colour, const QString& label,
                   double labelScale) {
    prepareSmooth(painter);
    const double half = size / 2.0;
    // The radius grows with the canvas: a size of 16 gives 15.2 * 16 / 32 = 7.6.
    drawLotteryBall(painter, QPointF(half, half), kDesignRadius * size / kDesignSize, colour, label,
                    labelScale);
}

QImage drawBallIcon(int size, QColor colour, const QString& label, double labelScale) {
    QImage image = canvas(QSize(size, size), Qt::transparent);
    QPainter painter(&image);
    paintBallIcon(painter, size, colour, label, labelScale);
    return image;
}

constexpr double kAppLabelScale = 0.85;

}  // namespace

QImage drawAppIcon(int size) {
    return drawBallIcon(size, palette::kRed, QStringLiteral("7"), kAppLabelScale);
}

void paintAppIcon(QPainter& painter, int size) {
    paintBallIcon(painter, size, palette::kRed, QStringLiteral("7"), kAppLabelScale);
}

QImage drawHelpIcon(int size) {
    return drawBallIcon(size, palette::kBlue, QStringLiteral("?"), 0.9);
}

}  // namespace assets
