/*
 * Paints a lottery drum on its stand, with coins in front, over a glow that fades to the corner
 * colour. Depth comes purely from painting order: the drum hides the top of the legs, its balls
 * lie between glass and rim, and the coins cover the foot of the stand. Drum, crank, legs and glow
 * are placed from the drum's centre, while balls, feet and coins have fixed positions, so moving
 * the centre alone would pull the picture apart.
 */
#include "tools/picture_generator/decoration_picture.h"

#include "tools/picture_generator/paint_kit.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace assets {

namespace {

constexpr QSize kSize{152, 204};
// The window shows the middle 145 x 161 of the picture.
constexpr QPointF kDrumCentre{80, 88};
constexpr double kDrumRadius = 46;

void drawGlow(QPainter& painter) {
    // Every corner is more than 110 px from the centre, the nearest about 114, so all four end in
    // the plain corner colour.
    QRadialGradient glow(kDrumCentre, 110);
    glow.setColorAt(0.0, QColor(255, 255, 235));
    glow.setColorAt(0.55, QColor(255, 236, 130));
    glow.setColorAt(1.0, kDecorationCorner);
    painter.fillRect(QRect(QPoint(0, 0), kSize), glow);

    drawSunRays(painter, kDrumCentre, 20, 90.0, QColor(255, 255, 255, 70));
}

void drawStand(QPainter& painter) {
    const QColor wood(170, 60, 40);
    painter.setPen(QPen(wood.darker(150), 1.2));
    painter.setBrush(wood);
    // One outline for both legs: down to the left foot, up to the fork at (82, 96), down to the
    // right foot and back behind the drum.
    QPainterPath legs;
    legs.moveTo(kDrumCentre + QPointF(-6, 0));
    legs.lineTo(QPointF(46, 152));
    legs.lineTo(QPointF(56, 152));
    legs.lineTo(kDrumCentre + QPointF(2, 8));
    legs.lineTo(QPointF(106, 152));
    legs.lineTo(QPointF(116, 152));
    legs.lineTo(kDrumCentre + QPointF(6, 0));
    legs.closeSubpath();
    painter.drawPath(legs);
    // The bar starts at y 150 and so covers the ends of the feet at 152.
    painter.drawRoundedRect(QRectF(34, 150, 94, 9), 3, 3);
}

void drawDrum(QPainter& painter) {
    // The glass behind the balls.
    QRadialGradient glass(kDrumCentre + QPointF(-15, -18), kDrumRadius * 1.4);
    glass.setColorAt(0.0, QColor(220, 245, 255, 230));
    glass.setColorAt(1.0, QColor(120, 190, 240, 230));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glass);
    painter.drawEllipse(kDrumCentre, kDrumRadius, kDrumRadius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(110, 140, 190), 1.0));
    // Two narrow ellipses, one upright and one lying, make the flat disc read as a sphere.
    painter.drawEllipse(kDrumCentre, kDrumRadius * 0.35, kDrumRadius);
    painter.drawEllipse(kDrumCentre, kDrumRadius, kDrumRadius * 0.35);

    struct Ball {
        QPointF at;
        double radius;
        QColor colour;
        const char* label;
    };
    const std::array<Ball, 11> balls{{
        {{52, 112}, 10, palette::kRed, "7"},
        {{72, 117}, 10, palette::kBlue, "41"},
        {{92, 116}, 10, palette::kGreen, "18"},
        {{111, 106}, 10, palette::kOrange, "3"},
        {{61, 95}, 10, palette::kViolet, "66"},
        {{82, 98}, 10, palette::kGold, "25"},
        {{102, 89}, 10, palette::kPink, "12"},
        {{44, 91}, 9, palette::kGreen, "9"},
        {{70, 76}, 10, palette::kRed, "80"},
        {{92, 70}, 9, palette::kBlue, "54"},
        {{66, 56}, 9, palette::kOrange, "30"},
    }};
    // Array order is depth order: where two balls overlap, the later one lies in front.
    for (const Ball& ball : balls) {
        drawLotteryBall(painter, ball.at, ball.radius, ball.colour, QString::fromLatin1(ball.label),
                        0.62);
    }

    // The rim, a shine on the glass in front of the balls, and the crank.
    painter.setBrush(Qt::NoBrush);
    // Drawn after the balls to hide their outer edges: the first reaches about 46.9 px from the
    // centre, and this line covers 44.5 to 47.5.
    painter.setPen(QPen(QColor(200, 150, 20), 3.0));
    painter.drawEllipse(kDrumCentre, kDrumRadius, kDrumRadius);
    painter.setPen(QPen(QColor(255, 255, 255, 190), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock, so this shine
    // runs from 25 to 70 degrees, at the upper right.
    painter.drawArc(QRectF(kDrumCentre - QPointF(40, 40), QSizeF(80, 80)), 25 * 16, 45 * 16);
    painter.setPen(QPen(QColor(120, 80, 10), 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(kDrumCentre + QPointF(kDrumRadius, 0), kDrumCentre + QPointF(58, -12));
    painter.setBrush(palette::kRed);
    painter.setPen(QPen(palette::kRed.darker(160), 1.0));
    // Painted after the crank's arm, whose end at (138, 76) it covers.
    painter.drawRoundedRect(QRectF(kDrumCentre + QPointF(55, -22), QSizeF(7, 12)), 3, 3);
}

void drawCoin(QPainter& painter, QPointF centre, double radius) {
    QRadialGradient shine(centre + QPointF(-radius * 0.3, -radius * 0.3), radius * 1.3);
    shine.setColorAt(0.0, QColor(255, 250, 190));
    shine.setColorAt(0.6, QColor(250, 195, 30));
    shine.setColorAt(1.0, QColor(200, 130, 0));
    painter.setPen(QPen(QColor(160, 100, 0), 1.0));
    painter.setBrush(shine);
    // Flattened to 0.42 of its width, so the coin is seen at a slant.
    painter.drawEllipse(centre, radius, radius * 0.42);
}

void drawCoinStack(QPainter& painter, QPointF base, int coins, double radius) {
    // Built from the bottom up, so each coin covers all but the front edge of the one below. Five
    // coins from y 172 put the top one at 156.
    for (int i = 0; i < coins; ++i) {
        drawCoin(painter, base - QPointF(0, i * 4.0), radius);
    }
    // Needs at least one coin; with none, the ring would be drawn 4 px below the base.
    const QPointF top = base - QPointF(0, (coins - 1) * 4.0);
    painter.setPen(QPen(QColor(170, 110, 0), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(top, radius * 0.6, radius * 0.25);
}

// Even the lowest coin, centred at y 175 and about 6 px high on either side, stays within the part
// the window shows.
void drawCoins(QPainter& painter) {
    drawCoinStack(painter, QPointF(32, 172), 5, 15);
    drawCoinStack(painter, QPointF(126, 173), 3, 14);
    drawCoinStack(painter, QPointF(62, 175), 2, 14);
    drawCoin(painter, QPointF(95, 174), 13);
    drawStar(painter, QPointF(136, 36), 7, 3, QColor(255, 120, 40), 10);
    drawStar(painter, QPointF(20, 140), 5, 2.2, palette::kPink, -10);
    drawStar(painter, QPointF(140, 140), 5, 2.2, QColor(80, 180, 255), 15);
}

}  // namespace

QImage drawDecoration(int scale) {
    // The canvas starts in the same colour the glow ends in.
    QImage image = canvas(kSize, kDecorationCorner, scale);
    QPainter painter(&image);
    prepareSmooth(painter);
    drawGlow(painter);
    drawStand(painter);
    drawDrum(painter);
    drawCoins(painter);
    return image;
}

}  // namespace assets
