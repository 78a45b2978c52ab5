#pragma once

#include <functional>

class QWidget;

namespace platform {

// Runs `then` once, from the event loop, right after `window` has painted and shown its first
// frame: for work the player need not wait for before seeing the window.
void afterFirstFrame(QWidget& window, std::function<void()> then);

}  // namespace platform
