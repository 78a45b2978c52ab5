#include "platform/startup/font_loading.h"

#include <QFontDatabase>
#include <QStringList>

#include <malloc.h>

namespace platform {

std::jthread startLoadingFonts() {
#ifdef M_ARENA_MAX
    // glibc would give the thread a heap of its own, which costs a quarter of a megabyte more
    // than the same blocks kept in the one heap; the game's threads hardly ever allocate at once.
    mallopt(M_ARENA_MAX, 1);
#endif
    // Any query fills the whole database under its lock; this one asks nothing more of it.
    return std::jthread([] { QFontDatabase::families(); });
}

}  // namespace platform
