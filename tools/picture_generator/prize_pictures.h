#pragma once

#include <QImage>

namespace assets {

// The help window's prize tables, drawn from game::PrizeTable. The window shows only the left
// part of each picture: 145 of 151 px for games of 2 to 7 numbers, 129 of 212 px for 8 to 10.
// `scale` as for Canvas. Both throw std::runtime_error if the table would not fit the part the
// window shows.
QImage drawSmallGamePrizes(int scale = 1);
QImage drawLargeGamePrizes(int scale = 1);

}  // namespace assets
