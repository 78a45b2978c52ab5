/*
 * Reduces a set of frames to one shared palette and one index per pixel. The opaque colours of all
 * frames are counted together, the list is cut into boxes by median cut, and each box's mean
 * becomes a palette entry. A second pass over the frames then maps each opaque pixel to the
 * nearest entry and the others to the transparent one. Boxes are index ranges into the colour
 * list, which the cutting reorders, so the two must be used together.
 */
#include "tools/picture_generator/gif_palette.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>

namespace assets {

namespace {

constexpr int kOpaqueAlpha = 128;

// One distinct opaque colour and the number of pixels that have it across all frames. The count is
// at least 1, so a box's total is never zero when meanColour divides by it.
struct ColourCount {
    std::array<int, 3> channels;  // red, green, blue
    std::int64_t count;
};

// A run of the colour list that becomes one palette entry.
struct Box {
    // The range includes begin but not end, and holds at least one colour.
    std::size_t begin;
    std::size_t end;
};

bool isOpaque(QRgb pixel) {
    return qAlpha(pixel) >= kOpaqueAlpha;
}

std::vector<ColourCount> countColours(std::span<const QImage> frames) {
    std::map<QRgb, std::int64_t> counts;  // ordered, so the palette is the same on every run
    for (const QImage& frame : frames) {
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb pixel = frame.pixel(x, y);
                if (isOpaque(pixel)) {
                    // Alpha is left out of the key, so the same colour at alpha 200 and at 255
                    // counts as one.
                    ++counts[qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel))];
                }
            }
        }
    }
    std::vector<ColourCount> colours;
    colours.reserve(counts.size());
    for (const auto& [rgb, count] : counts) {
        colours.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, count});
    }
    return colours;
}

// The channel along which the box's colours spread most, and how far.
std::pair<std::size_t, int> widestChannel(const std::vector<ColourCount>& colours, Box box) {
    // Starting at -1 lets red win even with no spread, so a box of one colour gives {0, 0}. On a
    // tie the earlier channel stays.
    std::pair<std::size_t, int> widest{0, -1};
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const auto [low, high] =
            std::minmax_element(colours.begin() + static_cast<std::ptrdiff_t>(box.begin),
                                colours.begin() + static_cast<std::ptrdiff_t>(box.end),
                                [channel](const ColourCount& a, const ColourCount& b) {
                                    return a.channels[channel] < b.channels[channel];
                                });
        const int spread = high->channels[channel] - low->channels[channel];
        if (spread > widest.second) {
            widest = {channel, spread};
        }
    }
    return widest;
}

// Sorts the box along `channel` and cuts it where half of its pixels lie on either side.
std::pair<Box, Box> splitAtMedian(std::vector<ColourCount>& colours, Box box, std::size_t channel) {
    const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
    const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
    // Only this box's own range is reordered, so the ranges of the other boxes keep their colours.
    std::stable_sort(first, last, [channel](const ColourCount& a, const ColourCount& b) {
        return a.channels[channel] < b.channels[channel];
    });
    std::int64_t total = 0;
    for (auto it = first; it != last; ++it) {
        total += it->count;
    }
    std::int64_t below = 0;
    std::size_t cut = box.begin + 1;
    // Stops short of the last colour, so the upper box is never empty; the box must hold at least
    // two colours. Counts of 1, 1 and 10 total 12: the running sums 1 and 2 never reach half, and
    // the cut falls before the third colour. Counts of 10, 1 and 1 cut right after the first.
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
        below += colours[i].count;
        cut = i + 1;
        if (2 * below >= total) {
            break;
        }
    }
    return {Box{box.begin, cut}, Box{cut, box.end}};
}

// Begins with one box around all colours and keeps splitting the box with the widest spread in a
// single channel, until there are `maxBoxes` or none can be split. No colours give no boxes.
std::vector<Box> medianCut(std::vector<ColourCount>& colours, int maxBoxes) {
    std::vector<Box> boxes;
    if (!colours.empty()) {
        boxes.push_back({0, colours.size()});
    }
    while (boxes.size() < static_cast<std::size_t>(maxBoxes)) {
        std::size_t widestBox = boxes.size();
        std::pair<std::size_t, int> widest{0, 0};
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const auto candidate = widestChannel(colours, boxes[i]);
            // Strictly greater than the initial 0, so a box of one colour is never picked for
            // splitting.
            if (candidate.second > widest.second) {
                widestBox = i;
                widest = candidate;
            }
        }
        if (widestBox == boxes.size()) {
            break;  // every box holds a single colour
        }
        const auto [lower, upper] = splitAtMedian(colours, boxes[widestBox], widest.first);
        boxes[widestBox] = lower;
        boxes.push_back(upper);
    }
    return boxes;
}

// Averages each channel weighted by pixel count, so common colours pull the entry towards
// themselves.
QRgb meanColour(const std::vector<ColourCount>& colours, Box box) {
    std::array<std::int64_t, 3> sums{};
    std::int64_t total = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            sums[channel] += colours[i].channels[channel] * colours[i].count;
        }
        total += colours[i].count;
    }
    const auto mean = [&](std::size_t channel) {
        // Adding half the total rounds to nearest: one pixel of 10 and one of 13 give (23 + 1) / 2
        // = 12.
        return static_cast<int>((sums[channel] + total / 2) / total);
    };
    return qRgb(mean(0), mean(1), mean(2));
}

// Compares squared distances in RGB, which order the entries as the real distances would without a
// square root. The first of equally near entries wins.
std::uint8_t nearestEntry(const std::vector<QRgb>& palette, std::size_t opaqueEntries,
                          QRgb colour) {
    std::size_t best = 0;
    int bestDistance = -1;
    for (std::size_t i = 0; i < opaqueEntries; ++i) {
        const int dr = qRed(palette[i]) - qRed(colour);
        const int dg = qGreen(palette[i]) - qGreen(colour);
        const int db = qBlue(palette[i]) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}

}  // namespace

IndexedFrames indexFrames(std::span<const QImage> frames, int maxOpaqueColours, QRgb backdrop) {
    std::vector<QImage> argb;
    argb.reserve(frames.size());
    for (const QImage& frame : frames) {
        argb.push_back(frame.convertToFormat(QImage::Format_ARGB32));
    }
    std::vector<ColourCount> colours = countColours(argb);

    IndexedFrames indexed;
    // The upper limit of 255 leaves index 255 at most for the transparent entry, which still fits
    // a byte.
    for (const Box box : medianCut(colours, std::clamp(maxOpaqueColours, 1, 255))) {
        indexed.palette.push_back(meanColour(colours, box));
    }
    // Taken before the backdrop is appended, so the search for a nearest entry cannot choose the
    // transparent one for an opaque pixel.
    const std::size_t opaqueEntries = indexed.palette.size();
    indexed.transparentIndex = static_cast<std::uint8_t>(opaqueEntries);
    indexed.palette.push_back(backdrop);

    // Remembers the answer for each colour across all frames, so the palette is searched once per
    // distinct colour instead of once per pixel.
    std::map<QRgb, std::uint8_t> nearest;
    for (const QImage& frame : argb) {
        std::vector<std::uint8_t>& pixels = indexed.pixels.emplace_back();
        pixels.reserve(static_cast<std::size_t>(frame.width()) *
                       static_cast<std::size_t>(frame.height()));
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb pixel = frame.pixel(x, y);
                if (!isOpaque(pixel)) {
                    pixels.push_back(indexed.transparentIndex);
                    continue;
                }
                const QRgb colour = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
                auto found = nearest.find(colour);
                if (found == nearest.end()) {
                    found =
                        nearest
                            .emplace(colour, nearestEntry(indexed.palette, opaqueEntries, colour))
                            .first;
                }
                pixels.push_back(found->second);
            }
        }
    }
    return indexed;
}

}  // namespace assets
