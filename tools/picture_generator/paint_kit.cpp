/*
 * Builds the shared drawing tools: a scaled canvas, a font, and shapes and text painted through a
 * caller's QPainter. A caller makes the canvas, opens a painter on it, calls prepareSmooth once
 * and then draws. The shape and text functions save and restore the painter, so their pens and
 * brushes don't leak into the next call, while the hints from prepareSmooth stay on.
 */
#include "tools/picture_generator/paint_kit.h"

#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {

QFont sansFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QImage canvas(QSize size, QColor fill, int scale) {
    // The pixel buffer grows with scale but the device pixel ratio keeps painter coordinates in
    // design pixels: a 30 x 42 design at scale 2 holds 60 x 84 pixels and is still painted from 0
    // to 30 across.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

void prepareSmooth(QPainter& painter) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

void drawLotteryBall(QPainter& painter, QPointF centre, double radius, QColor colour,
                     const QString& label, double labelScale) {
    painter.save();
    // The gradient is centred up and to the left and reaches 1.45 radii, so the darkest tone
    // gathers at the lower right rim.
    QRadialGradient shade(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.45);
    shade.setColorAt(0.0, colour.lighter(175));
    shade.setColorAt(0.45, colour);
    shade.setColorAt(1.0, colour.darker(190));
    painter.setPen(QPen(colour.darker(220), std::max(0.6, radius / 14.0)));
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);

    if (!label.isEmpty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 240));
        painter.drawEllipse(centre, radius * 0.58, radius * 0.58);
        // The text size is rounded and never below 6 px: radius 12 at 0.62 gives 7.44, hence 7 px.
        drawCentredText(
            painter, centre, label,
            sansFont(std::max(6, static_cast<int>(std::lround(radius * labelScale))), true),
            palette::kInk);
    }

    // Painted last so that the shine lies over the label disc as well as the ball.
    QRadialGradient gloss(centre + QPointF(-radius * 0.38, -radius * 0.45), radius * 0.42);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 210));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(centre + QPointF(-radius * 0.38, -radius * 0.45), radius * 0.42,
                        radius * 0.42);
    painter.restore();
}

void drawStar(QPainter& painter, QPointF centre, double outer, double inner, QColor fill,
              double turnDegrees) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners stand 36 degrees apart, even ones on the points and odd ones in the notches.
        // With y growing downwards, the -90 puts the first point straight up when turnDegrees is
        // 0.
        const double angle = (turnDegrees - 90.0 + 36.0 * i) * std::numbers::pi / 180.0;
        const double reach = i % 2 == 0 ? outer : inner;
        const QPointF point = centre + QPointF(std::cos(angle) * reach, std::sin(angle) * reach);
        if (i == 0) {
            star.moveTo(point);
        } else {
            star.lineTo(point);
        }
    }
    star.closeSubpath();
    painter.save();
    painter.setPen(QPen(fill.darker(160), std::max(0.5, outer / 10.0)));
    painter.setBrush(fill);
    painter.drawPath(star);
    painter.restore();
}

void drawSunRays(QPainter& painter, QPointF hub, int wedges, double reach, QColor colour) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Stepping by two leaves every other wedge empty. An even count keeps the rays apart; with 5,
    // wedges 4 and 0 would touch.
    for (int i = 0; i < wedges; i += 2) {
        const double from = 2.0 * std::numbers::pi * i / wedges;
        const double to = 2.0 * std::numbers::pi * (i + 1) / wedges;
        QPainterPath ray(hub);
        ray.lineTo(hub + QPointF(std::cos(from), std::sin(from)) * reach);
        ray.lineTo(hub + QPointF(std::cos(to), std::sin(to)) * reach);
        ray.closeSubpath();
        painter.drawPath(ray);
    }
    painter.restore();
}

void drawOutlinedText(QPainter& painter, QPointF origin, const QString& text, const QFont& font,
                      const QBrush& fill, QColor outline, double outlineWidth) {
    QPainterPath path;
    path.addText(origin, font, text);
    painter.save();
    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The stroke straddles the glyph edge and the fill then covers its inner half, so a width of 4
    // shows about 2 px outside the letters.
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

void drawCentredText(QPainter& painter, QPointF centre, const QString& text, const QFont& font,
                     QColor colour) {
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    const QRectF ink = path.boundingRect();
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    // The path was laid out with its baseline at the origin, so subtracting the ink's middle gives
    // the baseline start. Ink from -8 to 0 has its middle at -4, which puts the baseline 4 px
    // below the centre.
    painter.drawText(centre - ink.center(), text);
    painter.restore();
}

}  // namespace assets
