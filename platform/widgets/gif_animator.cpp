#include "platform/widgets/gif_animator.h"

#include "platform/pictures/double_density.h"
#include "platform/pictures/smooth_scale.h"

#include <QMovie>
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace platform {

GifAnimator::GifAnimator(QWidget* parent) : QLabel(parent), playing_(new QMovie(this)) {
    // Every pixel is painted here, so the siblings beneath need no repaint on each frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    playing_->setCacheMode(QMovie::CacheAll);
    // A movie stops when the file's own loop count runs out; starting it again from the event
    // loop, after the movie has finished its bookkeeping, keeps it going for ever.
    connect(playing_, &QMovie::finished, playing_, &QMovie::start, Qt::QueuedConnection);
}

bool GifAnimator::loadResource(const QString& path) {
    playing_->stop();
    setMovie(nullptr);
    path_ = path;
    ratio_ = devicePixelRatioF();
    // Qt's image reader gives the frames of an "@2x" file that ratio itself.
    playing_->setFileName(densityFile(path, ratio_).path);
    if (!playing_->isValid()) {
        return false;
    }
    setMovie(playing_);
    playing_->start();
    return true;
}

void GifAnimator::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatioF();
    if (ratio != ratio_ && !path_.isEmpty()) {
        ratio_ = ratio;
        if (densityFile(path_, ratio).path != playing_->fileName()) {
            // Not while painting: the new file shows from the loop's next turn.
            QMetaObject::invokeMethod(
                this, [this] { loadResource(path_); }, Qt::QueuedConnection);
        }
    }
    QPainter painter(this);
    painter.fillRect(rect(), window()->palette().color(QPalette::Window));
    const QPixmap frame = playing_->currentPixmap();
    if (frame.isNull() || frame.devicePixelRatio() == ratio) {
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    if (scaledFrom_ != frame.cacheKey() || scaled_.devicePixelRatio() != ratio) {
        scaled_ =
            QPixmap::fromImage(scaledSmoothly(frame.toImage(), ratio / frame.devicePixelRatio()));
        scaled_.setDevicePixelRatio(ratio);
        scaledFrom_ = frame.cacheKey();
    }
    style()->drawItemPixmap(&painter, contentsRect(), static_cast<int>(alignment()), scaled_);
}

}  // namespace platform
