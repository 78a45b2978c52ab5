#pragma once

#include <QImage>

namespace platform {

// `source` scaled by `factor` (above 0), each pixel of the result the mean of the part of the
// source it covers, weighed by how much of each source pixel that is: the whole picture keeps
// its exact proportions, which scaling to a whole number of pixels across and down would bend
// by up to half a pixel. The result has the rounded size; a last row or column that the
// scaled picture only partly covers shows that part. A picture with alpha comes back
// premultiplied, one without in three bytes a pixel.
QImage scaledSmoothly(const QImage& source, double factor);

}  // namespace platform
