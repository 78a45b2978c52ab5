// One whole ticket of the rules: twenty distinct numbers, the hits against a chosen set, and the
// settlement against a desk that does nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

#include "game/draw_distinct.h"
#include "game/settle_ticket.h"

namespace {

class SilentDesk final : public game::TicketDesk {
  public:
    std::string stakeText() const override { return "1"; }
    void setPrizeText(const std::string&) override {}
    void setDayText(const std::string&) override {}
    void pause(int) override {}
    void alert(unsigned) override {}
    void showMessage(const std::string&) override {}
    void terminate() override {}
};

void BM_WholeTicket(benchmark::State& bench) {
    core::ClockSeededRandom random;
    random.seed(42);
    SilentDesk desk;
    game::GameState state;
    state.GameSize = 10;
    const std::array<std::uint16_t, 10> chosen = {3, 11, 19, 27, 35, 43, 51, 59, 67, 75};
    for (auto _ : bench) {
        state.Money = 1000;  // never bankrupt, never the goal
        state.Hits = 0;
        random.randomize();
        for (int k = 1; k <= game::kDrawSize; ++k) {
            game::DrawDistinct(state, k, random);
            const auto drawn = state.Drawn[static_cast<std::size_t>(k - 1)];
            state.Hits +=
                static_cast<std::int32_t>(std::count(chosen.begin(), chosen.end(), drawn));
        }
        game::SettleTicket(state, desk);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(BM_WholeTicket);

}  // namespace
