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
    void Byte(unsigned value) { bytes_.push_back(static_cast<std::uint8_t>(value & 0xFFU)); }
    void Word(int value) {
        Byte(static_cast<unsigned>(value));
        Byte(static_cast<unsigned>(value) >> 8U);
    }
    void Text(std::string_view text) {
        for (const char c : text) {
            Byte(static_cast<unsigned char>(c));
        }
    }
    // Data blocks are runs of at most 255 bytes, each after its length, ended by an empty one.
    void SubBlocks(std::span<const std::uint8_t> data) {
        while (!data.empty()) {
            const std::size_t length = std::min(data.size(), kMaxSubBlock);
            Byte(static_cast<unsigned>(length));
            bytes_.insert(bytes_.end(), data.begin(),
                          data.begin() + static_cast<std::ptrdiff_t>(length));
            data = data.subspan(length);
        }
        Byte(0);
    }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

void PutHeader(ByteSink& out, int width, int height, const IndexedFrames& indexed) {
    out.Text("GIF89a");
    out.Word(width);
    out.Word(height);
    constexpr unsigned kGlobalTable = 0x80U;
    constexpr unsigned kColourResolution = (kPaletteBits - 1) << 4U;
    out.Byte(kGlobalTable | kColourResolution | (kPaletteBits - 1));
    out.Byte(indexed.transparentIndex);  // background colour
    out.Byte(0);                         // square pixels
    for (std::size_t i = 0; i < kPaletteEntries; ++i) {
        const QRgb colour = i < indexed.palette.size() ? indexed.palette[i] : qRgb(0, 0, 0);
        out.Byte(static_cast<unsigned>(qRed(colour)));
        out.Byte(static_cast<unsigned>(qGreen(colour)));
        out.Byte(static_cast<unsigned>(qBlue(colour)));
    }
}

void PutLoopForever(ByteSink& out) {
    out.Byte(0x21);
    out.Byte(0xFF);
    out.Byte(11);
    out.Text("NETSCAPE2.0");
    out.Byte(3);
    out.Byte(1);
    out.Word(0);  // repeat count 0: forever
    out.Byte(0);
}

void PutFrame(ByteSink& out, int width, int height, int delayMs, std::uint8_t transparentIndex,
              std::span<const std::uint8_t> pixels) {
    out.Byte(0x21);  // graphic control extension
    out.Byte(0xF9);
    out.Byte(4);
    constexpr unsigned kRestoreBackground = 2U << 2U;  // so no frame shows through the next one
    constexpr unsigned kHasTransparency = 1U;
    out.Byte(kRestoreBackground | kHasTransparency);
    out.Word((delayMs + 5) / 10);  // GIF counts hundredths of a second
    out.Byte(transparentIndex);
    out.Byte(0);

    out.Byte(0x2C);  // image descriptor: the whole picture, global colour table, not interlaced
    out.Word(0);
    out.Word(0);
    out.Word(width);
    out.Word(height);
    out.Byte(0);
    out.Byte(kPaletteBits);
    out.SubBlocks(CompressLzw(pixels, kPaletteBits));
}

}  // namespace

std::vector<std::uint8_t> EncodeLoopingGif(std::span<const GifFrame> frames, QRgb backdrop) {
    std::vector<QImage> images;
    images.reserve(frames.size());
    for (const GifFrame& frame : frames) {
        images.push_back(frame.image);
    }
    const IndexedFrames indexed = IndexFrames(images, 255, backdrop);
    const int width = images.empty() ? 0 : images.front().width();
    const int height = images.empty() ? 0 : images.front().height();

    ByteSink out;
    PutHeader(out, width, height, indexed);
    PutLoopForever(out);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        PutFrame(out, width, height, frames[i].delayMs, indexed.transparentIndex,
                 indexed.pixels[i]);
    }
    out.Byte(0x3B);  // trailer
    return out.Take();
}

}  // namespace assets
