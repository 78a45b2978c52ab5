#include "tools/picture_generator/mascot_animation.h"

#include "tools/picture_generator/paint_kit.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace assets {

namespace {

constexpr QSize kSize{50, 59};
constexpr int kFrames = 26;
constexpr int kFrameMs = 80;
constexpr int kLandingMs = 320;
constexpr double kRadius = 15.0;
constexpr double kGround = 55.0;
constexpr double kLeap = 22.0;
const QColor kBallColour = palette::kRed;
// Opaque, already mixed with the yellow behind it: a half-transparent shadow would be lost.
const QColor kShadow{200, 185, 20};

// One frame's pose: how high the ball is, how it is squeezed, and how far it has turned.
struct Pose {
    double lift;
    double stretch;  // height over width; below 1 squashes the ball against the ground
    double turn;     // radians about the upright axis
};

Pose poseAt(int frame) {
    const double progress = static_cast<double>(frame + 1) / kFrames;  // the last frame lands
    const double lift = 4.0 * kLeap * progress * (1.0 - progress);
    const double speed = std::abs(1.0 - 2.0 * progress);  // fastest near the ground
    const bool landed = frame == kFrames - 1;
    return {lift, landed ? 0.82 : 1.0 + 0.12 * speed * speed, 2.0 * std::numbers::pi * progress};
}

// The number painted on the ball's two opposite faces; whichever faces the viewer is drawn,
// narrowed as it turns away.
void drawNumberFaces(QPainter& painter, double turn) {
    for (const double face : {turn, turn + std::numbers::pi}) {
        const double facing = std::cos(face);
        if (facing <= 0.05) {
            continue;
        }
        painter.save();
        painter.translate(std::sin(face) * kRadius * 0.62, 0);
        painter.scale(facing, 1.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(0, 0), kRadius * 0.56, kRadius * 0.56);
        drawCentredText(painter, QPointF(0, 0), QStringLiteral("7"), sansFont(13, true),
                        palette::kInk);
        painter.restore();
    }
}

void drawBall(QPainter& painter, const Pose& pose) {
    const double height = 2.0 * kRadius * pose.stretch;
    const double width = 2.0 * kRadius / std::sqrt(pose.stretch);
    const QPointF centre(kSize.width() / 2.0, kGround - pose.lift - height / 2.0);

    painter.save();
    painter.translate(centre);
    painter.scale(width / (2.0 * kRadius), height / (2.0 * kRadius));
    drawLotteryBall(painter, QPointF(0, 0), kRadius, kBallColour, QString());
    QPainterPath ball;
    ball.addEllipse(QPointF(0, 0), kRadius - 0.5, kRadius - 0.5);
    painter.setClipPath(ball);
    drawNumberFaces(painter, pose.turn);
    painter.restore();
}

void drawShadow(QPainter& painter, double lift) {
    const double spread = kRadius * (1.0 - 0.4 * lift / kLeap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShadow);
    painter.drawEllipse(QPointF(kSize.width() / 2.0, kGround + 1.0), spread, 2.5);
}

void drawSparkles(QPainter& painter) {
    drawStar(painter, QPointF(7, 30), 5, 2, palette::kGold, 0);
    drawStar(painter, QPointF(43, 27), 5, 2, palette::kGold, 15);
    drawStar(painter, QPointF(12, 14), 3.5, 1.5, palette::kOrange, 30);
    drawStar(painter, QPointF(39, 12), 3.5, 1.5, palette::kOrange, 5);
}

// GIF knows only opaque and transparent pixels: edges that are at least half covered are blended
// with the window's yellow here, the rest are dropped.
QImage matteOntoYellow(const QImage& frame) {
    QImage matted = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QColor yellow = palette::kWindowYellow;
    for (int y = 0; y < matted.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(matted.scanLine(y));
        for (int x = 0; x < matted.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha < 128) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            const auto over = [&](int premultiplied, int backdrop) {
                return premultiplied + backdrop * (255 - alpha) / 255;
            };
            line[x] = qRgb(over(qRed(line[x]), yellow.red()), over(qGreen(line[x]), yellow.green()),
                           over(qBlue(line[x]), yellow.blue()));
        }
    }
    return matted;
}

}  // namespace

std::vector<GifFrame> drawMascotFrames(int scale) {
    std::vector<GifFrame> frames;
    for (int i = 0; i < kFrames; ++i) {
        const Pose pose = poseAt(i);
        QImage image = canvas(kSize, Qt::transparent, scale);
        QPainter painter(&image);
        prepareSmooth(painter);
        drawShadow(painter, pose.lift);
        drawBall(painter, pose);
        const bool landed = i == kFrames - 1;
        if (landed) {
            drawSparkles(painter);
        }
        painter.end();
        frames.push_back({matteOntoYellow(image), landed ? kLandingMs : kFrameMs});
    }
    return frames;
}

}  // namespace assets
