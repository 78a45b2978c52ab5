#pragma once

#include <QFont>

namespace platform {

// The windows are designed in "MS Sans Serif", which Linux does not have; Liberation Sans is the
// closest installed face. Naming it directly spares Qt building fallback lists for a family
// that is not there. Sizes are pixels, so the layout does not move with the screen's DPI.
QFont WindowFont(int pixelSize);

// The fixed-pitch face, Liberation Mono.
QFont FixedPitchFont(int pixelSize);

}  // namespace platform
