// The bitmap encoder of the icons, checked by reading what it writes with Qt's own BMP reader.

#include "tools/picture_generator/bmp_writer.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(BmpWriterTest, KeepsEveryPixelAndItsTransparency) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString file = directory.filePath(QStringLiteral("icon.bmp"));

    // An odd width, so rows of another padding would shift, and every kind of transparency.
    QImage image(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgba(40 * x + 10, 90 * y + 5, 200 - 30 * x, 60 * x + 15 * y));
        }
    }
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(4, 2, qRgba(255, 255, 255, 255));
    ASSERT_TRUE(assets::writeBmp(image, file.toStdString()));

    EXPECT_EQ(QFileInfo(file).size(), 14 + 108 + 5 * 3 * 4);
    QImageReader reader(file, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage back = reader.read();
    ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
    EXPECT_TRUE(back.hasAlphaChannel());
    EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), image);
}

TEST(BmpWriterTest, FailsWhereNoFileCanBeWritten) {
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    EXPECT_FALSE(assets::writeBmp(image, "/nonexistent-directory/icon.bmp"));
}

}  // namespace
