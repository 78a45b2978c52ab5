#pragma once

#include <QImage>

#include <filesystem>

namespace assets {

// Writes `image` as an uncompressed 32-bit BMP that keeps its alpha channel (a version 4 header
// with bit-field masks), which Qt reads with the reader it has inside, no PNG decoder needed.
// False if the file cannot be written.
bool writeBmp(const QImage& image, const std::filesystem::path& file);

}  // namespace assets
