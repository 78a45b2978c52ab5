#include "tools/picture_generator/sticker_picture.h"

#include "tools/picture_generator/decoration_picture.h"
#include "tools/picture_generator/paint_kit.h"

namespace assets {

QImage drawSticker(int scale) {
    // Its corners take the decoration's colour, so only the badge seems to stick out.
    QImage image = canvas(QSize(30, 42), kDecorationCorner, scale);
    QPainter painter(&image);
    prepareSmooth(painter);

    drawLotteryBall(painter, QPointF(15, 14), 12.5, palette::kRed, QStringLiteral("!"), 0.95);

    painter.setPen(QPen(QColor(10, 70, 20), 1.0));
    painter.setBrush(palette::kGreen);
    painter.drawRoundedRect(QRectF(0.5, 28.5, 29, 12.5), 3, 3);

    // Squeezed a little so the word fits the badge at a readable height.
    painter.save();
    painter.translate(15, 35);
    painter.scale(0.84, 1.0);
    drawCentredText(painter, QPointF(0, 0), QStringLiteral("ИГРАЙ"), sansFont(10, true), Qt::white);
    painter.restore();
    return image;
}

}  // namespace assets
