#include "assets/generator/icon_pictures.h"

#include "assets/generator/paint_kit.h"

namespace assets {

namespace {

constexpr QSize kIconSize{32, 32};

QImage DrawBallIcon(QColor colour, const QString& label, double labelScale) {
    QImage image = Canvas(kIconSize, Qt::transparent);
    QPainter painter(&image);
    PrepareSmooth(painter);
    DrawLotteryBall(painter, QPointF(16, 16), 15.2, colour, label, labelScale);
    return image;
}

}  // namespace

QImage DrawAppIcon() {
    return DrawBallIcon(palette::kRed, QStringLiteral("7"), 0.85);
}

QImage DrawHelpIcon() {
    return DrawBallIcon(palette::kBlue, QStringLiteral("?"), 0.9);
}

}  // namespace assets
