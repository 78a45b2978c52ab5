#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>

#include "core/random.h"
#include "game/game_state.h"
#include "tests/fairness/draw_statistics.h"

namespace fairness {

enum class Reseeding {
    // As in play, where every result press seeds the generator from the clock.
    BeforeEveryTicket,
    // The generator's one stream runs through all tickets.
    Never,
};

// Names the seeding in test listings.
void PrintTo(Reseeding reseeding, std::ostream* out);

// The player's sets are the first s numbers of a list of ten, for every game size s.
inline constexpr int kLargestChoice = 10;
// A fixed list reaching both ends of the board, where an off-by-one would show.
inline constexpr std::array<int, kLargestChoice> kFixedChoice = {1,  80, 2,  79, 40,
                                                                 41, 13, 66, 27, 54};

using HitCounts = std::array<std::array<std::int64_t, kLargestChoice + 1>, kLargestChoice + 1>;

struct DrawTally {
    NumberCounts numbers{};
    // byEntry[k - 1][x]: how often entry k of a ticket was x.
    std::array<NumberCounts, game::kDrawSize> byEntry{};
    // How many numbers a ticket shares with the ticket before it, 0 ... kDrawSize.
    std::array<std::int64_t, game::kDrawSize + 1> overlapWithPrevious{};
    // [s][h]: tickets on which the first s numbers of the list had h hits; one list is
    // kFixedChoice, the other a fresh random set for every ticket.
    HitCounts fixedChoiceHits{};
    HitCounts freshChoiceHits{};
};

// Draws so many tickets, each kDrawSize calls of game::DrawDistinct for entries 1 ... kDrawSize
// with `random`, and counts what they hold. A ticket with a number off the board or a repeat
// throws std::logic_error: no count would mean anything then.
DrawTally tallyDraws(core::RandomSource& random, Reseeding reseeding, std::int64_t tickets);

// Draws tickets the same way and counts the pairs each holds.
PairCounts tallyPairs(core::RandomSource& random, Reseeding reseeding, std::int64_t tickets);

}  // namespace fairness
