#pragma once

#include <QImage>

#include <filesystem>

namespace assets {

// Writes `image` as a baseline colour JPEG through libjpeg. False if the file cannot be written.
bool writeJpeg(const QImage& image, const std::filesystem::path& file, int quality);

}  // namespace assets
