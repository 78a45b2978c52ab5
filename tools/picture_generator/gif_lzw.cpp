/*
 * Turns a list of palette indices into a GIF LZW code stream in one pass. A table of the strings
 * met so far grows as codes are sent, and a bit packer joins codes of changing width into bytes.
 * The code width has to grow in step with the decoder, which rebuilds the same table from the
 * codes alone.
 */
#include "tools/picture_generator/gif_lzw.h"

#include <unordered_map>

namespace assets {

namespace {

constexpr int kMaxCodeWidth = 12;
constexpr std::uint32_t kCodeLimit = 1U << kMaxCodeWidth;

class BitPacker {
  public:
    void put(std::uint32_t code, int width) {
        // Fewer than 8 bits wait here between calls, so a 12-bit code fills at most 19 of the 32
        // bits.
        pending_ |= code << pendingBits_;
        pendingBits_ += width;
        while (pendingBits_ >= 8) {
            bytes_.push_back(static_cast<std::uint8_t>(pending_ & 0xFFU));
            pending_ >>= 8U;
            pendingBits_ -= 8;
        }
    }

    std::vector<std::uint8_t> finish() {
        if (pendingBits_ > 0) {
            bytes_.push_back(static_cast<std::uint8_t>(pending_ & 0xFFU));
        }
        return std::move(bytes_);
    }

  private:
    std::vector<std::uint8_t> bytes_;
    std::uint32_t pending_ = 0;
    int pendingBits_ = 0;
};

}  // namespace

std::vector<std::uint8_t> compressLzw(std::span<const std::uint8_t> indices, int minCodeSize) {
    const std::uint32_t clearCode = 1U << static_cast<std::uint32_t>(minCodeSize);
    const std::uint32_t endCode = clearCode + 1;

    // A known string is its prefix's code followed by one index.
    std::unordered_map<std::uint32_t, std::uint32_t> codes;
    std::uint32_t nextCode = 0;
    int width = minCodeSize + 1;
    BitPacker out;
    const auto restart = [&] {
        // Sent at the old width, since the decoder goes back to the short one only after reading
        // it.
        out.put(clearCode, width);
        codes.clear();
        nextCode = endCode + 1;
        width = minCodeSize + 1;
    };

    restart();
    if (indices.empty()) {
        out.put(endCode, width);
        return out.finish();
    }
    std::uint32_t prefix = indices.front();
    for (const std::uint8_t index : indices.subspan(1)) {
        // A prefix is below 4096 and an index below 256, so each pair gets its own 20-bit key.
        const std::uint32_t key = (prefix << 8U) | index;
        if (const auto known = codes.find(key); known != codes.end()) {
            prefix = known->second;
            continue;
        }
        out.put(prefix, width);
        codes.emplace(key, nextCode);
        // The decoder learns each code one step later, so it widens once this code is taken.
        if (nextCode == (1U << static_cast<std::uint32_t>(width)) && width < kMaxCodeWidth) {
            ++width;
        }
        ++nextCode;
        // Code 4095 is the last that fits in 12 bits, so the table starts over before 4096 is
        // handed out.
        if (nextCode == kCodeLimit) {
            restart();
        }
        prefix = index;
    }
    out.put(prefix, width);
    out.put(endCode, width);
    return out.finish();
}

}  // namespace assets
