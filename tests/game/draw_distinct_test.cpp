#include "game/draw_distinct.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/support/scripted_random.h"

namespace {

using testing_support::ScriptedRandom;

struct WalkCase {
    const char* name;
    std::vector<std::uint16_t> earlier;  // entries 1 ... k - 1
    std::vector<int> candidates;
    std::uint16_t expected;
};

const WalkCase kWalkCases[] = {
    {"first entry never compares", {}, {17}, 17},
    {"fresh candidate kept", {5, 9}, {30}, 30},
    {"repeat of entry 1 replaced", {5}, {5, 9}, 9},
    {"replacement repeats a later entry", {5, 9}, {5, 9, 12}, 12},
    {"only the re-walk catches it", {5, 9}, {9, 5, 30}, 30},
    {"several re-walks", {1, 2, 3}, {3, 2, 1, 3, 4}, 4},
};

TEST(DrawDistinct, WalksReplacesAndRewalksAsScripted) {
    for (const WalkCase& c : kWalkCases) {
        SCOPED_TRACE(c.name);
        game::GameState state;
        state.Drawn.fill(77);
        for (std::size_t i = 0; i < c.earlier.size(); ++i) {
            state.Drawn[i] = c.earlier[i];
        }
        const auto before = state.Drawn;
        ScriptedRandom random(c.candidates);
        const int k = static_cast<int>(c.earlier.size()) + 1;

        game::DrawDistinct(state, k, random);

        EXPECT_EQ(state.Drawn[static_cast<std::size_t>(k - 1)], c.expected);
        EXPECT_EQ(random.left(), 0u) << "every scripted candidate is used, no more";
        for (std::size_t i = 0; i < state.Drawn.size(); ++i) {
            if (i != static_cast<std::size_t>(k - 1)) {
                EXPECT_EQ(state.Drawn[i], before[i]) << "entry " << i + 1 << " changed";
            }
        }
        EXPECT_EQ(random.seedings(), 0) << "seeding is the caller's job";
    }
}

TEST(DrawDistinct, RefusesEntriesOutsideTheList) {
    game::GameState state;
    ScriptedRandom random({1});
    EXPECT_THROW(game::DrawDistinct(state, 0, random), std::out_of_range);
    EXPECT_THROW(game::DrawDistinct(state, 21, random), std::out_of_range);
    EXPECT_EQ(random.used(), 0u);
}

TEST(DrawDistinct, RealGeneratorAlwaysGivesTwentyDistinctNumbersInRange) {
    core::ClockSeededRandom random;
    random.seed(20261222);
    game::GameState state;
    for (int ticket = 0; ticket < 2000; ++ticket) {
        for (int k = 1; k <= 20; ++k) {
            game::DrawDistinct(state, k, random);
        }
        const std::set<std::uint16_t> distinct(state.Drawn.begin(), state.Drawn.end());
        ASSERT_EQ(distinct.size(), 20u) << "ticket " << ticket;
        ASSERT_GE(*distinct.begin(), 1);
        ASSERT_LE(*distinct.rbegin(), 80);
    }
}

TEST(DrawDistinct, SameSeedForEveryPickStillGivesDistinctPicks) {
    // A quick pick seeds before every pick, all of them within one millisecond.
    core::ClockSeededRandom random([] { return 1234u; });
    game::GameState state;
    for (int k = 1; k <= 10; ++k) {
        random.randomize();
        game::DrawDistinct(state, k, random);
    }
    const std::set<std::uint16_t> distinct(state.Drawn.begin(), state.Drawn.begin() + 10);
    EXPECT_EQ(distinct.size(), 10u);
}

}  // namespace
