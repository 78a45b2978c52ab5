// Draws the application icon, the red ball with "7" of the window icon, as one PNG per size for
// the desktop's icon theme. Each size is drawn afresh rather than scaled from 32 pixels, so the
// large ones stay sharp and the small ones keep a readable figure.
// Usage: virola_icon_generator <output directory> <size>...
#include <QGuiApplication>
#include <QImage>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "assets/generator/icon_pictures.h"

namespace {

std::optional<int> ParseSize(std::string_view text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024) {
        return std::nullopt;
    }
    return size;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " <output directory> <size>...\n";
        return 2;
    }
    QGuiApplication application(argc, argv);
    const std::filesystem::path directory = argv[1];
    std::filesystem::create_directories(directory);
    for (int i = 2; i < argc; ++i) {
        const std::optional<int> size = ParseSize(argv[i]);
        if (!size) {
            std::cerr << "not an icon size from 16 to 1024: " << argv[i] << '\n';
            return 2;
        }
        const std::string name = std::to_string(*size) + ".png";
        const std::filesystem::path file = directory / name;
        if (!assets::DrawAppIcon(*size).save(QString::fromStdString(file.string()), "PNG")) {
            std::cerr << "cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
