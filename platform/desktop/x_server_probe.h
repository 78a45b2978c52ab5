#pragma once

#include <string_view>

namespace platform {

// Whether an X server listens at this display of this machine (":1", "unix:1.0"), found by
// connecting to its socket and saying nothing: so a display that refused the game can be told
// from one that nobody serves. A display on another host is not tried, and counts as not.
bool xServerAnswers(std::string_view display);

}  // namespace platform
