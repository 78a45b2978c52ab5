#pragma once

#include <QImage>

namespace assets {

// 32 x 32 icons on a transparent background: the game's own, and the help window's.
QImage DrawAppIcon();
QImage DrawHelpIcon();

}  // namespace assets
