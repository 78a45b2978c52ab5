#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace assets {

// GIF's variable-width LZW code stream for `indices` (each below 2^minCodeSize, minCodeSize 2 ...
// 8), packed least significant bit first, not yet cut into sub-blocks.
std::vector<std::uint8_t> compressLzw(std::span<const std::uint8_t> indices, int minCodeSize);

}  // namespace assets
