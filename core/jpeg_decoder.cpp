#include "core/jpeg_decoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

#include <jpeglib.h>

namespace core {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return; ours jumps back
// to the setjmp of the step that was running. Warnings go through emit_message and are counted.
// The struct is standard-layout with libjpeg's manager first, so libjpeg's pointer to that
// manager is also a pointer to the whole struct.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    int warnings;
    char message[JMSG_LENGTH_MAX];
};

struct Decoder {
    jpeg_decompress_struct info;
    ErrorManager errors;
};

ErrorManager& errorsOf(j_common_ptr info) {
    return *reinterpret_cast<ErrorManager*>(info->err);
}

extern "C" {

static void exitByJump(j_common_ptr info) {
    ErrorManager& errors = errorsOf(info);
    (*errors.base.format_message)(info, errors.message);
    std::longjmp(errors.escape, 1);
}

static void countWarning(j_common_ptr info, int level) {
    // Negative levels are warnings; the others are trace output we never show.
    if (level >= 0) {
        return;
    }
    ErrorManager& errors = errorsOf(info);
    if (errors.warnings++ == 0) {
        (*errors.base.format_message)(info, errors.message);
    }
}

static void printNothing(j_common_ptr) {}

}  // extern "C"

// Each step below runs libjpeg calls under its own setjmp. Their frames, and the frames of the
// callbacks above, hold only trivially destructible objects, so the longjmp skips no destructor.

bool readHeader(Decoder& decoder, const std::uint8_t* data, std::size_t size) {
    if (setjmp(decoder.errors.escape) != 0) {
        return false;
    }
    jpeg_create_decompress(&decoder.info);
    jpeg_mem_src(&decoder.info, data, size);
    jpeg_read_header(&decoder.info, TRUE);
    return decoder.errors.warnings == 0;
}

bool startDecompress(Decoder& decoder) {
    if (setjmp(decoder.errors.escape) != 0) {
        return false;
    }
    decoder.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder.info);
    return decoder.errors.warnings == 0;
}

bool readRows(Decoder& decoder, JpegRows rows) {
    if (setjmp(decoder.errors.escape) != 0) {
        return false;
    }
    while (decoder.info.output_scanline < decoder.info.output_height) {
        JSAMPROW row = rows.first + decoder.info.output_scanline * rows.stride;
        if (jpeg_read_scanlines(&decoder.info, &row, 1) != 1) {
            return false;
        }
    }
    jpeg_finish_decompress(&decoder.info);
    return decoder.errors.warnings == 0;
}

std::string failure(const Decoder& decoder) {
    const char* reason =
        decoder.errors.message[0] != '\0' ? decoder.errors.message : "the data could not be read";
    return std::string("JPEG: ") + reason;
}

// Owns the libjpeg decompressor for one decodeJpeg call.
class DecoderGuard {
  public:
    DecoderGuard() {
        decoder_.info.err = jpeg_std_error(&decoder_.errors.base);
        decoder_.errors.base.error_exit = exitByJump;
        decoder_.errors.base.emit_message = countWarning;
        decoder_.errors.base.output_message = printNothing;
    }
    // Destroying a decompressor that was never created, or failed half way, is allowed.
    ~DecoderGuard() { jpeg_destroy_decompress(&decoder_.info); }
    DecoderGuard(const DecoderGuard&) = delete;
    DecoderGuard& operator=(const DecoderGuard&) = delete;

    Decoder& decoder() { return decoder_; }

  private:
    Decoder decoder_{};
};

}  // namespace

std::string decodeJpegInto(std::span<const std::uint8_t> bytes, const JpegRowsFor& rowsFor) {
    DecoderGuard guard;
    Decoder& decoder = guard.decoder();
    if (!readHeader(decoder, bytes.data(), bytes.size())) {
        return failure(decoder);
    }

    const auto width = static_cast<std::int64_t>(decoder.info.image_width);
    const auto height = static_cast<std::int64_t>(decoder.info.image_height);
    if (width > kMaxJpegSide || height > kMaxJpegSide || width * height > kMaxJpegPixels) {
        return "JPEG: the picture is too large (" + std::to_string(width) + " x " +
               std::to_string(height) + ")";
    }

    if (!startDecompress(decoder)) {
        return failure(decoder);
    }
    if (decoder.info.output_components != 3) {
        return "JPEG: the picture cannot be shown in RGB";
    }

    const JpegRows rows = rowsFor(static_cast<int>(decoder.info.output_width),
                                  static_cast<int>(decoder.info.output_height));
    if (rows.first == nullptr) {
        return "JPEG: no memory for the picture";
    }
    if (!readRows(decoder, rows)) {
        return failure(decoder);
    }
    return {};
}

JpegResult decodeJpeg(std::span<const std::uint8_t> bytes) {
    DecodedJpeg image;
    std::string error = decodeJpegInto(bytes, [&image](int width, int height) {
        image.width = width;
        image.height = height;
        const std::size_t stride = static_cast<std::size_t>(width) * 3;
        image.rgb.resize(stride * static_cast<std::size_t>(height));
        return JpegRows{image.rgb.data(), stride};
    });
    if (!error.empty()) {
        return JpegResult{std::nullopt, std::move(error)};
    }
    return JpegResult{std::move(image), {}};
}

}  // namespace core
