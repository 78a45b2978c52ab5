#pragma once

#include <thread>

namespace platform {

// Starts reading the system's fonts into Qt's font database on a thread of its own, so that the
// windows can be built meanwhile: filling the database takes longer than all the work before the
// first text is measured, and that text would wait for it in any case. The first text waits on
// Qt's own lock until the database is full; nothing else changes. Needs the application object,
// which must outlive the returned thread.
[[nodiscard]] std::jthread startLoadingFonts();

}  // namespace platform
