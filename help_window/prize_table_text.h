#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The prize table of the games from smallestGame to largestGame numbers, in words: the text that
// stands for its picture for those who cannot see it.
QString prizeTableText(std::int32_t smallestGame, std::int32_t largestGame);
// The same, a sentence a line: what the stake is, then one game a line.
QStringList prizeTableLines(std::int32_t smallestGame, std::int32_t largestGame);
