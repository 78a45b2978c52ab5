#pragma once

#include <QString>

#include <cstdint>

// The prize table of the games from smallestGame to largestGame numbers, in words: the text that
// stands for its picture for those who cannot see it.
QString prizeTableText(std::int32_t smallestGame, std::int32_t largestGame);
