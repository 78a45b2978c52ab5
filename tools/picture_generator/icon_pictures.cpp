#include "tools/picture_generator/icon_pictures.h"

#include "tools/picture_generator/paint_kit.h"

namespace assets {

namespace {

// The ball as drawn on the 32-pixel canvas, scaled for the others.
constexpr double kDesignSize = 32.0;
constexpr double kDesignRadius = 15.2;

void PaintBallIcon(QPainter& painter, int size, QColor colour, const QString& label,
                   double labelScale) {
    PrepareSmooth(painter);
    const double half = size / 2.0;
    DrawLotteryBall(painter, QPointF(half, half), kDesignRadius * size / kDesignSize, colour, label,
                    labelScale);
}

QImage DrawBallIcon(int size, QColor colour, const QString& label, double labelScale) {
    QImage image = Canvas(QSize(size, size), Qt::transparent);
    QPainter painter(&image);
    PaintBallIcon(painter, size, colour, label, labelScale);
    return image;
}

constexpr double kAppLabelScale = 0.85;

}  // namespace

QImage DrawAppIcon(int size) {
    return DrawBallIcon(size, palette::kRed, QStringLiteral("7"), kAppLabelScale);
}

void PaintAppIcon(QPainter& painter, int size) {
    PaintBallIcon(painter, size, palette::kRed, QStringLiteral("7"), kAppLabelScale);
}

QImage DrawHelpIcon(int size) {
    return DrawBallIcon(size, palette::kBlue, QStringLiteral("?"), 0.9);
}

}  // namespace assets
