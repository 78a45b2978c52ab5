#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A decoded picture: rows top to bottom, each pixel three bytes red, green, blue.
struct DecodedJpeg {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes
};

// Either a picture, or no picture and a sentence saying why.
struct JpegResult {
    std::optional<DecodedJpeg> image;
    std::string error;
};

// Pictures larger than this are refused before any pixel memory is taken.
inline constexpr int kMaxJpegSide = 8192;
inline constexpr std::int64_t kMaxJpegPixels = 16 * 1024 * 1024;

// Decodes a JPEG file held in memory through libjpeg. Colour and greyscale files both come out
// as RGB. Damaged data, including data that merely ends early (libjpeg only warns about that),
// gives an error rather than a partly grey picture.
JpegResult DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace platform
