/*
 * Builds a looping GIF in memory from a list of frames. All images are first indexed against one
 * shared palette, so a single global colour table serves the whole animation. The blocks then go
 * into a byte sink in the order the format demands: header with colour table, loop extension, each
 * frame's control block and picture data, trailer.
 */
#include "tools/picture_generator/gif_writer.h"

#include "tools/picture_generator/gif_lzw.h"
#include "tools/picture_generator/gif_palette.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace assets {

namespace {

constexpr int kPaletteBits = 8;
constexpr std::size_t kPaletteEntries = 1U << kPaletteBits;
constexpr std::size_t kMaxSubBlock = 255;

class ByteSink {
  public:
    void byte(unsigned value) { bytes_.push_back(static_cast<std::uint8_t>(value & 0xFFU)); }
    // Low byte first, as GIF stores its 16-bit numbers: 300 goes out as 0x2C, 0x01.
    void word(int value) {
        byte(static_cast<unsigned>(value));
        byte(static_cast<unsigned>(value) >> 8U);
    }
    void text(std::string_view text) {
        for (const char c : text) {
            byte(static_cast<unsigned char>(c));
        }
    }
    // Data blocks are runs of at most 255 bytes, each after its length, ended by an empty one.
    void subBlocks(std::span<const std::uint8_t> data) {
        // 600 bytes become blocks of 255, 255 and 90, then the empty one; empty data writes the
        // empty one alone.
        while (!data.empty()) {
            const std::size_t length = std::min(data.size(), kMaxSubBlock);
            byte(static_cast<unsigned>(length));
            bytes_.insert(bytes_.end(), data.begin(),
                          data.begin() + static_cast<std::ptrdiff_t>(length));
            data = data.subspan(length);
        }
        byte(0);
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

void putHeader(ByteSink& out, int width, int height, const IndexedFrames& indexed) {
    out.text("GIF89a");
    out.word(width);
    out.word(height);
    constexpr unsigned kGlobalTable = 0x80U;
    constexpr unsigned kColourResolution = (kPaletteBits - 1) << 4U;
    // The low three bits give the table size as a power of two less one: 7 stands for 2^8 = 256
    // entries.
    out.byte(kGlobalTable | kColourResolution | (kPaletteBits - 1));
    out.byte(indexed.transparentIndex);  // background colour
    out.byte(0);                         // square pixels
    // The table must have exactly the announced 256 entries, so a shorter palette is filled up
    // with black.
    for (std::size_t i = 0; i < kPaletteEntries; ++i) {
        const QRgb colour = i < indexed.palette.size() ? indexed.palette[i] : qRgb(0, 0, 0);
        out.byte(static_cast<unsigned>(qRed(colour)));
        out.byte(static_cast<unsigned>(qGreen(colour)));
        out.byte(static_cast<unsigned>(qBlue(colour)));
    }
}

void putLoopForever(ByteSink& out) {
    // An application extension: an 11-byte identifier, then a 3-byte data block holding 1 and the
    // repeat count, then the empty block.
    out.byte(0x21);
    out.byte(0xFF);
    out.byte(11);
    out.text("NETSCAPE2.0");
    out.byte(3);
    out.byte(1);
    out.word(0);  // repeat count 0: forever
    out.byte(0);
}

void putFrame(ByteSink& out, int width, int height, int delayMs, std::uint8_t transparentIndex,
              std::span<const std::uint8_t> pixels) {
    out.byte(0x21);  // graphic control extension
    out.byte(0xF9);
    out.byte(4);
    constexpr unsigned kRestoreBackground = 2U << 2U;  // so no frame shows through the next one
    constexpr unsigned kHasTransparency = 1U;
    out.byte(kRestoreBackground | kHasTransparency);
    // Rounded to the nearest hundredth: 84 ms gives 8, 85 ms gives 9.
    out.word((delayMs + 5) / 10);  // GIF counts hundredths of a second
    out.byte(transparentIndex);
    out.byte(0);

    out.byte(0x2C);  // image descriptor: the whole picture, global colour table, not interlaced
    out.word(0);
    out.word(0);
    out.word(width);
    out.word(height);
    out.byte(0);
    // The data starts with the code size the decoder begins from, so it must match the one given
    // to compressLzw.
    out.byte(kPaletteBits);
    out.subBlocks(compressLzw(pixels, kPaletteBits));
}

}  // namespace

std::vector<std::uint8_t> encodeLoopingGif(std::span<const GifFrame> frames, QRgb backdrop) {
    std::vector<QImage> images;
    images.reserve(frames.size());
    for (const GifFrame& frame : frames) {
        images.push_back(frame.image);
    }
    // 255 opaque colours and the transparent entry fill the 256-entry table, which keeps every
    // index within 8 bits.
    const IndexedFrames indexed = indexFrames(images, 255, backdrop);
    // The first frame's size is written for all of them, so a frame of another size would not
    // match its descriptor. No frames give 0 x 0.
    const int width = images.empty() ? 0 : images.front().width();
    const int height = images.empty() ? 0 : images.front().height();

    ByteSink out;
    putHeader(out, width, height, indexed);
    putLoopForever(out);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        putFrame(out, width, height, frames[i].delayMs, indexed.transparentIndex,
                 indexed.pixels[i]);
    }
    out.byte(0x3B);  // trailer
    return out.take();
}

}  // namespace assets
