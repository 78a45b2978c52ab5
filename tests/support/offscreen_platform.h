#pragma once

#include <QtGlobal>

namespace testing_support {

// Tests and benchmarks need no display: the offscreen platform, unless the caller names one.
// Listing the tests goes through here too, without CTest's environment.
inline void preferOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

}  // namespace testing_support
