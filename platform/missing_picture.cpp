#include "platform/missing_picture.h"

namespace platform {

Q_LOGGING_CATEGORY(picturesLog, "virola.pictures")

void ReportMissingPicture(const QString& resource) {
    qCWarning(picturesLog, "%s is missing or cannot be decoded", qUtf8Printable(resource));
}

QIcon IconResource(const QString& resource) {
    QIcon icon(resource);
    if (icon.availableSizes().isEmpty()) {
        ReportMissingPicture(resource);
    }
    return icon;
}

}  // namespace platform
