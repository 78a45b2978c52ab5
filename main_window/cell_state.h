#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

#include "platform/widgets/colour_label.h"

// A board cell's state is its background colour, and nothing else records it.
enum class CellState { Free, Chosen, Guessed, Missed };

// The state a cell's colour shows; nullopt for a colour that is none of the four.
std::optional<CellState> stateOf(const platform::ColourLabel& cell);
bool isInState(const platform::ColourLabel& cell, CellState state);
void setState(platform::ColourLabel& cell, CellState state);
// The state in words, for screen readers: «свободно», «выбрано», «угадано», «неугадал».
QString spokenState(CellState state);

// The caption every cell shows: "[ 7 ]".
QString cellCaption(int number);

// The number a cell shows, read back from its caption.
std::int32_t CellNumber(const platform::ColourLabel& cell);
