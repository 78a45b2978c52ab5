#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace testing_support {

// Hands out a fixed list of numbers 1 ... 80 as the generator's candidates, so a draw's outcome
// is known in advance. Running past the list is a test error, not a silent repeat.
class ScriptedRandom final : public platform::RandomSource {
  public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> numbers) : numbers_(std::move(numbers)) {}

    void Append(const std::vector<int>& numbers) {
        numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
    }
    void Randomize() override { ++seedings_; }
    std::int32_t Random(std::int32_t n) override {
        if (next_ >= numbers_.size()) {
            throw std::logic_error("scripted random sequence ran out");
        }
        const int number = numbers_[next_++];
        if (number < 1 || number > n) {
            throw std::logic_error("scripted number outside the generator's range");
        }
        return number - 1;
    }

    std::size_t Used() const { return next_; }
    std::size_t Left() const { return numbers_.size() - next_; }
    int Seedings() const { return seedings_; }

  private:
    std::vector<int> numbers_;
    std::size_t next_ = 0;
    int seedings_ = 0;
};

}  // namespace testing_support
