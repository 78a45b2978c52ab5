#include "platform/widgets/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLoggingCategory>
#include <QStringList>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(fontsLog, "virola.fonts")

constexpr const char* kWindowFamily = "Liberation Sans";
constexpr const char* kFixedPitchFamily = "Liberation Mono";

QFont fontOf(const char* family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}
}  // namespace

QFont windowFont(int pixelSize) {
    return fontOf(kWindowFamily, pixelSize);
}

QFont fixedPitchFont(int pixelSize) {
    QFont font = fontOf(kFixedPitchFamily, pixelSize);
    font.setFixedPitch(true);
    return font;
}

void reportMissingFaces() {
    // With no face at all, or none that writes Cyrillic, every text of the game is a row of
    // boxes, whatever the two faces' absence would otherwise mean.
    const bool noFace = QFontInfo(windowFont(11)).family().isEmpty();
    if (noFace || QFontDatabase::families(QFontDatabase::Cyrillic).isEmpty()) {
        qCWarning(fontsLog,
                  "%s, so every text of the game shows as boxes: install the faces it is drawn "
                  "for (Debian and Ubuntu: fonts-liberation2; Fedora: liberation-sans-fonts and "
                  "liberation-mono-fonts)",
                  noFace ? "no fonts are installed here" : "no font here writes Cyrillic");
        return;
    }
    // The faces the windows' texts were drawn in: what Qt chose for the two fonts, which the
    // windows have loaded already, costs nothing more to ask.
    QStringList missing;
    for (const QFont& font : {windowFont(11), fixedPitchFont(13)}) {
        if (QFontInfo(font).family() != font.family()) {
            missing.append(font.family());
        }
    }
    if (!missing.isEmpty()) {
        qCWarning(fontsLog,
                  "the windows are drawn for %s, missing here: texts may not fit their boxes "
                  "(Debian and Ubuntu have these faces in fonts-liberation2)",
                  qUtf8Printable(missing.join(" and ")));
    }
}

}  // namespace platform
