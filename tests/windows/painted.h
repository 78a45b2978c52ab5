#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

// What a widget looks like on screen, read off its own rendering rather than its settings.

// The colour painted at one pixel of the widget.
inline QRgb paintedAt(QWidget& widget, QPoint at) {
    return widget.grab(QRect(at, QSize(1, 1))).toImage().pixel(0, 0) & 0xFFFFFFU;
}

// The colour that covers most of the widget: its background wherever text or a frame is small.
inline QRgb dominantColour(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    QHash<QRgb, int> counts;
    QRgb dominant = 0;
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y) & 0xFFFFFFU;
            if (++counts[colour] > most) {
                most = counts[colour];
                dominant = colour;
            }
        }
    }
    return dominant;
}

// How many pixels of the widget are painted exactly this colour, as a text's solid strokes are.
inline int pixelsOf(QWidget& widget, QRgb colour) {
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += (image.pixel(x, y) & 0xFFFFFFU) == (colour & 0xFFFFFFU) ? 1 : 0;
        }
    }
    return count;
}

// How near the widget's paint comes to a colour: the least, over its pixels, of the largest
// difference in any one channel. Thin antialiased text never reaches its colour exactly.
inline int nearestTo(QWidget& widget, QRgb colour) {
    const QImage image = widget.grab().toImage();
    int nearest = 256;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int difference = std::max({std::abs(qRed(pixel) - qRed(colour)),
                                             std::abs(qGreen(pixel) - qGreen(colour)),
                                             std::abs(qBlue(pixel) - qBlue(colour))});
            nearest = std::min(nearest, difference);
        }
    }
    return nearest;
}
