// Draws the game's pictures into the directory named on the command line.

#include "tools/picture_generator/banner_picture.h"
#include "tools/picture_generator/bmp_writer.h"
#include "tools/picture_generator/board_picture.h"
#include "tools/picture_generator/decoration_picture.h"
#include "tools/picture_generator/gif_writer.h"
#include "tools/picture_generator/icon_pictures.h"
#include "tools/picture_generator/jpeg_writer.h"
#include "tools/picture_generator/mascot_animation.h"
#include "tools/picture_generator/paint_kit.h"
#include "tools/picture_generator/prize_pictures.h"
#include "tools/picture_generator/sticker_picture.h"

#include <QFontInfo>
#include <QGuiApplication>

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kJpegQuality = 90;
// The pictures for screens at 96 dpi and at twice that; the windows scale the larger down
// smoothly for the ratios between.
constexpr std::array kScales{1, 2};
// The window icons beside the 32 x 32 one, for task bars, switchers and docks.
constexpr std::array kOtherIconSizes{16, 24, 48, 64, 128, 256};

// Qt would quietly draw in another family; the pictures are designed for this one only.
bool hasTheFont() {
    const QString family = QFontInfo(assets::sansFont(12, false)).family();
    if (family != QStringLiteral("Liberation Sans")) {
        std::cerr << "Liberation Sans is not installed (Qt offers \"" << family.toStdString()
                  << "\"); install fonts-liberation2.\n";
        return false;
    }
    return true;
}

bool writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

// Qt's name for a picture drawn at `scale` times the pixels: "banner@2x.jpg" beside "banner.jpg".
std::string atScale(const std::string& stem, int scale, const std::string& extension) {
    return scale == 1 ? stem + extension : stem + "@" + std::to_string(scale) + "x" + extension;
}

bool writePictures(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    std::vector<std::pair<std::string, QImage>> jpegs;
    std::vector<std::pair<std::string, std::vector<assets::GifFrame>>> gifs;
    for (const int scale : kScales) {
        jpegs.emplace_back(atScale("banner", scale, ".jpg"), assets::drawBanner(scale));
        jpegs.emplace_back(atScale("decoration", scale, ".jpg"), assets::drawDecoration(scale));
        jpegs.emplace_back(atScale("sticker", scale, ".jpg"), assets::drawSticker(scale));
        jpegs.emplace_back(atScale("board", scale, ".jpg"), assets::drawBoard(scale));
        jpegs.emplace_back(atScale("prizes_small", scale, ".jpg"),
                           assets::drawSmallGamePrizes(scale));
        jpegs.emplace_back(atScale("prizes_large", scale, ".jpg"),
                           assets::drawLargeGamePrizes(scale));
        gifs.emplace_back(atScale("mascot", scale, ".gif"), assets::drawMascotFrames(scale));
    }
    const std::vector<std::pair<std::string, QImage>> bitmaps{
        {"app_icon.bmp", assets::drawAppIcon()},
        {"help_icon.bmp", assets::drawHelpIcon()},
    };
    // The other sizes of the window icons, each drawn afresh; compressed, as only the window
    // system asks for them.
    std::vector<std::pair<std::string, QImage>> pngs;
    for (const int size : kOtherIconSizes) {
        // Appended, not "_" + std::to_string(size): GCC 12 at -O3 warns falsely (-Wrestrict) there.
        std::string suffix = "_";
        suffix += std::to_string(size) + ".png";
        pngs.emplace_back("app_icon" + suffix, assets::drawAppIcon(size));
        pngs.emplace_back("help_icon" + suffix, assets::drawHelpIcon(size));
    }

    bool written = true;
    const auto check = [&](bool ok, const std::string& name) {
        if (!ok) {
            std::cerr << "cannot write " << (directory / name).string() << '\n';
            written = false;
        }
    };
    for (const auto& [name, image] : jpegs) {
        check(assets::writeJpeg(image, directory / name, kJpegQuality), name);
    }
    for (const auto& [name, image] : bitmaps) {
        check(assets::writeBmp(image, directory / name), name);
    }
    for (const auto& [name, image] : pngs) {
        check(image.save(QString::fromStdString((directory / name).string()), "PNG"), name);
    }
    for (const auto& [name, frames] : gifs) {
        check(writeBytes(directory / name,
                         assets::encodeLoopingGif(frames, assets::palette::kWindowYellow.rgb())),
              name);
    }
    return written;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // drawing needs no display
    }
    const QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: virola_picture_generator <output directory>\n";
        return 2;
    }
    if (!hasTheFont()) {
        return 1;
    }
    try {
        return writePictures(argv[1]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
