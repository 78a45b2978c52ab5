#pragma once

#include <QLabel>
#include <QString>

class QMovie;

namespace platform {

// Plays an animated GIF over and over, whatever loop count the file carries. Transparent pixels
// let the parent's background show through. QLabel::movie() gives the playing movie.
class GifAnimator : public QLabel {
    Q_OBJECT

  public:
    explicit GifAnimator(QWidget* parent);

    // Starts the file at its first frame; false, with nothing shown, when it is no animation.
    bool loadResource(const QString& path);

  private:
    QMovie* playing_;
};

}  // namespace platform
