#pragma once

#include <QString>

namespace platform {

// A picture's file and the device pixel ratio it is drawn for.
struct DensityFile {
    QString path;
    qreal ratio = 1.0;
};

// The file to show on a screen of this device pixel ratio: "name@2x.ext", the same picture at
// twice the pixels, on any screen denser than 96 dpi where it lies beside "name.ext" (and Qt's
// QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING is not set, as Qt's own loaders honour it); otherwise the
// file itself.
DensityFile densityFile(const QString& path, qreal ratio);

}  // namespace platform
