#pragma once

#include <QFont>

namespace platform {

// The windows are designed in "MS Sans Serif", which Linux does not have; Liberation Sans is the
// closest installed face. Naming it directly spares Qt building fallback lists for a family
// that is not there. Sizes are pixels, so the layout does not move with the screen's DPI.
QFont windowFont(int pixelSize);

// The fixed-pitch face, Liberation Mono.
QFont fixedPitchFont(int pixelSize);

// Says in one warning which of these two faces the system lacks, if any: the layout is drawn for
// their widths, and another face can make texts overflow their boxes; or, where no font at all
// can write the game's texts, that they show as boxes, and the packages that bring the faces.
// Waits for the font database, so it belongs after the windows' first texts.
void reportMissingFaces();

}  // namespace platform
