#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <optional>

class QPaintDevice;

namespace platform {

// Many short captions in one font, such as a board's numbers, laid out together the first time
// any of them is drawn, instead of by each label on every paint. Each caption's glyphs come out
// as one run, placed as a label laying out that caption alone would place them.
class SharedCaptions : public QObject {
    Q_OBJECT

  public:
    SharedCaptions(QObject* parent, const QFont& font, const QStringList& captions);

    struct Run {
        QGlyphRun glyphs;  // positions from the caption's start, the baseline at its ascent
        qreal advance = 0;
    };

    const QFont& font() const { return font_; }
    // The caption's run; nullopt for a text that is none of the captions. The first call lays
    // all of them out for the resolution of device, and so does a call for a device of another
    // resolution or pixel ratio, as when the window moves to another screen.
    std::optional<Run> find(const QString& caption, const QPaintDevice* device) const;

  private:
    void layOut(const QPaintDevice* device) const;

    QFont font_;
    QStringList captions_;
    mutable QHash<QString, Run> runs_;
    mutable bool laidOut_ = false;
    mutable int dpi_ = 0;
    mutable qreal pixelRatio_ = 0;
};

}  // namespace platform
