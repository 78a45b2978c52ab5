#include "tools/picture_generator/bmp_writer.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace assets {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 108;  // BITMAPV4HEADER
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kSrgb = 0x73524742;      // "sRGB"
constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dpi

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFU));
    out.push_back(static_cast<std::uint8_t>((value >> 8U) & 0xFFU));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFFU);
    Put16(out, value >> 16U);
}

}  // namespace

bool WriteBmp(const QImage& image, const std::filesystem::path& file) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const auto width = static_cast<std::uint32_t>(argb.width());
    const auto height = static_cast<std::uint32_t>(argb.height());
    const std::uint32_t pixelBytes = width * height * 4;
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(offset + pixelBytes);
    bytes.push_back('B');
    bytes.push_back('M');
    Put32(bytes, offset + pixelBytes);
    Put32(bytes, 0);
    Put32(bytes, offset);

    Put32(bytes, kInfoHeaderSize);
    Put32(bytes, width);
    Put32(bytes, height);  // positive: the bottom row comes first
    Put16(bytes, 1);       // planes
    Put16(bytes, 32);      // bits per pixel
    Put32(bytes, kBitFields);
    Put32(bytes, pixelBytes);
    Put32(bytes, kPixelsPerMetre);
    Put32(bytes, kPixelsPerMetre);
    Put32(bytes, 0);  // colours in a palette: none
    Put32(bytes, 0);  // important colours: all
    for (const std::uint32_t mask : {0x00FF0000U, 0x0000FF00U, 0x000000FFU, 0xFF000000U}) {
        Put32(bytes, mask);
    }
    Put32(bytes, kSrgb);
    for (int unused = 0; unused < 12; ++unused) {  // end points and gamma, unused with sRGB
        Put32(bytes, 0);
    }

    for (int y = argb.height() - 1; y >= 0; --y) {
        for (int x = 0; x < argb.width(); ++x) {
            Put32(bytes, argb.pixel(x, y));
        }
    }

    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace assets
