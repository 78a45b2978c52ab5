// One press of the result button on real widgets, from the click to the handler's return. The
// ticket wins nothing and the stake is 0, so neither the settlement's pause nor a message box
// enters the figure.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/game_state.h"
#include "help_window/tform2.h"
#include "main_window/tform1.h"
#include "platform/widgets/colour_label.h"
#include "platform/widgets/selector.h"
#include "tests/support/game_application.h"
#include "tests/support/scripted_random.h"

namespace {

void BM_ResultPress(benchmark::State& bench) {
    testing_support::ScriptedRandom random;
    game::GameState game;
    TForm2 form2;
    TForm1 form1(game, form2, random);
    form1.show();
    form1.findChild<platform::Selector*>("ComboBox2")->setText("0");
    auto* playAgain = form1.findChild<QPushButton*>("Button3");
    auto* result = form1.findChild<QPushButton*>("Button2");
    std::vector<int> draw;
    for (int n = 1; n <= 20; ++n) {
        draw.push_back(n);
    }
    std::vector<double> pressMicroseconds;
    for (auto _ : bench) {
        QTest::mouseClick(playAgain, Qt::LeftButton);
        QTest::mouseClick(form1.cellAt(79), Qt::LeftButton);
        QTest::mouseClick(form1.cellAt(80), Qt::LeftButton);
        random.append(draw);
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(result, Qt::LeftButton);
        const std::chrono::duration<double> press = std::chrono::steady_clock::now() - start;
        bench.SetIterationTime(press.count());
        pressMicroseconds.push_back(press.count() * 1e6);
    }
    if (game.DayNo != static_cast<std::int32_t>(bench.iterations())) {
        bench.SkipWithError("a press did not settle its ticket");
        return;
    }
    std::sort(pressMicroseconds.begin(), pressMicroseconds.end());
    bench.counters["median_us"] = pressMicroseconds[pressMicroseconds.size() / 2];
    bench.counters["slowest_us"] = pressMicroseconds.back();
}
BENCHMARK(BM_ResultPress)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    testing_support::preferOffscreenPlatform();
    testing_support::GameApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
