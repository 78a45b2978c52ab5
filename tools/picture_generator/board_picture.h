#pragma once

#include <QImage>

namespace assets {

// The backdrop of the number board, 358 x 224. The window lays 10 x 8 cells of 33 x 17 over it,
// from (8, 16), 32 px apart across and 24 px down; only the margins and the gaps between rows
// show. `scale` as for Canvas.
QImage drawBoard(int scale = 1);

}  // namespace assets
