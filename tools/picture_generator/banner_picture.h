#pragma once

#include <QImage>

namespace assets {

// The main window's title banner, 500 x 80 (`scale` as for Canvas).
QImage drawBanner(int scale = 1);

}  // namespace assets
