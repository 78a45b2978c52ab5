#pragma once

#include <QImage>

namespace assets {

// The small badge over the decoration's corner that asks the player to play, 30 x 42 (`scale` as
// for Canvas).
QImage drawSticker(int scale = 1);

}  // namespace assets
