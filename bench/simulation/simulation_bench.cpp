// One tick of a continuous run on the real Qt windows offscreen: the round, the end-of-hand step,
// the refreshes of the open display windows and the backend bringing the widgets up to date (the
// tick runs as one event, which ends with the backend's sync), then Qt's own painting.
//
//   Tick/cards_on/display_windows: card display on; Simulation Statistics open, visible and
//     active (it keeps the focus, as in a continuous run watched through it), Histogram and
//     Scenario Data open by their flags (created hidden by the first refresh, refilled twice
//     every round: the protocol lets only one of these three hold the focus).
//   Tick/cards_on: no display window.
//   Tick/cards_off: card display off, no display window.
// The median of the iterations is the counter median_ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "world.h"

namespace {

void runTicks(benchmark::State& state, bool cards, bool windows) {
    simbench::World w;
    w.sim->mnuBJRun[0].click();  // a prepared run, so Display Data is enabled
    if (!cards) w.sim->mnuBJDisplay[0].click();
    w.continuous();
    if (windows) {
        w.sim->mnuBJDisplay[2].click();  // Simulation Statistics: visible, holds the focus
        w.app.state().HistogramOpen = 1;
        w.app.state().ScenarioDataOpen = 1;
    }
    QCoreApplication::processEvents();
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        w.continuous();  // a limit ends the run now and then; start it again off the clock
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        w.sim->Timer1.tick();
        QCoreApplication::processEvents();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["hands"] = static_cast<double>(w.app.state().TotalHands);
}

void BM_Tick_CardsOn_DisplayWindows(benchmark::State& s) { runTicks(s, true, true); }
void BM_Tick_CardsOn(benchmark::State& s) { runTicks(s, true, false); }
void BM_Tick_CardsOff(benchmark::State& s) { runTicks(s, false, false); }

BENCHMARK(BM_Tick_CardsOn_DisplayWindows)->Name("Tick/cards_on/display_windows")->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick_CardsOn)->Name("Tick/cards_on")->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick_CardsOff)->Name("Tick/cards_off")->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
