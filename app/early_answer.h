#pragma once

#include <optional>
#include <string>
#include <string_view>

// The two questions the program answers before the toolkit starts, so they need no display.
// Returns the text for standard output when an argument is --help or --version, the first of
// them winning; nothing otherwise, and every other argument is left to Qt.
std::optional<std::string> earlyAnswer(int argumentCount, const char* const* arguments,
                                       std::string_view version);
