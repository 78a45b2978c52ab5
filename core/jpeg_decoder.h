#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace core {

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
JpegResult decodeJpeg(std::span<const std::uint8_t> bytes);

// Where the rows of a picture go: the first row's first byte and the distance from one row to
// the next. A null first row refuses the picture.
struct JpegRows {
    std::uint8_t* first = nullptr;
    std::size_t stride = 0;
};
using JpegRowsFor = std::function<JpegRows(int width, int height)>;

// Decodes as decodeJpeg does, but straight into the rows rowsFor gives once the size is known,
// three bytes a pixel as in DecodedJpeg, so a picture for the screen needs no second copy.
// Returns an empty string, or the sentence saying why there is no picture.
std::string decodeJpegInto(std::span<const std::uint8_t> bytes, const JpegRowsFor& rowsFor);

}  // namespace core
