// Looks at the screen as a player sees it, for the desktop tests' shell scripts.
//   screen_probe grab X Y W H FILE       saves that part of the screen as a PNG
//   screen_probe differ A B [X,Y,W,H]... prints how many pixels of two equal-sized PNGs differ,
//                                        leaving out the given rectangles (clock, animation, caret)
//   screen_probe bounds FILE #RRGGBB     prints "X Y W H", the smallest rectangle holding every
//                                        pixel of exactly that colour; fails when there is none
//   screen_probe others FILE #RRGGBB     prints how many pixels are of another colour
//   screen_probe colours FILE X,Y...     prints the colour of each pixel as #rrggbb, one a line
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

int grab(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
        0, arguments[2].toInt(), arguments[3].toInt(), arguments[4].toInt(), arguments[5].toInt());
    return shot.save(arguments[6], "PNG") ? 0 : 1;
}

int differ(int argc, char** argv) {
    const QImage first =
        QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    const QImage second =
        QImage(QString::fromLocal8Bit(argv[3])).convertToFormat(QImage::Format_RGB32);
    if (first.isNull() || first.size() != second.size()) {
        std::fprintf(stderr, "screen_probe: the pictures are missing or of different sizes\n");
        return 1;
    }
    std::vector<QRect> leftOut;
    for (int index = 4; index < argc; ++index) {
        const QStringList place = QString::fromLocal8Bit(argv[index]).split(',');
        if (place.size() != 4) {
            std::fprintf(stderr, "screen_probe: a rectangle is X,Y,W,H\n");
            return 1;
        }
        leftOut.emplace_back(place[0].toInt(), place[1].toInt(), place[2].toInt(),
                             place[3].toInt());
    }
    long differing = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            bool skipped = false;
            for (const QRect& place : leftOut) {
                skipped = skipped || place.contains(x, y);
            }
            if (!skipped && first.pixel(x, y) != second.pixel(x, y)) {
                ++differing;
            }
        }
    }
    std::printf("%ld\n", differing);
    return 0;
}

// The picture and the colour that argv[2] and argv[3] name; false, having said why, if either is
// unusable.
bool pictureAndColour(char** argv, QImage& image, QColor& colour) {
    image = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    colour = QColor(QString::fromLocal8Bit(argv[3]));
    if (image.isNull() || !colour.isValid()) {
        std::fprintf(stderr, "screen_probe: the picture is missing or the colour is not #RRGGBB\n");
        return false;
    }
    return true;
}

int others(char** argv) {
    QImage image;
    QColor colour;
    if (!pictureAndColour(argv, image, colour)) {
        return 2;
    }
    long count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) != colour.rgb() ? 1 : 0;
        }
    }
    std::printf("%ld\n", count);
    return 0;
}

int bounds(char** argv) {
    QImage image;
    QColor colour;
    if (!pictureAndColour(argv, image, colour)) {
        return 2;
    }
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour.rgb()) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    if (bounds.isEmpty()) {
        return 1;
    }
    std::printf("%d %d %d %d\n", bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return 0;
}

int colours(int argc, char** argv) {
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "screen_probe: the picture is missing\n");
        return 2;
    }
    for (int index = 3; index < argc; ++index) {
        const QStringList place = QString::fromLocal8Bit(argv[index]).split(',');
        if (place.size() != 2 || !image.valid(place[0].toInt(), place[1].toInt())) {
            std::fprintf(stderr, "screen_probe: a pixel is X,Y within the picture\n");
            return 2;
        }
        const QColor colour = image.pixelColor(place[0].toInt(), place[1].toInt());
        std::printf("%s\n", colour.name().toLatin1().constData());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == "grab" && argc == 7) {
        return grab(argc, argv);
    }
    if (mode == "differ" && argc >= 4) {
        return differ(argc, argv);
    }
    if (mode == "bounds" && argc == 4) {
        return bounds(argv);
    }
    if (mode == "others" && argc == 4) {
        return others(argv);
    }
    if (mode == "colours" && argc >= 4) {
        return colours(argc, argv);
    }
    std::fprintf(stderr,
                 "usage: screen_probe grab X Y W H FILE | differ A B [X,Y,W,H]... | "
                 "bounds FILE #RRGGBB | others FILE #RRGGBB | colours FILE X,Y...\n");
    return 2;
}
