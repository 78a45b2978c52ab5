#include "platform/pictures/smooth_scale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// For each pixel of a scaled line: the source pixels it covers and how much of each.
struct Span {
    int first = 0;
    std::vector<double> weights;  // summing to 1
};

std::vector<Span> spans(int sourceLength, int length, double factor) {
    std::vector<Span> spans(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const double from = i / factor;
        const double to = std::min((i + 1) / factor, static_cast<double>(sourceLength));
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = std::min(static_cast<int>(from), sourceLength - 1);
        double total = 0;
        for (int s = span.first; s < to || s == span.first; ++s) {
            const double covered = std::min<double>(s + 1, to) - std::max<double>(s, from);
            span.weights.push_back(std::max(covered, 0.0));
            total += span.weights.back();
        }
        for (double& weight : span.weights) {
            weight = total > 0 ? weight / total : 1.0 / static_cast<double>(span.weights.size());
        }
    }
    return spans;
}

}  // namespace

QImage scaledSmoothly(const QImage& source, double factor) {
    const QImage input = source.convertToFormat(
        source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB888);
    const int width = std::max(1, static_cast<int>(std::lround(input.width() * factor)));
    const int height = std::max(1, static_cast<int>(std::lround(input.height() * factor)));
    const int channels = input.depth() / 8;
    const std::vector<Span> across = spans(input.width(), width, factor);
    const std::vector<Span> down = spans(input.height(), height, factor);

    // Across first, into a line of sums per source row, then down.
    std::vector<double> rows(static_cast<std::size_t>(input.height()) *
                             static_cast<std::size_t>(width * channels));
    for (int y = 0; y < input.height(); ++y) {
        const uchar* line = input.constScanLine(y);
        double* out =
            rows.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width * channels);
        for (int x = 0; x < width; ++x) {
            const Span& span = across[static_cast<std::size_t>(x)];
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const uchar* pixel = line + (span.first + static_cast<int>(k)) * channels;
                for (int c = 0; c < channels; ++c) {
                    out[x * channels + c] += span.weights[k] * pixel[c];
                }
            }
        }
    }
    QImage result(width, height, input.format());
    for (int y = 0; y < height; ++y) {
        const Span& span = down[static_cast<std::size_t>(y)];
        uchar* line = result.scanLine(y);
        for (int i = 0; i < width * channels; ++i) {
            double sum = 0;
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                sum += span.weights[k] *
                       rows[static_cast<std::size_t>(span.first + static_cast<int>(k)) *
                                static_cast<std::size_t>(width * channels) +
                            static_cast<std::size_t>(i)];
            }
            line[i] = static_cast<uchar>(std::clamp(std::lround(sum), 0L, 255L));
        }
    }
    return result;
}

}  // namespace platform
