#include "platform/widgets/shared_captions.h"

#include <QPaintDevice>
#include <QRawFont>

namespace platform {

SharedCaptions::SharedCaptions(QObject* parent, const QFont& font, const QStringList& captions)
    : QObject(parent), font_(font), captions_(captions) {}

std::optional<SharedCaptions::Run> SharedCaptions::find(const QString& caption,
                                                        const QPaintDevice* device) const {
    if (!laidOut_ || device->logicalDpiY() != dpi_ || device->devicePixelRatio() != pixelRatio_) {
        layOut(device);
    }
    const auto run = runs_.constFind(caption);
    if (run == runs_.cend()) {
        return std::nullopt;
    }
    return *run;
}

void SharedCaptions::layOut(const QPaintDevice* device) const {
    laidOut_ = true;
    dpi_ = device->logicalDpiY();
    pixelRatio_ = device->devicePixelRatio();
    runs_.clear();
    // Short captions of digits, brackets and blanks need no shaping beyond each character's
    // glyph and advance, which the font gives for all captions at once, without a text layout
    // per caption. A caption with a character the font lacks is left to the label.
    const QRawFont font = QRawFont::fromFont(QFont(font_, device));
    for (const QString& caption : captions_) {
        const QList<quint32> glyphs = font.glyphIndexesForString(caption);
        if (glyphs.size() != caption.size() || glyphs.contains(0)) {
            continue;
        }
        const QList<QPointF> advances =
            font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
        QList<QPointF> positions;
        positions.reserve(glyphs.size());
        QPointF pen(0, font.ascent());
        for (const QPointF& advance : advances) {
            positions.append(pen);
            pen.rx() += advance.x();
        }
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        runs_.insert(caption, {run, pen.x()});
    }
}

}  // namespace platform
