// The pictures compiled into virola_assets, read back the way the windows read them.

#include "assets/pictures.h"
#include "core/jpeg_decoder.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace {

struct JpegPicture {
    const char* path;
    int width;
    int height;
};

constexpr JpegPicture kJpegs[] = {
    {assets::pictures::kBanner, 500, 80},         {assets::pictures::kDecoration, 152, 204},
    {assets::pictures::kSticker, 30, 42},         {assets::pictures::kBoard, 358, 224},
    {assets::pictures::kPrizesSmall, 151, 473},   {assets::pictures::kPrizesLarge, 212, 385},
    {":/pictures/banner@2x.jpg", 1000, 160},      {":/pictures/decoration@2x.jpg", 304, 408},
    {":/pictures/sticker@2x.jpg", 60, 84},        {":/pictures/board@2x.jpg", 716, 448},
    {":/pictures/prizes_small@2x.jpg", 302, 946}, {":/pictures/prizes_large@2x.jpg", 424, 770},
};

constexpr const char* kIcons[] = {assets::pictures::kAppIcon, assets::pictures::kHelpIcon};
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
using IconTable = std::span<const std::pair<int, const char*>>;
const IconTable kIconTables[] = {assets::pictures::kAppIcons, assets::pictures::kHelpIcons};

QByteArray readResource(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

TEST(AssetsTest, EveryPictureIsStoredUncompressed) {
    std::vector<const char*> paths{assets::pictures::kMascot, ":/pictures/mascot@2x.gif"};
    for (const JpegPicture& jpeg : kJpegs) {
        paths.push_back(jpeg.path);
    }
    for (const IconTable icons : kIconTables) {
        for (const auto& [size, path] : icons) {
            paths.push_back(path);
        }
    }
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
        const QByteArray bytes = readResource(jpeg.path);
        const core::JpegResult decoded = core::decodeJpeg(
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

TEST(AssetsTest, WindowIconsComeInEverySizeEachAtItsSide) {
    for (const IconTable icons : kIconTables) {
        std::vector<int> sides;
        for (const auto& [side, path] : icons) {
            SCOPED_TRACE(path);
            sides.push_back(side);
            const QImage icon(QString::fromLatin1(path));
            ASSERT_EQ(icon.size(), QSize(side, side));
            EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
            EXPECT_EQ(qAlpha(icon.pixel(side / 2, side / 2)), 255);
        }
        EXPECT_EQ(sides, std::vector<int>(std::begin(kIconSizes), std::end(kIconSizes)));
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

TEST(AssetsTest, MascotAtTwiceThePixelsKeepsTheFramesAndTheirTimes) {
    QImageReader reader(":/pictures/mascot@2x.gif");
    EXPECT_EQ(reader.imageCount(), 26);
    EXPECT_EQ(reader.loopCount(), -1);
    std::vector<int> delays;
    QImage frame;
    while (reader.read(&frame)) {
        EXPECT_EQ(frame.size(), QSize(100, 118));
        EXPECT_EQ(frame.devicePixelRatio(), 2.0) << "Qt reads the ratio off the file's name";
        delays.push_back(reader.nextImageDelay());
    }
    std::vector<int> expected(26, 80);
    expected.back() = 320;
    EXPECT_EQ(delays, expected);
}

}  // namespace
