#include "platform/widgets/jpeg_picture_box.h"

#include "core/jpeg_decoder.h"
#include "platform/pictures/double_density.h"
#include "platform/pictures/smooth_scale.h"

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

void JpegPictureBox::decode(const QByteArray& file, qreal fileRatio, qreal ratio) {
    // Decoded straight into the image the pixmap then keeps as it is: three bytes a pixel take a
    // quarter less memory than the screen's four, and drawing converts them exactly.
    QImage image;
    const std::string error = core::decodeJpegInto(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(file.constData()),
                                      static_cast<std::size_t>(file.size())),
        [&image](int width, int height) {
            image = QImage(width, height, QImage::Format_RGB888);
            return core::JpegRows{image.isNull() ? nullptr : image.bits(),
                                  static_cast<std::size_t>(image.bytesPerLine())};
        });
    ratio_ = ratio;
    if (!error.empty()) {
        picture_ = QPixmap();
        size_ = QSize();
        return;
    }
    size_ = QSize(static_cast<int>(image.width() / fileRatio),
                  static_cast<int>(image.height() / fileRatio));
    if (fileRatio != ratio) {
        // Between the ratios the files are drawn for, the nearest larger picture is scaled
        // smoothly to the screen's own pixels.
        image = scaledSmoothly(image, ratio / fileRatio);
    }
    image.setDevicePixelRatio(ratio);
    picture_ = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

void JpegPictureBox::decodeResource(qreal ratio) {
    const auto [path, fileRatio] = densityFile(path_, ratio);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        picture_ = QPixmap();
        size_ = QSize();
        ratio_ = ratio;
        return;
    }
    // A resource maps to the bytes compiled into the program, and a file to the page cache:
    // either way nothing is copied before decoding.
    if (const uchar* mapped = file.map(0, file.size())) {
        decode(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped),
                                       static_cast<qsizetype>(file.size())),
               fileRatio, ratio);
    } else {
        decode(file.readAll(), fileRatio, ratio);
    }
}

bool JpegPictureBox::showDecoded() {
    update();
    if (picture_.isNull()) {
        return false;
    }
    if (placement_ == Placement::SizedToPicture) {
        resize(size_);
    }
    updateGeometry();
    return true;
}

bool JpegPictureBox::loadJpeg(const QByteArray& file) {
    path_.clear();
    decode(file, 1.0, 1.0);
    return showDecoded();
}

bool JpegPictureBox::loadResource(const QString& path) {
    path_ = path;
    decodeResource(devicePixelRatioF());
    return showDecoded();
}

QSize JpegPictureBox::sizeHint() const {
    return picture_.isNull() ? QWidget::sizeHint() : size_;
}

void JpegPictureBox::paintEvent(QPaintEvent*) {
    if (!path_.isEmpty() && devicePixelRatioF() != ratio_) {
        decodeResource(devicePixelRatioF());
    }
    if (picture_.isNull()) {
        return;
    }
    QPoint origin(0, 0);
    if (placement_ == Placement::Centred) {
        origin = QPoint((width() - size_.width()) / 2, (height() - size_.height()) / 2);
    }
    QPainter(this).drawPixmap(origin, picture_);
}

}  // namespace platform
