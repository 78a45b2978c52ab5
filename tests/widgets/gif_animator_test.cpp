#include "platform/widgets/gif_animator.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMovie>
#include <QPalette>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/colour_printing.h"

namespace {

// Colour indices of the test GIF's palette.
constexpr int kRed = 0;
constexpr int kGreen = 1;
constexpr int kBlue = 2;
constexpr int kClear = 3;  // the transparent index

const QColor kWindowColour(30, 160, 90);

using Pixels = std::array<int, 4>;  // a 2 x 2 frame, row by row

// LZW codes as a GIF stores them: each `bits` wide, packed from the least significant bit.
QByteArray packCodes(const std::vector<int>& codes, int bits) {
    QByteArray packed;
    unsigned buffer = 0;
    int buffered = 0;
    for (int code : codes) {
        buffer |= static_cast<unsigned>(code) << buffered;
        buffered += bits;
        while (buffered >= 8) {
            packed += static_cast<char>(buffer & 0xFFU);
            buffer >>= 8;
            buffered -= 8;
        }
    }
    if (buffered > 0) {
        packed += static_cast<char>(buffer & 0xFFU);
    }
    return packed;
}

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// One frame covering the whole screen, shown for delay hundredths of a second, then cleared to
// the (transparent) background.
QByteArray frame(int delay, const Pixels& pixels) {
    QByteArray frame = Bytes({0x21, 0xF9, 4, (2 << 2) | 1, delay & 0xFF, delay >> 8, kClear, 0});
    frame += Bytes({0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0});
    // Minimum code size 2: clear is 4, end is 5. A clear code before every pixel keeps the
    // decoder's table empty, so every code stays three bits wide.
    std::vector<int> codes;
    for (int pixel : pixels) {
        codes.push_back(4);
        codes.push_back(pixel);
    }
    codes.push_back(5);
    const QByteArray data = packCodes(codes, 3);
    frame += Bytes({2, static_cast<int>(data.size())});
    frame += data;
    frame += Bytes({0});
    return frame;
}

// A 2 x 2 GIF89a of two frames whose own loop count says "repeat once".
QByteArray twoFrameGif() {
    QByteArray gif("GIF89a");
    gif += Bytes({2, 0, 2, 0, 0x91, kClear, 0});  // screen, 4-colour global table
    gif += Bytes({0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0});
    gif += Bytes({0x21, 0xFF, 11});
    gif += "NETSCAPE2.0";
    gif += Bytes({3, 1, 1, 0, 0});
    gif += frame(4, {kRed, kGreen, kClear, kBlue});
    gif += frame(7, {kBlue, kBlue, kGreen, kClear});
    gif += Bytes({0x3B});
    return gif;
}

// The delay of FRAME as the movie plays it. QMovie takes the time it spent fetching a frame off
// that frame's delay, so the frame is fetched anew until a fetch took less than a millisecond,
// which a loaded machine may take many tries to give; none in a thousand gives nothing.
std::optional<int> delayOf(QMovie* movie, int frame, int other) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (!movie->jumpToFrame(other)) {
            return std::nullopt;
        }
        QElapsedTimer fetch;
        fetch.start();
        if (!movie->jumpToFrame(frame)) {
            return std::nullopt;
        }
        if (fetch.nsecsElapsed() < 1'000'000) {
            return movie->nextFrameDelay();
        }
    }
    return std::nullopt;
}

class GifAnimatorTest : public ::testing::Test {
  protected:
    GifAnimatorTest() {
        EXPECT_TRUE(folder.isValid());
        gifPath = write("two_frames.gif", twoFrameGif());
        window.setPalette(QPalette(kWindowColour));  // a palette whose Window is that colour
        window.setAutoFillBackground(true);
        window.resize(20, 20);
        animator->setGeometry(0, 0, 2, 2);
        // Were the animator to fill its background, this colour would show, not the window's.
        animator->setPalette(QPalette(QColor(250, 0, 250)));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QString write(const QString& name, const QByteArray& content) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QTemporaryDir folder;
    QString gifPath;
    QWidget window;
    platform::GifAnimator* animator = new platform::GifAnimator(&window);
};

TEST_F(GifAnimatorTest, PlaysTheFramesWithTheirDelays) {
    ASSERT_TRUE(animator->loadResource(gifPath));
    QMovie* movie = animator->movie();
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->state(), QMovie::Running);
    EXPECT_EQ(movie->frameCount(), 2);

    EXPECT_EQ(delayOf(movie, 0, 1), 40);
    EXPECT_EQ(delayOf(movie, 1, 0), 70);
}

TEST_F(GifAnimatorTest, LoopsBeyondTheFilesLoopCount) {
    ASSERT_TRUE(animator->loadResource(gifPath));
    int firstFrames = 0;
    QObject::connect(animator->movie(), &QMovie::frameChanged,
                     [&](int frame) { firstFrames += frame == 0 ? 1 : 0; });

    // QTRY_VERIFY reports to QTest, not to GoogleTest: wait on the event loop with qWaitFor.
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstFrames >= 5; }, 10000));
    EXPECT_EQ(animator->movie()->state(), QMovie::Running);
}

TEST_F(GifAnimatorTest, TransparentPixelsShowTheWindowsColourNotWhatLiesBeneath) {
    // A picture under the animator, as the main window's decoration lies under its animation.
    const QColor beneathColour(0, 0, 90);
    auto* beneath = new QWidget(&window);
    beneath->setGeometry(0, 0, 4, 4);
    beneath->setPalette(QPalette(beneathColour));
    beneath->setAutoFillBackground(true);
    beneath->lower();
    beneath->show();
    ASSERT_TRUE(animator->loadResource(gifPath));
    QMovie* movie = animator->movie();
    movie->setPaused(true);
    const struct {
        int frame;
        std::array<QColor, 4> pixels;
    } frames[] = {
        {0, {QColor(Qt::red), QColor(Qt::green), kWindowColour, QColor(Qt::blue)}},
        {1, {QColor(Qt::blue), QColor(Qt::blue), QColor(Qt::green), kWindowColour}},
    };
    for (const auto& f : frames) {
        ASSERT_TRUE(movie->jumpToFrame(f.frame));
        const QImage shot = window.grab().toImage();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shot.pixelColor(i % 2, i / 2), f.pixels[static_cast<std::size_t>(i)])
                << "frame " << f.frame << ", pixel " << i;
        }
        EXPECT_EQ(shot.pixelColor(3, 3), beneathColour) << "beside the animator";
        EXPECT_EQ(shot.pixelColor(5, 5), kWindowColour);
    }
}

TEST_F(GifAnimatorTest, RefusesWhatIsNoAnimation) {
    const struct {
        std::string name;
        QString path;
    } cases[] = {
        {"missing file", folder.filePath("missing.gif")},
        {"text", write("text.gif", "GIF? no, just text")},
        {"no such resource", ":/no/such/animation.gif"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(animator->loadResource(gifPath));
        EXPECT_FALSE(animator->loadResource(c.path)) << c.name;
        EXPECT_EQ(animator->movie(), nullptr) << c.name;
    }
}

}  // namespace
