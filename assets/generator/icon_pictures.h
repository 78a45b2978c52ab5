#pragma once

#include <QImage>

namespace assets {

// Square icons on a transparent background, 32 pixels unless asked otherwise: the game's own,
// and the help window's.
QImage DrawAppIcon(int size = 32);
QImage DrawHelpIcon(int size = 32);

}  // namespace assets
