#include "platform/jpeg_picture_box.h"

#include "platform/jpeg_decoder.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstring>
#include <span>

namespace platform {
namespace {

// The decoded rows are packed, QImage rows are padded to four bytes: copy row by row.
QImage ToImage(const DecodedJpeg& decoded) {
    QImage image(decoded.width, decoded.height, QImage::Format_RGB888);
    if (image.isNull()) {
        return image;
    }
    const auto rowBytes = static_cast<std::size_t>(decoded.width) * 3;
    for (int y = 0; y < decoded.height; ++y) {
        std::memcpy(image.scanLine(y), decoded.rgb.data() + rowBytes * static_cast<std::size_t>(y),
                    rowBytes);
    }
    return image;
}

}  // namespace

JpegPictureBox::JpegPictureBox(QWidget* parent, Placement placement)
    : QWidget(parent), placement_(placement) {}

bool JpegPictureBox::loadJpeg(const QByteArray& file) {
    const JpegResult decoded = DecodeJpeg(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(file.constData()),
                                      static_cast<std::size_t>(file.size())));
    picture_ = decoded.image ? QPixmap::fromImage(ToImage(*decoded.image)) : QPixmap();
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
