#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

class QPaintEvent;

namespace platform {

// Shows one JPEG picture, decoded once by DecodeJpeg, never scaled. Where the picture does not
// cover the box, the parent's background shows.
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
    bool loadJpeg(const QByteArray& file);
    bool loadResource(const QString& path);  // a file or a Qt resource such as ":/pictures/a.jpg"

    // The loaded picture's size; empty when nothing is loaded.
    QSize pictureSize() const { return picture_.size(); }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Placement placement_;
    QPixmap picture_;
};

}  // namespace platform
