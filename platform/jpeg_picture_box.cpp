#include "platform/jpeg_picture_box.h"

#include "platform/core/jpeg_decoder.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace platform {

JpegPictureBox::JpegPictureBox(QWidget* parent, Placement placement)
    : QWidget(parent), placement_(placement) {}

bool JpegPictureBox::loadJpeg(const QByteArray& file) {
    // Decoded straight into the image the pixmap then keeps as it is: three bytes a pixel take a
    // quarter less memory than the screen's four, and drawing converts them exactly.
    QImage image;
    const std::string error = DecodeJpegInto(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(file.constData()),
                                      static_cast<std::size_t>(file.size())),
        [&image](int width, int height) {
            image = QImage(width, height, QImage::Format_RGB888);
            return JpegRows{image.isNull() ? nullptr : image.bits(),
                            static_cast<std::size_t>(image.bytesPerLine())};
        });
    picture_ =
        error.empty() ? QPixmap::fromImage(std::move(image), Qt::NoFormatConversion) : QPixmap();
    update();
    if (picture_.isNull()) {
        return false;
    }
    if (placement_ == Placement::SizedToPicture) {
        resize(picture_.size());
    }
    updateGeometry();
    return true;
}

bool JpegPictureBox::loadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        picture_ = QPixmap();
        update();
        return false;
    }
    // A resource maps to the bytes compiled into the program, and a file to the page cache:
    // either way nothing is copied before decoding.
    if (const uchar* mapped = file.map(0, file.size())) {
        return loadJpeg(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped),
                                                static_cast<qsizetype>(file.size())));
    }
    return loadJpeg(file.readAll());
}

QSize JpegPictureBox::sizeHint() const {
    return picture_.isNull() ? QWidget::sizeHint() : picture_.size();
}

void JpegPictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPoint origin(0, 0);
    if (placement_ == Placement::Centred) {
        origin = QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2);
    }
    QPainter(this).drawPixmap(origin, picture_);
}

}  // namespace platform
