// Draws the application icon, the red ball with "7" of the window icon, for the desktop's icon
// theme: one PNG per size, each drawn afresh rather than scaled from 32 pixels so the large ones
// stay sharp and the small ones keep a readable figure, and "scalable" as an SVG painted by the
// same code.
// Usage: virola_icon_generator <output directory> <size or "scalable">...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "tools/picture_generator/icon_pictures.h"

namespace {

// The SVG's own canvas: large enough that the painter's rounding of the label's font size and
// of the pen is lost at any size the desktop shows it.
constexpr int kScalableCanvas = 256;

std::optional<int> parseSize(std::string_view text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024) {
        return std::nullopt;
    }
    return size;
}

bool writeScalable(const std::filesystem::path& file) {
    QSvgGenerator svg;
    svg.setFileName(QString::fromStdString(file.string()));
    svg.setSize(QSize(kScalableCanvas, kScalableCanvas));
    svg.setViewBox(QRect(0, 0, kScalableCanvas, kScalableCanvas));
    svg.setTitle(QStringLiteral("Вирола"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    assets::paintAppIcon(painter, kScalableCanvas);
    return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " <output directory> <size or \"scalable\">...\n";
        return 2;
    }
    QGuiApplication application(argc, argv);
    const std::filesystem::path directory = argv[1];
    std::filesystem::create_directories(directory);
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "scalable") {
            const std::filesystem::path file = directory / "scalable.svg";
            if (!writeScalable(file)) {
                std::cerr << "cannot write " << file << '\n';
                return 1;
            }
            continue;
        }
        const std::optional<int> size = parseSize(argument);
        if (!size) {
            std::cerr << "not an icon size from 16 to 1024 nor \"scalable\": " << argument << '\n';
            return 2;
        }
        const std::filesystem::path file = directory / (std::to_string(*size) + ".png");
        if (!assets::drawAppIcon(*size).save(QString::fromStdString(file.string()), "PNG")) {
            std::cerr << "cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
