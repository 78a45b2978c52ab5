#include "platform/widgets/jpeg_picture_box.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <string>

namespace {

using Placement = platform::JpegPictureBox::Placement;

const QColor kRed(220, 20, 30);
const QColor kBlue(20, 40, 210);
const QColor kWindowColour(250, 240, 10);
const QSize kPicture(32, 16);

// A 32 x 16 JPEG, red on the left half and blue on the right, written by Qt's own encoder. The
// halves meet on a block boundary, so both stay flat.
QByteArray twoColourJpeg() {
    QImage image(kPicture, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 16, 16, kRed);
    painter.fillRect(16, 0, 16, 16, kBlue);
    painter.end();
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", 100));
    return file;
}

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 10 && std::abs(a.green() - b.green()) <= 10 &&
           std::abs(a.blue() - b.blue()) <= 10;
}

class JpegPictureBoxTest : public ::testing::Test {
  protected:
    JpegPictureBoxTest() {
        window.setPalette(QPalette(kWindowColour));  // a palette whose Window is that colour
        window.setAutoFillBackground(true);
        window.resize(200, 150);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    platform::JpegPictureBox* place(Placement placement, const QRect& geometry) {
        auto* box = new platform::JpegPictureBox(&window, placement);
        box->setGeometry(geometry);
        box->show();
        return box;
    }

    // Checks every pixel of the box against the picture drawn with its top-left corner at
    // origin (in box coordinates); pixels next to an edge of either half are left out.
    void expectPictureAt(const platform::JpegPictureBox& box, QPoint origin,
                         const std::string& name) {
        const QImage shot = window.grab().toImage();
        int checked = 0;
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x) {
                const int px = x - origin.x();
                const int py = y - origin.y();
                const bool nearEdge = (px >= -1 && px <= 0) || (px >= 15 && px <= 16) ||
                                      (px >= 31 && px <= 32) || (py >= -1 && py <= 0) ||
                                      (py >= 15 && py <= 16);
                if (nearEdge) {
                    continue;
                }
                const bool inPicture = px >= 0 && px < 32 && py >= 0 && py < 16;
                const QColor expected = !inPicture ? kWindowColour : px < 16 ? kRed : kBlue;
                const QColor actual = shot.pixelColor(box.geometry().topLeft() + QPoint(x, y));
                ASSERT_TRUE(near(actual, expected))
                    << name << ": box pixel " << x << "," << y << " is "
                    << actual.name().toStdString() << ", expected "
                    << expected.name().toStdString();
                ++checked;
            }
        }
        EXPECT_GT(checked, 0) << name;
    }

    QWidget window;
};

TEST_F(JpegPictureBoxTest, PlacesThePictureUnscaled) {
    const QByteArray file = twoColourJpeg();
    const struct {
        std::string name;
        Placement placement;
        QSize box;
        QPoint origin;
    } cases[] = {
        {"centred in a larger box", Placement::Centred, {60, 40}, {14, 12}},
        {"centred in an odd-sized box", Placement::Centred, {41, 21}, {4, 2}},
        {"centred in a smaller box, clipped", Placement::Centred, {20, 10}, {-6, -3}},
        {"top left in a larger box", Placement::TopLeft, {60, 40}, {0, 0}},
        {"top left in a smaller box, clipped", Placement::TopLeft, {20, 10}, {0, 0}},
    };
    for (const auto& c : cases) {
        platform::JpegPictureBox* box = place(c.placement, QRect(QPoint(10, 10), c.box));
        ASSERT_TRUE(box->loadJpeg(file)) << c.name;
        EXPECT_EQ(box->pictureSize(), kPicture) << c.name;
        EXPECT_EQ(box->size(), c.box) << c.name << ": the box keeps its size";
        expectPictureAt(*box, c.origin, c.name);
        delete box;
    }
}

TEST_F(JpegPictureBoxTest, SizedToPictureTakesThePicturesSize) {
    platform::JpegPictureBox* box = place(Placement::SizedToPicture, QRect(10, 10, 100, 100));
    ASSERT_TRUE(box->loadJpeg(twoColourJpeg()));
    EXPECT_EQ(box->size(), kPicture);
    EXPECT_EQ(box->sizeHint(), kPicture);
    expectPictureAt(*box, {0, 0}, "sized to picture");
}

TEST_F(JpegPictureBoxTest, ShowsNothingWhenTheDataIsNoPicture) {
    const QByteArray good = twoColourJpeg();
    const struct {
        std::string name;
        QByteArray data;
    } cases[] = {
        {"empty", {}},
        {"text", "not a picture"},
        {"PNG signature", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")},
        {"cut short", good.left(good.size() - 40)},
    };
    for (const auto& c : cases) {
        platform::JpegPictureBox* box = place(Placement::TopLeft, QRect(10, 10, 40, 20));
        ASSERT_TRUE(box->loadJpeg(good));
        EXPECT_FALSE(box->loadJpeg(c.data)) << c.name;
        EXPECT_TRUE(box->pictureSize().isEmpty()) << c.name;
        expectPictureAt(*box, {100, 100}, c.name);  // nothing of the picture shows
        delete box;
    }
}

TEST_F(JpegPictureBoxTest, LoadsAFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("banner.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(twoColourJpeg());
    file.close();

    platform::JpegPictureBox* box = place(Placement::TopLeft, QRect(10, 10, 40, 20));
    ASSERT_TRUE(box->loadResource(path));
    EXPECT_EQ(box->pictureSize(), kPicture);
    expectPictureAt(*box, {0, 0}, "from a file");

    EXPECT_FALSE(box->loadResource(folder.filePath("missing.jpg")));
    EXPECT_TRUE(box->pictureSize().isEmpty());
    EXPECT_FALSE(box->loadResource(":/no/such/resource.jpg"));
}

}  // namespace
