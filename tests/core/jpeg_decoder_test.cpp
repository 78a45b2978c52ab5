/*
 * Checks the JPEG decoder through both its entry points, decodeJpeg, which returns a packed
 * picture, and decodeJpegInto, which fills rows the caller supplies. The input is made on the
 * spot: libjpeg compresses a picture given as a function of x and y, and the failure cases then
 * cut the file short or rewrite the size in its header. Colours are compared with the source
 * within a tolerance because JPEG is lossy, while the two entry points are compared with each
 * other exactly.
 */
#include "core/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Plain ints, so channels can be computed and subtracted without wrapping as bytes would.
struct Rgb {
    int r;
    int g;
    int b;
};

// Compresses a picture whose pixel (x, y) is colour(x, y); greyscale files take the red value.
Bytes encodeJpeg(int width, int height, bool greyscale,
                 const std::function<Rgb(int, int)>& colour) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The compressor keeps a pointer to errors, which therefore has to live as long as info. The
    // standard handler ends the process on a fatal error, so no return codes are checked below.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer makes libjpeg allocate the output with malloc and enlarge it as
    // needed; it stays ours to free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = greyscale ? 1 : 3;
    info.in_color_space = greyscale ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults are derived from the input colour space, so that has to be set first, and the
    // quality has to come after or it would be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width * info.input_components));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Asked exactly once per pixel, row by row from the left, so a colour function that
            // draws from a random generator gives a repeatable picture.
            const Rgb c = colour(x, y);
            if (greyscale) {
                row[static_cast<std::size_t>(x)] = static_cast<JSAMPLE>(c.r);
            } else {
                const auto at = static_cast<std::size_t>(x) * 3;
                row[at] = static_cast<JSAMPLE>(c.r);
                row[at + 1] = static_cast<JSAMPLE>(c.g);
                row[at + 2] = static_cast<JSAMPLE>(c.b);
            }
        }
        JSAMPROW rows[] = {row.data()};
        // The row is consumed by the call, so the same buffer can serve for the next one.
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Finishing flushes the last data and sets the final buffer and size, so neither may be used
    // before this.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Destroying the compressor does not release the memory destination's buffer, so the bytes are
    // copied out and the buffer freed by hand.
    Bytes file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

Bytes uniform(int width, int height, Rgb colour) {
    return encodeJpeg(width, height, false, [colour](int, int) { return colour; });
}

Rgb pixelAt(const core::DecodedJpeg& image, int x, int y) {
    // Rows are packed without padding: in a picture 32 wide, (28, 12) starts at (12 * 32 + 28) * 3
    // = 1236.
    const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                     static_cast<std::size_t>(x)) *
                    3;
    return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

// Uses non-fatal checks, so one failure still reports the other channels.
void expectNear(Rgb actual, Rgb expected, const std::string& where) {
    constexpr int kTolerance = 12;  // quality 95 on flat areas stays well within this
    EXPECT_NEAR(actual.r, expected.r, kTolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, kTolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, kTolerance) << where;
}

// Rewrites the frame header's height and width, leaving the compressed data as it was.
Bytes withClaimedSize(Bytes file, int width, int height) {
    // Adding to i instead of subtracting from the size avoids unsigned wrap-around for a very
    // short file and keeps the last write, at i + 8, inside it.
    for (std::size_t i = 0; i + 8 < file.size(); ++i) {
        if (file[i] == 0xFF && file[i + 1] == 0xC0) {
            // After the two marker bytes come two of length and one of precision, then height and
            // width, each with its high byte first: 8193 is stored as 0x20, 0x01.
            file[i + 5] = static_cast<std::uint8_t>(height >> 8);
            file[i + 6] = static_cast<std::uint8_t>(height & 0xFF);
            file[i + 7] = static_cast<std::uint8_t>(width >> 8);
            file[i + 8] = static_cast<std::uint8_t>(width & 0xFF);
            return file;
        }
    }
    // Without this the caller would go on with the true size and blame the decoder for accepting
    // it.
    ADD_FAILURE() << "no baseline frame header in the encoded file";
    return file;
}

// A refusal has two halves: no picture, and a message saying why.
void expectError(const core::JpegResult& result, const std::string& what) {
    EXPECT_FALSE(result.image.has_value()) << what;
    EXPECT_FALSE(result.error.empty()) << what;
}

TEST(DecodeJpeg, GivesSizeAndColoursOfAColourPicture) {
    const Rgb red{200, 30, 40};
    const Rgb blue{20, 40, 220};
    // Halves meet on a block boundary so the colours away from it stay flat.
    const Bytes file = encodeJpeg(32, 16, false, [&](int x, int) { return x < 16 ? red : blue; });

    const core::JpegResult result = core::decodeJpeg(file);

    ASSERT_TRUE(result.image.has_value()) << result.error;
    EXPECT_TRUE(result.error.empty());
    const core::DecodedJpeg& image = *result.image;
    EXPECT_EQ(image.width, 32);
    EXPECT_EQ(image.height, 16);
    // Fatal, because the pixel checks below index straight into these 1536 bytes.
    ASSERT_EQ(image.rgb.size(), 32u * 16u * 3u);
    expectNear(pixelAt(image, 3, 3), red, "left half");
    expectNear(pixelAt(image, 0, 15), red, "bottom-left corner");
    expectNear(pixelAt(image, 28, 12), blue, "right half");
    expectNear(pixelAt(image, 31, 0), blue, "top-right corner");
}

// Only the red value, 128, reaches the greyscale file, and it must come back in all three
// channels.
TEST(DecodeJpeg, ConvertsGreyscaleToRgb) {
    const Bytes file = encodeJpeg(8, 8, true, [](int, int) { return Rgb{128, 0, 0}; });

    const core::JpegResult result = core::decodeJpeg(file);

    ASSERT_TRUE(result.image.has_value()) << result.error;
    ASSERT_EQ(result.image->rgb.size(), 8u * 8u * 3u);
    expectNear(pixelAt(*result.image, 4, 4), {128, 128, 128}, "grey pixel");
}

TEST(DecodeJpeg, RefusesDataThatIsNotAWholeJpeg) {
    // A noisy picture gives a long scan, so cutting it leaves the header intact but not the data.
    std::mt19937 noise(42);
    const Bytes picture = encodeJpeg(64, 64, false, [&](int, int) {
        return Rgb{static_cast<int>(noise() % 256), static_cast<int>(noise() % 256),
                   static_cast<int>(noise() % 256)};
    });
    // The uncut file has to decode, or the cut versions below could be refused for some other
    // reason and prove nothing.
    ASSERT_TRUE(core::decodeJpeg(picture).image.has_value());

    std::mt19937 generator(7);
    Bytes random(500);
    for (auto& byte : random) {
        byte = static_cast<std::uint8_t>(generator() % 256);
    }
    // A JPEG begins with 0xFF, so this byte rules out a chance match whatever the generator gave.
    random[0] = 0x12;  // not a JPEG start marker

    // The cuts go from almost everything missing to only the two bytes of the end marker; even
    // that last file, with its scan complete, must be refused.
    const struct {
        std::string name;
        Bytes data;
    } cases[] = {
        {"empty", {}},
        {"PNG signature", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}},
        {"random bytes", random},
        {"start marker only", {0xFF, 0xD8}},
        {"cut inside the header", Bytes(picture.begin(), picture.begin() + 40)},
        {"cut inside the scan", Bytes(picture.begin(), picture.begin() + picture.size() * 3 / 5)},
        {"end marker missing", Bytes(picture.begin(), picture.end() - 2)},
    };
    for (const auto& c : cases) {
        expectError(core::decodeJpeg(c.data), c.name);
    }
}

TEST(DecodeJpeg, RefusesHugePicturesBeforeDecoding) {
    const Bytes small = uniform(16, 16, {90, 90, 90});
    // 8193 x 16 is just 131088 pixels, so a limit on area alone would hardly stop it, while 4097 x
    // 4097 has much shorter sides but 16785409 pixels. 30000 x 30000 would need 2.7 billion bytes
    // as RGB.
    const struct {
        int width;
        int height;
    } claims[] = {{30000, 30000}, {8193, 16}, {16, 8193}, {4097, 4097}};
    for (const auto& claim : claims) {
        const auto result = core::decodeJpeg(withClaimedSize(small, claim.width, claim.height));
        const std::string what = std::to_string(claim.width) + " x " + std::to_string(claim.height);
        expectError(result, what);
        // The scan holds only 16 x 16 pixels, so decoding would fail for lack of data anyway; the
        // wording shows that the claimed size was the reason.
        EXPECT_NE(result.error.find("too large"), std::string::npos)
            << what << ": " << result.error;
    }
}

TEST(DecodeJpeg, AcceptsTheLongestAllowedSide) {
    const auto result = core::decodeJpeg(uniform(core::kMaxJpegSide, 8, {10, 200, 10}));
    ASSERT_TRUE(result.image.has_value()) << result.error;
    EXPECT_EQ(result.image->width, core::kMaxJpegSide);
    // The far corner is filled only if the whole width was decoded.
    expectNear(pixelAt(*result.image, core::kMaxJpegSide - 1, 7), {10, 200, 10}, "last pixel");
}

}  // namespace

namespace {

// Rows decoded into a buffer with room to spare after each row, which must stay untouched.
struct RowPicture {
    static constexpr std::uint8_t kUntouched = 0x5A;
    // Room for more than two pixels after each row, and not a multiple of three, so a decoder that
    // assumes packed rows puts its pixels in visibly wrong places.
    static constexpr std::size_t kSpare = 7;

    int width = 0;
    int height = 0;
    std::size_t stride = 0;
    std::vector<std::uint8_t> bytes;
    // Counts the requests for rows, so tests can tell that there was one, or none when the file is
    // refused early.
    int calls = 0;

    // The callback captures this, so the RowPicture must stay alive and in place while decoding.
    // It allocates only once the size is known, and the pointer it returns stays good until
    // another call refills bytes.
    core::JpegRowsFor rowsFor() {
        return [this](int w, int h) {
            ++calls;
            width = w;
            height = h;
            // A picture 37 wide gets 37 * 3 + 7 = 118 bytes to a row.
            stride = static_cast<std::size_t>(w) * 3 + kSpare;
            bytes.assign(stride * static_cast<std::size_t>(h), kUntouched);
            return core::JpegRows{bytes.data(), stride};
        };
    }

    Rgb pixelAt(int x, int y) const {
        const std::uint8_t* p = bytes.data() + stride * static_cast<std::size_t>(y) + 3 * x;
        return {p[0], p[1], p[2]};
    }
};

}  // namespace

// The given rows hold the very pixels decodeJpeg gives, whatever their stride, and nothing is
// written past a row's last pixel.
TEST(DecodeJpegInto, FillsTheGivenRowsWithTheSamePixels) {
    // Odd widths and heights leave the last blocks partly outside the picture, and the colours
    // change from pixel to pixel, so a shifted row or column would not go unnoticed.
    const struct {
        std::string name;
        Bytes file;
    } cases[] = {
        {"colour", encodeJpeg(37, 21, false,
                              [](int x, int y) {
                                  return Rgb{x * 6, y * 11, 255 - x * 3};
                              })},
        {"greyscale", encodeJpeg(9, 5, true,
                                 [](int x, int y) {
                                     return Rgb{x * 20 + y, 0, 0};
                                 })},
    };
    for (const auto& c : cases) {
        const core::JpegResult packed = core::decodeJpeg(c.file);
        ASSERT_TRUE(packed.image.has_value()) << c.name << ": " << packed.error;
        RowPicture rows;
        // An empty string means success here; a failure returns its message.
        EXPECT_EQ(core::decodeJpegInto(c.file, rows.rowsFor()), "") << c.name;
        ASSERT_EQ(rows.calls, 1) << c.name;
        ASSERT_EQ(rows.width, packed.image->width) << c.name;
        ASSERT_EQ(rows.height, packed.image->height) << c.name;
        for (int y = 0; y < rows.height; ++y) {
            for (int x = 0; x < rows.width; ++x) {
                const Rgb expected = pixelAt(*packed.image, x, y);
                const Rgb got = rows.pixelAt(x, y);
                // Equal without tolerance, since both results come from the same compressed file.
                ASSERT_TRUE(got.r == expected.r && got.g == expected.g && got.b == expected.b)
                    << c.name << " at " << x << ", " << y;
            }
            // The first byte after the row's last pixel: with a width of 37, row 1 starts at 118
            // and its spare bytes are 229 to 235.
            const auto spare = rows.bytes.begin() + static_cast<std::ptrdiff_t>(
                                                        rows.stride * static_cast<std::size_t>(y) +
                                                        static_cast<std::size_t>(rows.width) * 3);
            EXPECT_TRUE(std::all_of(spare, spare + RowPicture::kSpare,
                                    [](std::uint8_t b) { return b == RowPicture::kUntouched; }))
                << c.name << " row " << y;
        }
    }
}

// Covers a file cut in its header, a size over the limit, and a caller that supplies no rows.
TEST(DecodeJpegInto, ReportsWhyThereIsNoPicture) {
    const Bytes small = uniform(16, 16, {90, 90, 90});
    const Bytes cut(small.begin(), small.begin() + 40);

    RowPicture damaged;
    EXPECT_NE(core::decodeJpegInto(cut, damaged.rowsFor()), "");
    EXPECT_EQ(damaged.calls, 0) << "no rows are asked for before the header is read";

    RowPicture huge;
    EXPECT_NE(
        core::decodeJpegInto(withClaimedSize(small, 9000, 16), huge.rowsFor()).find("too large"),
        std::string::npos);
    // The size has to be refused before the caller is asked for memory to hold it.
    EXPECT_EQ(huge.calls, 0);

    // The file itself is good, but the callback returns an empty JpegRows, and that must end in an
    // error too.
    const auto refuse = [](int, int) { return core::JpegRows{}; };
    EXPECT_NE(core::decodeJpegInto(small, refuse), "");
}
