#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <span>
#include <vector>

namespace assets {

// Frames sharing one colour table, each pixel an index into it.
struct IndexedFrames {
    std::vector<QRgb> palette;  // opaque colours, then the transparent entry last
    std::uint8_t transparentIndex = 0;
    std::vector<std::vector<std::uint8_t>> pixels;  // one row-major index list per frame
};

// Pixels with alpha below one half become the transparent index, whose entry holds `backdrop` for
// viewers that ignore transparency; the others keep their colour, reduced by median cut to at most
// `maxOpaqueColours` (1 ... 255) shared by all frames.
IndexedFrames indexFrames(std::span<const QImage> frames, int maxOpaqueColours, QRgb backdrop);

}  // namespace assets
