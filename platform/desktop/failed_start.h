#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// What is known when Qt gives up starting: what it said on the way, and where the platform and the
// display were asked for. Unset values are empty.
struct FailedStart {
    std::vector<std::string> messages;            // Qt's messages before it gave up, in order
    std::string fatal;                            // the message it gave up with
    std::optional<std::string> platformOption;    // the value of -platform
    std::optional<std::string> displayOption;     // the value of -display
    std::optional<std::string> platformVariable;  // QT_QPA_PLATFORM
    std::optional<std::string> display;           // DISPLAY
    std::optional<std::string> waylandDisplay;    // WAYLAND_DISPLAY
};

// One or two lines for standard error that name what failed and how to put it right: a platform
// plugin Qt does not have, and the ones it has; Wayland asked for where no compositor runs; an X
// server that refused the game; no display at all, or one nobody serves; or, for anything else,
// Qt's own reason. They are in English: no translation can be loaded before Qt has started.
std::string explainFailedStart(const FailedStart& start);

}  // namespace platform
