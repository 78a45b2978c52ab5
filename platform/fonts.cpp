#include "platform/fonts.h"

#include <QFontDatabase>
#include <QLoggingCategory>
#include <QStringList>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(fontsLog, "virola.fonts")

constexpr const char* kWindowFamily = "Liberation Sans";
constexpr const char* kFixedPitchFamily = "Liberation Mono";

QFont FontOf(const char* family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}
}  // namespace

QFont WindowFont(int pixelSize) {
    return FontOf(kWindowFamily, pixelSize);
}

QFont FixedPitchFont(int pixelSize) {
    QFont font = FontOf(kFixedPitchFamily, pixelSize);
    font.setFixedPitch(true);
    return font;
}

void ReportMissingFaces() {
    QStringList missing;
    for (const char* family : {kWindowFamily, kFixedPitchFamily}) {
        if (!QFontDatabase::hasFamily(family)) {
            missing.append(family);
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
