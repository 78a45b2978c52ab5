#include "platform/pictures/double_density.h"

#include <QFile>
#include <QtGlobal>

namespace platform {

DensityFile densityFile(const QString& path, qreal ratio) {
    static const bool disabled =
        !qEnvironmentVariableIsEmpty("QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING");
    if (ratio <= 1.0 || disabled) {
        return {path, 1.0};
    }
    const qsizetype dot = path.lastIndexOf(u'.');
    QString doubled = path;
    doubled.insert(dot < 0 ? path.size() : dot, QStringLiteral("@2x"));
    if (!QFile::exists(doubled)) {
        return {path, 1.0};
    }
    return {doubled, 2.0};
}

}  // namespace platform
