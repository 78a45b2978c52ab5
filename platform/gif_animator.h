#pragma once

#include <QLabel>
#include <QString>

class QMovie;
class QPaintEvent;

namespace platform {

// Plays an animated GIF over and over, whatever loop count the file carries. Transparent pixels
// show the colour of the window it lies in, never the pictures beneath it. QLabel::movie() gives
// the playing movie.
class GifAnimator : public QLabel {
    Q_OBJECT

  public:
    explicit GifAnimator(QWidget* parent);

    // Starts the file at its first frame; false, with nothing shown, when it is no animation.
    bool loadResource(const QString& path);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QMovie* playing_;
};

}  // namespace platform
