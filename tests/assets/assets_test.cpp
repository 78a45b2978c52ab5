// The pictures compiled into virola_assets, read back the way the windows read them.

#include "assets/pictures.h"
#include "platform/core/jpeg_decoder.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

namespace {

struct JpegPicture {
    const char* path;
    int width;
    int height;
};

constexpr JpegPicture kJpegs[] = {
    {assets::pictures::kBanner, 500, 80},       {assets::pictures::kDecoration, 152, 204},
    {assets::pictures::kSticker, 30, 42},       {assets::pictures::kBoard, 358, 224},
    {assets::pictures::kPrizesSmall, 151, 473}, {assets::pictures::kPrizesLarge, 212, 385},
};

constexpr const char* kIcons[] = {assets::pictures::kAppIcon, assets::pictures::kHelpIcon};

QByteArray ReadResource(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

TEST(AssetsTest, EveryPictureIsStoredUncompressed) {
    std::vector<const char*> paths{assets::pictures::kMascot};
    for (const JpegPicture& jpeg : kJpegs) {
        paths.push_back(jpeg.path);
    }
    paths.insert(paths.end(), std::begin(kIcons), std::end(kIcons));
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        const QResource resource(QString::fromLatin1(path));
        ASSERT_TRUE(resource.isValid());
        EXPECT_GT(resource.size(), 0);
        EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
    }
}

TEST(AssetsTest, JpegPicturesDecodeWholeAtTheirSizes) {
    for (const JpegPicture& jpeg : kJpegs) {
        SCOPED_TRACE(jpeg.path);
        const QByteArray bytes = ReadResource(jpeg.path);
        const platform::JpegResult decoded = platform::DecodeJpeg(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())));
        ASSERT_TRUE(decoded.image.has_value()) << decoded.error;
        EXPECT_EQ(decoded.image->width, jpeg.width);
        EXPECT_EQ(decoded.image->height, jpeg.height);
    }
}

TEST(AssetsTest, IconsAre32By32BallsOnATransparentGround) {
    for (const char* path : kIcons) {
        SCOPED_TRACE(path);
        const QImage icon(QString::fromLatin1(path));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(32, 32));
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(31, 31)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
    }
}

TEST(AssetsTest, MascotLoopsForeverThrough26FramesPausingOnTheLast) {
    QImageReader reader(QString::fromLatin1(assets::pictures::kMascot));
    ASSERT_TRUE(reader.supportsAnimation());
    EXPECT_EQ(reader.imageCount(), 26);
    EXPECT_EQ(reader.loopCount(), -1);  // Qt's word for the GIF repeat count 0: forever

    std::vector<int> delays;
    QImage frame;
    while (reader.read(&frame)) {
        SCOPED_TRACE(delays.size());
        EXPECT_EQ(frame.size(), QSize(50, 59));
        // The window's yellow shows through the corners; the shadow under the ball is opaque.
        EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(frame.pixel(49, 0)), 0);
        EXPECT_EQ(qAlpha(frame.pixel(25, 56)), 255);
        delays.push_back(reader.nextImageDelay());
    }
    std::vector<int> expected(26, 80);
    expected.back() = 320;
    EXPECT_EQ(delays, expected);
}

}  // namespace
