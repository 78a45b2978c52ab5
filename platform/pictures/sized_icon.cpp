#include "platform/pictures/sized_icon.h"

#include "platform/pictures/picture_resources.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

struct IconFile {
    int side;
    QString resource;
};

class SizedIconEngine final : public QIconEngine {
  public:
    explicit SizedIconEngine(std::vector<IconFile> files) : files_(std::move(files)) {}

    QIconEngine* clone() const override { return new SizedIconEngine(files_); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const IconFile& file : files_) {
            sizes.append(QSize(file.side, file.side));
        }
        return sizes;
    }

    // Every mode shows the same picture: window icons are never greyed out.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (files_.empty() || size.isEmpty()) {
            return {};
        }
        // The smallest size that covers the request, else the largest there is.
        const int wanted = std::max(size.width(), size.height());
        auto file = std::find_if(files_.cbegin(), files_.cend(),
                                 [wanted](const IconFile& f) { return f.side >= wanted; });
        if (file == files_.cend()) {
            --file;
        }
        // The format is the one the name ends in: left to guess, Qt would load every image-format
        // plugin to ask each whether it reads the file.
        QImageReader reader(file->resource, QFileInfo(file->resource).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.isNull()) {
            reportMissingPicture(file->resource);
            return {};
        }
        if (image.width() > size.width() || image.height() > size.height()) {
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), shown);
    }

  private:
    std::vector<IconFile> files_;
};

}  // namespace

QIcon sizedIcon(std::span<const std::pair<int, const char*>> sizes) {
    std::vector<IconFile> files;
    for (const auto& [side, resource] : sizes) {
        files.push_back({side, QString::fromLatin1(resource)});
    }
    std::sort(files.begin(), files.end(),
              [](const IconFile& a, const IconFile& b) { return a.side < b.side; });
    return QIcon(new SizedIconEngine(std::move(files)));
}

}  // namespace platform
