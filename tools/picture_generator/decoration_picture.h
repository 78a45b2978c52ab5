#pragma once

#include <QColor>
#include <QImage>

namespace assets {

// The colour at the decoration's corners, where the sticker sits on it.
inline const QColor kDecorationCorner{255, 214, 70};

// The main window's side picture, 152 x 204: a lottery drum full of balls, and coins (`scale` as
// for Canvas).
QImage drawDecoration(int scale = 1);

}  // namespace assets
