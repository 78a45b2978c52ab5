/*
 * Builds a whole BMP in memory, file header, version 4 header and pixels, and writes it out in one
 * go. The fields carry no names in the file, so the order of the put calls is the format itself.
 */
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

// Low byte first, as BMP wants, whatever the byte order of the machine.
void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFU));
    out.push_back(static_cast<std::uint8_t>((value >> 8U) & 0xFFU));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value & 0xFFFFU);
    put16(out, value >> 16U);
}

}  // namespace

bool writeBmp(const QImage& image, const std::filesystem::path& file) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const auto width = static_cast<std::uint32_t>(argb.width());
    const auto height = static_cast<std::uint32_t>(argb.height());
    // Rows need no padding, since four bytes a pixel already end each one on a multiple of four.
    const std::uint32_t pixelBytes = width * height * 4;
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(offset + pixelBytes);
    bytes.push_back('B');
    bytes.push_back('M');
    put32(bytes, offset + pixelBytes);
    put32(bytes, 0);
    put32(bytes, offset);

    put32(bytes, kInfoHeaderSize);
    put32(bytes, width);
    put32(bytes, height);  // positive: the bottom row comes first
    put16(bytes, 1);       // planes
    put16(bytes, 32);      // bits per pixel
    put32(bytes, kBitFields);
    put32(bytes, pixelBytes);
    put32(bytes, kPixelsPerMetre);
    put32(bytes, kPixelsPerMetre);
    put32(bytes, 0);  // colours in a palette: none
    put32(bytes, 0);  // important colours: all
    // In the order red, green, blue, alpha; these masks describe the words the pixel loop writes.
    for (const std::uint32_t mask : {0x00FF0000U, 0x0000FF00U, 0x000000FFU, 0xFF000000U}) {
        put32(bytes, mask);
    }
    put32(bytes, kSrgb);
    for (int unused = 0; unused < 12; ++unused) {  // end points and gamma, unused with sRGB
        put32(bytes, 0);
    }

    // Bottom row first, to agree with the positive height in the header.
    for (int y = argb.height() - 1; y >= 0; --y) {
        for (int x = 0; x < argb.width(); ++x) {
            // The word 0xAARRGGBB lands in the file as blue, green, red, alpha.
            put32(bytes, argb.pixel(x, y));
        }
    }

    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushing before the test lets a failed final write count too; a file that could not be
    // opened also gives false.
    return static_cast<bool>(out.flush());
}

}  // namespace assets
