#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSize>
#include <QString>

namespace assets {

// The one family every picture writes in.
QFont sansFont(int pixelSize, bool bold);

// A canvas ready for antialiased painting, filled with `fill` (transparent is allowed). Every
// picture is designed in the pixels of a 96 dpi screen and drawn for a denser one at `scale`
// pixels to each of those along a side; painting on the canvas is in the design's pixels.
QImage canvas(QSize size, QColor fill, int scale = 1);

// Antialiased painting with text that never falls back to a coarser look.
void prepareSmooth(QPainter& painter);

// A glossy ball lit from the top left, with `label` on a white disc; an empty label leaves the
// disc off. `labelScale` sizes the text relative to the radius.
void drawLotteryBall(QPainter& painter, QPointF centre, double radius, QColor colour,
                     const QString& label, double labelScale = 0.75);

// A five-pointed star, points `outer` and notches `inner` away from the centre.
void drawStar(QPainter& painter, QPointF centre, double outer, double inner, QColor fill,
              double turnDegrees = 0.0);

// Alternate wedges of `colour` fanning out from `hub` to `reach`, as rays of light.
void drawSunRays(QPainter& painter, QPointF hub, int wedges, double reach, QColor colour);

// Text with a contrasting outline round it, its baseline starting at `origin`.
void drawOutlinedText(QPainter& painter, QPointF origin, const QString& text, const QFont& font,
                      const QBrush& fill, QColor outline, double outlineWidth);

// Text centred on `centre`, measured by its ink rather than the font's line box.
void drawCentredText(QPainter& painter, QPointF centre, const QString& text, const QFont& font,
                     QColor colour);

// The cheerful colours the pictures share.
namespace palette {
inline const QColor kRed{230, 40, 50};
inline const QColor kOrange{255, 140, 0};
inline const QColor kGold{255, 200, 20};
inline const QColor kGreen{40, 170, 60};
inline const QColor kBlue{30, 110, 230};
inline const QColor kViolet{140, 60, 200};
inline const QColor kPink{240, 70, 160};
inline const QColor kInk{40, 20, 60};
inline const QColor kWindowYellow{255, 255, 0};
inline const QColor kHelpFuchsia{255, 0, 255};
}  // namespace palette

}  // namespace assets
