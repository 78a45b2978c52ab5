// Draws the game's pictures into the directory named on the command line.

#include "assets/generator/banner_picture.h"
#include "assets/generator/bmp_writer.h"
#include "assets/generator/board_picture.h"
#include "assets/generator/decoration_picture.h"
#include "assets/generator/gif_writer.h"
#include "assets/generator/icon_pictures.h"
#include "assets/generator/jpeg_writer.h"
#include "assets/generator/mascot_animation.h"
#include "assets/generator/paint_kit.h"
#include "assets/generator/prize_pictures.h"
#include "assets/generator/sticker_picture.h"

#include <QFontInfo>
#include <QGuiApplication>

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

// Qt would quietly draw in another family; the pictures are designed for this one only.
bool HasTheFont() {
    const QString family = QFontInfo(assets::SansFont(12, false)).family();
    if (family != QStringLiteral("Liberation Sans")) {
        std::cerr << "Liberation Sans is not installed (Qt offers \"" << family.toStdString()
                  << "\"); install fonts-liberation2.\n";
        return false;
    }
    return true;
}

bool WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

bool WritePictures(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    const std::vector<std::pair<std::string, QImage>> jpegs{
        {"banner.jpg", assets::DrawBanner()},
        {"decoration.jpg", assets::DrawDecoration()},
        {"sticker.jpg", assets::DrawSticker()},
        {"board.jpg", assets::DrawBoard()},
        {"prizes_small.jpg", assets::DrawSmallGamePrizes()},
        {"prizes_large.jpg", assets::DrawLargeGamePrizes()},
    };
    const std::vector<std::pair<std::string, QImage>> bitmaps{
        {"app_icon.bmp", assets::DrawAppIcon()},
        {"help_icon.bmp", assets::DrawHelpIcon()},
    };
    const std::vector<assets::GifFrame> mascot = assets::DrawMascotFrames();

    bool written = true;
    const auto check = [&](bool ok, const std::string& name) {
        if (!ok) {
            std::cerr << "cannot write " << (directory / name).string() << '\n';
            written = false;
        }
    };
    for (const auto& [name, image] : jpegs) {
        check(assets::WriteJpeg(image, directory / name, kJpegQuality), name);
    }
    for (const auto& [name, image] : bitmaps) {
        check(assets::WriteBmp(image, directory / name), name);
    }
    check(WriteBytes(directory / "mascot.gif",
                     assets::EncodeLoopingGif(mascot, assets::palette::kWindowYellow.rgb())),
          "mascot.gif");
    return written;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // drawing needs no display
    }
    const QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: virola_asset_generator <output directory>\n";
        return 2;
    }
    if (!HasTheFont()) {
        return 1;
    }
    try {
        return WritePictures(argv[1]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
