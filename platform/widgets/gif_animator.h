#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

class QMovie;
class QPaintEvent;

namespace platform {

// Plays an animated GIF over and over, whatever loop count the file carries. Transparent pixels
// show the colour of the window it lies in, never the pictures beneath it. QLabel::movie() gives
// the playing movie.
//
// A screen denser than 96 dpi plays the file's "@2x" variant where there is one, picked as Qt
// picks such files by the ratio of device pixels to the window's, each frame scaled smoothly to
// that ratio where it lies between; it is picked again when the ratio changes.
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
    QString path_;
    qreal ratio_ = 1.0;  // the device pixel ratio the file was picked for
    QPixmap scaled_;     // the frame last shown, scaled to the screen's ratio
    qint64 scaledFrom_ = 0;
};

}  // namespace platform
