// The JPEG encoder, checked by decoding what it writes with the program's own JPEG decoder.

#include "tools/picture_generator/jpeg_writer.h"
#include "core/jpeg_decoder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<std::uint8_t> readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class JpegWriterTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(directory_.isValid()); }

    std::filesystem::path pathOf(const QString& name) const {
        return directory_.filePath(name).toStdString();
    }

  private:
    QTemporaryDir directory_;
};

TEST_F(JpegWriterTest, WritesAPictureThatDecodesToItsSizeAndColours) {
    const std::filesystem::path file = pathOf(QStringLiteral("halves.jpg"));

    // Odd sizes, so the last block row and column are partly outside the picture.
    QImage image(41, 23, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(230, 40, 50));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 24; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(30, 110, 230));
        }
    }
    ASSERT_TRUE(assets::writeJpeg(image, file, 90));

    const std::vector<std::uint8_t> bytes = readAll(file);
    const core::JpegResult decoded = core::decodeJpeg(bytes);
    ASSERT_TRUE(decoded.image.has_value()) << decoded.error;
    ASSERT_EQ(decoded.image->width, 41);
    ASSERT_EQ(decoded.image->height, 23);
    const auto near = [&](int x, int y, QRgb want) {
        const std::size_t at = (static_cast<std::size_t>(y) * 41 + static_cast<std::size_t>(x)) * 3;
        const auto& rgb = decoded.image->rgb;
        return std::abs(rgb[at] - qRed(want)) <= 12 && std::abs(rgb[at + 1] - qGreen(want)) <= 12 &&
               std::abs(rgb[at + 2] - qBlue(want)) <= 12;
    };
    EXPECT_TRUE(near(4, 4, qRgb(230, 40, 50)));
    EXPECT_TRUE(near(36, 20, qRgb(30, 110, 230)));
}

TEST_F(JpegWriterTest, ReportsAFileItCannotCreate) {
    const std::filesystem::path file = pathOf(QStringLiteral("missing/picture.jpg"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_FALSE(assets::writeJpeg(image, file, 90));
}

}  // namespace
