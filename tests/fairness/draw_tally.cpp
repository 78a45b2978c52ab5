#include "tests/fairness/draw_tally.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <ostream>
#include <random>
#include <stdexcept>
#include <utility>

#include "game/draw_distinct.h"

namespace fairness {

namespace {

using Ticket = std::array<std::uint16_t, game::kDrawSize>;

// A set of board numbers as 80 bits, so overlaps are two population counts.
class NumberSet {
  public:
    // False when the number is off the board or already in the set.
    bool add(int number) {
        if (number < 1 || number > game::kHighestNumber) {
            return false;
        }
        const auto bit = static_cast<unsigned>(number - 1);
        std::uint64_t& word = bit < 64 ? low_ : high_;
        const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
        if ((word & mask) != 0) {
            return false;
        }
        word |= mask;
        return true;
    }
    bool contains(int number) const {
        const auto bit = static_cast<unsigned>(number - 1);
        return (((bit < 64 ? low_ : high_) >> (bit % 64)) & 1U) != 0;
    }
    int commonWith(const NumberSet& other) const {
        return std::popcount(low_ & other.low_) + std::popcount(high_ & other.high_);
    }

  private:
    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0;
};

Ticket drawTicket(core::RandomSource& random, Reseeding reseeding) {
    if (reseeding == Reseeding::BeforeEveryTicket) {
        random.randomize();
    }
    game::GameState state;
    for (int k = 1; k <= game::kDrawSize; ++k) {
        game::DrawDistinct(state, k, random);
    }
    return state.Drawn;
}

NumberSet checkedSet(const Ticket& ticket) {
    NumberSet set;
    for (std::uint16_t number : ticket) {
        if (!set.add(number)) {
            throw std::logic_error("a ticket holds a number off the board or a repeat");
        }
    }
    return set;
}

// The player's picks come from a generator of another family than the draw's, so that no
// relation between the two streams can pass for a property of the draw.
class FreshChoice {
  public:
    // The first kLargestChoice steps of a Fisher–Yates shuffle of the board: a random list of
    // distinct numbers, each of its prefixes a uniformly random set.
    const std::array<int, game::kHighestNumber>& next() {
        for (std::size_t i = 0; i < kLargestChoice; ++i) {
            const std::size_t j = i + below(static_cast<std::uint32_t>(board_.size() - i));
            std::swap(board_[i], board_[j]);
        }
        return board_;
    }

  private:
    std::uint32_t below(std::uint32_t bound) {
        const std::uint32_t threshold = (0U - bound) % bound;
        std::uint32_t candidate = static_cast<std::uint32_t>(engine_());
        while (candidate < threshold) {
            candidate = static_cast<std::uint32_t>(engine_());
        }
        return candidate % bound;
    }

    std::mt19937 engine_{20240917U};
    std::array<int, game::kHighestNumber> board_ = [] {
        std::array<int, game::kHighestNumber> board{};
        for (std::size_t i = 0; i < board.size(); ++i) {
            board[i] = static_cast<int>(i) + 1;
        }
        return board;
    }();
};

// Counts, for every s, the hits of the list's first s numbers.
template <typename List>
void countHits(const NumberSet& drawn, const List& list, HitCounts& counts) {
    std::size_t hits = 0;
    for (std::size_t s = 1; s <= kLargestChoice; ++s) {
        hits += drawn.contains(list[s - 1]) ? 1 : 0;
        ++counts[s][hits];
    }
}

}  // namespace

void PrintTo(Reseeding reseeding, std::ostream* out) {
    *out << (reseeding == Reseeding::BeforeEveryTicket ? "reseeded before every ticket"
                                                       : "one stream");
}

DrawTally tallyDraws(core::RandomSource& random, Reseeding reseeding, std::int64_t tickets) {
    DrawTally tally;
    FreshChoice freshChoice;
    NumberSet previous;
    for (std::int64_t t = 0; t < tickets; ++t) {
        const Ticket ticket = drawTicket(random, reseeding);
        const NumberSet drawn = checkedSet(ticket);
        for (std::size_t k = 0; k < ticket.size(); ++k) {
            ++tally.numbers[ticket[k]];
            ++tally.byEntry[k][ticket[k]];
        }
        if (t > 0) {
            ++tally.overlapWithPrevious[static_cast<std::size_t>(drawn.commonWith(previous))];
        }
        previous = drawn;
        countHits(drawn, kFixedChoice, tally.fixedChoiceHits);
        countHits(drawn, freshChoice.next(), tally.freshChoiceHits);
    }
    return tally;
}

PairCounts tallyPairs(core::RandomSource& random, Reseeding reseeding, std::int64_t tickets) {
    PairCounts pairs{};
    for (std::int64_t t = 0; t < tickets; ++t) {
        const Ticket ticket = drawTicket(random, reseeding);
        checkedSet(ticket);
        for (std::size_t i = 0; i < ticket.size(); ++i) {
            for (std::size_t j = i + 1; j < ticket.size(); ++j) {
                const auto [a, b] = std::minmax(ticket[i], ticket[j]);
                ++pairs[a][b];
            }
        }
    }
    return pairs;
}

}  // namespace fairness
