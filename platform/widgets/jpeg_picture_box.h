#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

class QPaintEvent;

namespace platform {

// Shows one JPEG picture, decoded by decodeJpeg, at its own size in the window's pixels. Where the
// picture does not cover the box, the parent's background shows.
//
// A screen denser than 96 dpi gets the picture's variant drawn for it: Qt's "@2x" file beside the
// named one, picked as Qt picks such files by the ratio of device pixels to the window's, scaled
// smoothly to that ratio where it lies between. The picture is picked again when the ratio
// changes, as when the window moves to another screen.
class JpegPictureBox : public QWidget {
    Q_OBJECT

  public:
    enum class Placement {
        Centred,         // centred in the box, clipped where larger
        TopLeft,         // from the box's top-left corner, clipped where larger
        SizedToPicture,  // the box takes the picture's size when a picture is loaded
    };

    JpegPictureBox(QWidget* parent, Placement placement);

    // Both return false, and leave the box empty, when the data is no JPEG picture we can show.
    bool loadJpeg(const QByteArray& file);   // a picture for 96 dpi, whatever the screen
    bool loadResource(const QString& path);  // a file or a Qt resource such as ":/pictures/a.jpg"

    // The loaded picture's size in the window's pixels; empty when nothing is loaded.
    QSize pictureSize() const { return size_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Decodes `file`, drawn at `fileRatio` device pixels to one of the window's, for a screen of
    // `ratio`; an empty picture when it cannot.
    void decode(const QByteArray& file, qreal fileRatio, qreal ratio);
    // Decodes the variant of path_ that suits `ratio`.
    void decodeResource(qreal ratio);
    // Shows the picture just decoded, or none; false for none.
    bool showDecoded();

    Placement placement_;
    QString path_;       // the resource the picture came from, empty for data
    qreal ratio_ = 1.0;  // the device pixel ratio the picture was made for
    QSize size_;
    QPixmap picture_;
};

}  // namespace platform
