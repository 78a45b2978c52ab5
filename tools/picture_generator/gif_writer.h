#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <span>
#include <vector>

namespace assets {

struct GifFrame {
    QImage image;  // every frame of an animation has the same size
    int delayMs = 0;
};

// A GIF89a animation that loops forever. Each frame replaces the whole picture; its pixels with
// alpha below one half show what lies behind the animation, and `backdrop` for viewers that cannot.
std::vector<std::uint8_t> encodeLoopingGif(std::span<const GifFrame> frames, QRgb backdrop);

}  // namespace assets
