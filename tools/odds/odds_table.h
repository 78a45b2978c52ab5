#pragma once

#include <string>
#include <vector>

#include "tools/odds/odds.h"

namespace odds {

// The odds of each game size as a Markdown table, one row per entry in the order given.
std::string markdownTable(const std::vector<GameOdds>& games);

}  // namespace odds
