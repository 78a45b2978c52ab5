#pragma once

#include "tools/picture_generator/gif_writer.h"

#include <vector>

namespace assets {

// The main window's mascot, 50 x 59: a lottery ball that leaps, spins round and lands with a
// sparkle. 26 frames, 80 ms each and 320 ms on the landing. Its background is transparent;
// edges are already blended with the window's yellow, which shows through around them. `scale` as
// for Canvas.
std::vector<GifFrame> drawMascotFrames(int scale = 1);

}  // namespace assets
