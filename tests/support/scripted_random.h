#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/random.h"

namespace testing_support {

// Hands out a fixed list of numbers 1 ... 80 as the generator's candidates, so a draw's outcome
// is known in advance. Running past the list, or a number outside the asked range, is a test
// error, not a silent repeat: it throws, and is written down for the test to fail on even when
// the code under test catches the throw.
class ScriptedRandom final : public core::RandomSource {
  public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> numbers) : numbers_(std::move(numbers)) {}

    void append(const std::vector<int>& numbers) {
        numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
    }
    void randomize() override { ++seedings_; }
    std::int32_t random(std::int32_t n) override {
        if (next_ >= numbers_.size()) {
            fail("scripted random sequence ran dry after " + std::to_string(next_) + " numbers");
        }
        const int number = numbers_[next_++];
        if (number < 1 || number > n) {
            fail("scripted number " + std::to_string(number) + " outside 1 ... " +
                 std::to_string(n));
        }
        return number - 1;
    }

    std::size_t used() const { return next_; }
    std::size_t left() const { return numbers_.size() - next_; }
    int seedings() const { return seedings_; }
    // What went wrong, in order; empty while the script was followed.
    const std::vector<std::string>& faults() const { return faults_; }

  private:
    [[noreturn]] void fail(const std::string& fault) {
        faults_.push_back(fault);
        throw std::logic_error(fault);
    }

    std::vector<int> numbers_;
    std::size_t next_ = 0;
    int seedings_ = 0;
    std::vector<std::string> faults_;
};

}  // namespace testing_support
