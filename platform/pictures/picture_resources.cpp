#include "platform/pictures/picture_resources.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace platform {

Q_LOGGING_CATEGORY(picturesLog, "virola.pictures")

void reportMissingPicture(const QString& resource) {
    qCWarning(picturesLog, "%s is missing or cannot be decoded", qUtf8Printable(resource));
}

QIcon iconResource(const QString& resource) {
    // The format is the one the name ends in. Left to guess it, Qt would load every image-format
    // plugin to ask each whether it reads that format, before using the reader it has inside.
    QImageReader reader(resource, QFileInfo(resource).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        reportMissingPicture(resource);
        return {};
    }
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace platform
