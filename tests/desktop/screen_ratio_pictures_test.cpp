// The pictures and the animation on a screen of the pixel ratio this run is set up for (by
// QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS or the desktop's Xft.dpi, as a player sets it): drawn at
// the screen's own resolution, not the 96 dpi picture's pixels blown up into blocks or runs, and at
// a ratio of 1 exactly the 96 dpi picture.
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/windows/game_window_fixture.h"

namespace {

// A picture of a window as the player sees it: where its 96 dpi file lies in the window, and
// the part of it no other control covers.
struct Shown {
    std::string name;
    QString file;
    QPoint origin;
    QRegion visible;
};

// What the grab shows over a picture's visible part, against the file drawn for 96 dpi and the
// one drawn at twice its pixels.
struct Comparison {
    int pixels = 0;
    int sameAs1x = 0;  // equal to the 96 dpi file's pixel under the pixel's centre
    int sameAs2x = 0;  // equal to the 2x file's pixel under it
    // The mean difference of a channel from the 2x file scaled down smoothly, keeping its
    // proportions exactly.
    double from2x = 0;
};

int channelOf(QRgb colour, int channel) {
    return channel == 0 ? qRed(colour) : channel == 1 ? qGreen(colour) : qBlue(colour);
}

// The mean of a file's colour over a rectangle of it, each pixel weighed by how much of it the
// rectangle covers: what a device pixel shows of a picture scaled down smoothly.
double covered(const QImage& file, const QRectF& area, int channel) {
    double sum = 0;
    double weight = 0;
    for (int y = static_cast<int>(std::floor(area.top())); y < area.bottom(); ++y) {
        const double height =
            std::min<double>(y + 1, area.bottom()) - std::max<double>(y, area.top());
        for (int x = static_cast<int>(std::floor(area.left())); x < area.right(); ++x) {
            const double width =
                std::min<double>(x + 1, area.right()) - std::max<double>(x, area.left());
            const int px = std::clamp(x, 0, file.width() - 1);
            const int py = std::clamp(y, 0, file.height() - 1);
            sum += width * height * channelOf(file.pixel(px, py), channel);
            weight += width * height;
        }
    }
    return sum / weight;
}

QRgb pixelUnder(const QImage& file, QPointF at) {
    return file.pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))) &
           0xFFFFFFU;
}

// Compares the device pixels over the picture's visible part, with the picture's top-left
// corner on the device pixel `corner`.
Comparison compare(const QImage& grab, double ratio, const Shown& picture, QPoint corner,
                   const QImage& file1x, const QImage& file2x) {
    Comparison result;
    for (int y = 0; y < grab.height(); ++y) {
        for (int x = 0; x < grab.width(); ++x) {
            // The pixel's centre in the window's pixels.
            const QPointF centre((x + 0.5) / ratio, (y + 0.5) / ratio);
            // Not next to another control: at a fractional ratio the two share device pixels.
            bool inside = true;
            for (const QPointF step :
                 {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)}) {
                const QPointF near = centre + step;
                inside = inside && picture.visible.contains(QPoint(static_cast<int>(near.x()),
                                                                   static_cast<int>(near.y())));
            }
            // The device pixel's square in the files' pixels.
            const QRectF in1x(QPointF(x - corner.x(), y - corner.y()) / ratio,
                              QSizeF(1 / ratio, 1 / ratio));
            const QRectF in2x(in1x.topLeft() * 2, in1x.size() * 2);
            if (!inside || in1x.left() < 1 || in1x.top() < 1 ||
                in1x.right() + 1 >= file1x.width() || in1x.bottom() + 1 >= file1x.height()) {
                continue;
            }
            const QRgb shown = grab.pixel(x, y) & 0xFFFFFFU;
            ++result.pixels;
            result.sameAs1x += shown == pixelUnder(file1x, in1x.center()) ? 1 : 0;
            result.sameAs2x += shown == pixelUnder(file2x, in2x.center()) ? 1 : 0;
            for (int channel = 0; channel < 3; ++channel) {
                result.from2x +=
                    std::abs(channelOf(shown, channel) - covered(file2x, in2x, channel)) / 3;
            }
        }
    }
    if (result.pixels > 0) {
        result.from2x /= result.pixels;
    }
    return result;
}

// A file (an animation's first frame) read by Qt's own readers, apart from the game's decoding.
QImage readFile(const QString& path) {
    return QImageReader(path).read().convertToFormat(QImage::Format_ARGB32);
}

// A frame of the animation as the window shows it: its transparent pixels in the window's yellow.
QImage overYellow(const QImage& frame) {
    QImage shown(frame.size(), QImage::Format_RGB32);
    shown.fill(QColor(255, 255, 0));
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (qAlpha(frame.pixel(x, y)) == 255) {
                shown.setPixel(x, y, frame.pixel(x, y));
            }
        }
    }
    return shown;
}

// The window's part of a control that the controls made after it (which paint over it) leave.
QRegion uncovered(const QWidget& control) {
    QRegion region(control.geometry());
    bool after = false;
    for (const QObject* child : control.parentWidget()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling == &control) {
            after = true;
        } else if (after && sibling != nullptr && sibling->isVisible()) {
            region -= sibling->geometry();
        }
    }
    return region;
}

class ScreenRatioPictures : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        // The ratio Qt's settings ask for, the whole application's or the first screen's, and
        // the desktop's font resolution over the 96 dpi the windows are designed at.
        for (const char* setting : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
            if (qEnvironmentVariableIsSet(setting)) {
                ratio *= qEnvironmentVariable(setting).toDouble();
            }
        }
        if (qEnvironmentVariableIsSet("VIROLA_DESKTOP_DPI")) {
            ratio *= qEnvironmentVariable("VIROLA_DESKTOP_DPI").toDouble() / 96;
        }
        // Without the screen's ratio in force this test would prove nothing.
        ASSERT_EQ(form1->devicePixelRatioF(), ratio);
    }

    // Checks each picture as the window shows it against its files.
    void expectAtDeviceResolution(QWidget& window, const std::vector<Shown>& pictures) {
        const QImage grab = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(grab.width(), static_cast<int>(std::lround(window.width() * ratio)));
        for (const Shown& picture : pictures) {
            SCOPED_TRACE(picture.name);
            const bool animation = picture.file.endsWith(".gif");
            const auto read = [&](const QString& file) {
                return animation ? overYellow(readFile(file)) : readFile(file);
            };
            const QImage file1x = read(picture.file);
            QString name2x = picture.file;
            const QImage file2x = read(name2x.insert(name2x.lastIndexOf('.'), "@2x"));
            ASSERT_FALSE(file1x.isNull());
            ASSERT_EQ(file2x.size(), file1x.size() * 2);
            // At a fractional ratio the picture's corner may fall between device pixels; it is
            // drawn from one next to it, on either side across and down.
            const QPointF corner = QPointF(picture.origin) * ratio;
            Comparison seen;
            for (const double x : {std::floor(corner.x()), std::ceil(corner.x())}) {
                for (const double y : {std::floor(corner.y()), std::ceil(corner.y())}) {
                    const Comparison there =
                        compare(grab, ratio, picture,
                                QPoint(static_cast<int>(x), static_cast<int>(y)), file1x, file2x);
                    if (seen.pixels == 0 || there.from2x < seen.from2x) {
                        seen = there;
                    }
                }
            }
            ASSERT_GT(seen.pixels, 500);
            if (ratio == 1.0) {
                EXPECT_EQ(seen.sameAs1x, seen.pixels) << "the 96 dpi picture, pixel for pixel";
            } else if (ratio == 2.0) {
                // Blown up from the 96 dpi file, every pixel of it would be a 2 x 2 block.
                EXPECT_EQ(seen.sameAs2x, seen.pixels) << "the 2x picture, pixel for pixel";
            } else {
                // Blown up from the 96 dpi file, the picture would be runs of 1 and 2 of its
                // pixels; scaled without smoothing or to whole pixels, jagged or bent.
                EXPECT_LT(seen.from2x, 1.0) << "the 2x picture scaled down smoothly";
            }
        }
    }

    double ratio = 1.0;
};

TEST_F(ScreenRatioPictures, MainWindowPicturesAndAnimation) {
    QMovie* movie = control<QLabel>("RxGIFAnimator1")->movie();
    ASSERT_NE(movie, nullptr);
    movie->setPaused(true);
    ASSERT_TRUE(movie->jumpToFrame(0));
    const auto at = [this](const char* name, const char* file, QPoint origin) {
        return Shown{name, file, origin, uncovered(*control<QWidget>(name))};
    };
    expectAtDeviceResolution(*form1, {
                                         at("Image1", ":/pictures/banner.jpg", {0, 0}),
                                         // Centred: the middle 145 x 161 of the 152 x 204 picture.
                                         at("Image2", ":/pictures/decoration.jpg", {-3, 72 - 21}),
                                         at("Image3", ":/pictures/sticker.jpg", {1, 72}),
                                         at("Image4", ":/pictures/board.jpg", {136, 72}),
                                         at("RxGIFAnimator1", ":/pictures/mascot.gif", {88, 168}),
                                     });
}

TEST_F(ScreenRatioPictures, HelpWindowPrizeTables) {
    form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form2.get()));
    const auto at = [this](const char* name, const char* file, QPoint origin) {
        return Shown{name, file, origin, uncovered(*control<QWidget>(name, form2.get()))};
    };
    expectAtDeviceResolution(*form2, {
                                         at("Image1", ":/pictures/prizes_small.jpg", {0, 0}),
                                         at("Image2", ":/pictures/prizes_large.jpg", {152, 0}),
                                     });
}

}  // namespace
