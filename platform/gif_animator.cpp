#include "platform/gif_animator.h"

#include <QMovie>
#include <QPainter>
#include <QPalette>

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
    playing_->setFileName(path);
    if (!playing_->isValid()) {
        return false;
    }
    setMovie(playing_);
    playing_->start();
    return true;
}

void GifAnimator::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.fillRect(rect(), window()->palette().color(QPalette::Window));
    }
    QLabel::paintEvent(event);
}

}  // namespace platform
