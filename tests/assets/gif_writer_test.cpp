// The GIF encoder, checked by decoding what it writes with Qt's own GIF reader.

#include "tools/picture_generator/gif_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

struct Decoded {
    std::vector<QImage> frames;
    std::vector<int> delays;
    int loopCount = 0;
};

Decoded decode(const std::vector<std::uint8_t>& gif) {
    QByteArray bytes(reinterpret_cast<const char*>(gif.data()), static_cast<qsizetype>(gif.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    Decoded decoded;
    decoded.loopCount = reader.loopCount();
    QImage frame;
    while (reader.read(&frame)) {
        decoded.frames.push_back(frame.convertToFormat(QImage::Format_ARGB32));
        decoded.delays.push_back(reader.nextImageDelay());
    }
    return decoded;
}

// A fixed scramble of `colours` colours: neighbours rarely repeat, so the code table fills up and
// starts over many times, and codes of every width from 9 to 12 bits are written.
QImage noise(int width, int height, int colours) {
    QImage image(width, height, QImage::Format_ARGB32);
    std::uint32_t state = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 1103515245U + 12345U;
            const int n = static_cast<int>((state >> 16U) % static_cast<std::uint32_t>(colours));
            image.setPixel(x, y, qRgb(n, (n * 7) % 256, 255 - n));
        }
    }
    return image;
}

TEST(GifWriterTest, UpTo255ColoursComeBackExactly) {
    for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(300, 200)}) {
        SCOPED_TRACE(size.width());
        const std::vector<assets::GifFrame> frames{{noise(size.width(), size.height(), 255), 80},
                                                   {noise(size.width(), size.height(), 3), 80}};
        const Decoded decoded = decode(assets::encodeLoopingGif(frames, qRgb(255, 255, 0)));
        ASSERT_EQ(decoded.frames.size(), frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(decoded.frames[i], frames[i].image.convertToFormat(QImage::Format_ARGB32))
                << "frame " << i;
        }
    }
}

TEST(GifWriterTest, ManyColoursAreReducedToNearOnes) {
    QImage gradient(256, 64, QImage::Format_ARGB32);
    for (int y = 0; y < gradient.height(); ++y) {
        for (int x = 0; x < gradient.width(); ++x) {
            gradient.setPixel(x, y, qRgb(x, y * 4, (x + y) % 256));
        }
    }
    const std::vector<assets::GifFrame> frames{{gradient, 100}};
    const Decoded decoded = decode(assets::encodeLoopingGif(frames, qRgb(0, 0, 0)));
    ASSERT_EQ(decoded.frames.size(), 1U);
    int worst = 0;
    for (int y = 0; y < gradient.height(); ++y) {
        for (int x = 0; x < gradient.width(); ++x) {
            const QRgb want = gradient.pixel(x, y);
            const QRgb got = decoded.frames[0].pixel(x, y);
            worst = std::max({worst, std::abs(qRed(want) - qRed(got)),
                              std::abs(qGreen(want) - qGreen(got)),
                              std::abs(qBlue(want) - qBlue(got))});
            ASSERT_EQ(qAlpha(got), 255);
        }
    }
    EXPECT_LE(worst, 40);
}

TEST(GifWriterTest, LessThanHalfCoveredPixelsBecomeTransparent) {
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(200, 10, 10, 0));
    image.setPixel(1, 0, qRgba(200, 10, 10, 127));
    image.setPixel(2, 0, qRgba(10, 200, 10, 128));
    image.setPixel(3, 0, qRgba(10, 10, 200, 255));
    const std::vector<assets::GifFrame> frames{{image, 80}};
    const Decoded decoded = decode(assets::encodeLoopingGif(frames, qRgb(255, 255, 0)));
    ASSERT_EQ(decoded.frames.size(), 1U);
    const QImage& frame = decoded.frames[0];
    EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(frame.pixel(1, 0)), 0);
    EXPECT_EQ(frame.pixel(2, 0), qRgb(10, 200, 10));
    EXPECT_EQ(frame.pixel(3, 0), qRgb(10, 10, 200));
}

TEST(GifWriterTest, FramesKeepTheirDelaysAndTheAnimationLoopsForever) {
    QImage ball(6, 6, QImage::Format_ARGB32);
    ball.fill(Qt::transparent);
    QImage moved = ball;
    ball.setPixel(1, 1, qRgb(255, 0, 0));
    moved.setPixel(4, 4, qRgb(255, 0, 0));
    const std::vector<assets::GifFrame> frames{{ball, 80}, {moved, 80}, {ball, 320}};
    const Decoded decoded = decode(assets::encodeLoopingGif(frames, qRgb(255, 255, 0)));
    EXPECT_EQ(decoded.loopCount, -1);
    EXPECT_EQ(decoded.delays, (std::vector<int>{80, 80, 320}));
    ASSERT_EQ(decoded.frames.size(), 3U);
    // Each frame replaces the last: the ball of the first frame is gone from the second.
    EXPECT_EQ(qAlpha(decoded.frames[1].pixel(1, 1)), 0);
    EXPECT_EQ(decoded.frames[1].pixel(4, 4), qRgb(255, 0, 0));
}

}  // namespace
