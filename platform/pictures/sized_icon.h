#pragma once

#include <QIcon>

#include <span>
#include <utility>

namespace platform {

// An icon drawn in each of `sizes` (its side in pixels and the resource holding that size), each
// read only when a window system or a widget asks for it and not kept after: holding the icon
// costs nothing until then. A size that cannot be read is reported as a missing picture.
QIcon sizedIcon(std::span<const std::pair<int, const char*>> sizes);

}  // namespace platform
