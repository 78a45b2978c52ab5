// core::decodeJpeg on arbitrary bytes: it must return, never crash nor end the process (the
// fuzzer reports an exit() as a finding), and a picture it returns must be whole and within the
// decoder's limits.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "core/jpeg_decoder.h"

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "DecodeJpeg: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const core::JpegResult result = core::decodeJpeg(std::span(data, size));
    if (!result.image) {
        if (result.error.empty()) {
            broken("no picture and no reason");
        }
        return 0;
    }
    const core::DecodedJpeg& image = *result.image;
    if (image.width <= 0 || image.height <= 0) {
        broken("a picture without pixels");
    }
    if (image.width > core::kMaxJpegSide || image.height > core::kMaxJpegSide ||
        std::int64_t{image.width} * image.height > core::kMaxJpegPixels) {
        broken("a picture beyond the limits");
    }
    if (image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3) {
        broken("pixel bytes do not match the size");
    }
    return 0;
}
