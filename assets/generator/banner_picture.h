#pragma once

#include <QImage>

namespace assets {

// The main window's title banner, 500 x 80.
QImage DrawBanner();

}  // namespace assets
