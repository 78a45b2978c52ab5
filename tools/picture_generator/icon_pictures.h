#pragma once

#include <QImage>
#include <QPainter>

namespace assets {

// Square icons on a transparent background, 32 pixels unless asked otherwise: the game's own,
// and the help window's.
QImage drawAppIcon(int size = 32);
QImage drawHelpIcon(int size = 32);

// The game's icon painted on any device of `size` by `size`, a vector one included.
void paintAppIcon(QPainter& painter, int size);

}  // namespace assets
