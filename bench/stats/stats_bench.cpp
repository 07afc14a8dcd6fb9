// How long the statistics windows take to fill, with the Qt backend bringing the widgets up to
// date at the end of each event (QT_QPA_PLATFORM=offscreen unless set otherwise).
//
//   StrategyStatisticsOpen: the Display Data item's whole work — load (the 1,780-text build), the
//     trigger, show, and the backend's sync — plus Qt's own event processing (layout, paint).
//   StrategyStatisticsOpenSynced: the same without Qt's event processing afterwards.
//   StrategyStatisticsFill: FillStrategyStatisticsGrid alone on an open window, then the sync.
//   *Refresh: one refresh of an open window (two fills) and the sync, the counters changing every
//     time as in a continuous run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "stats/DisplayWindows.h"
#include "stats/Register.h"
#include "stats/frmStratStats.h"
#include "support/QtApp.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/toolkit.h"

namespace {

class frmPlay : public tk::Form {
public:
    static constexpr const char* kName = "frmPlay";
    explicit frmPlay(tk::Application& app) : tk::Form(app, kName) {}
};

// The offscreen platform warns about every raise(); the figures need no such noise.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

QApplication& qtApp() {
    qInstallMessageHandler(quiet);
    return testsupport::qtApp();
}

struct World {
    tk::Application app;
    std::unique_ptr<tk::qt::QtBackend> backend;
    World() {
        qtApp();
        backend = std::make_unique<tk::qt::QtBackend>(app);
        bj::registerStatsForms(app);
        app.runEvent([this] { app.form<frmPlay>().show(); });
        // Every strategy cell decided, so every conditional cell of the grid is written.
        bj::ProgramState& s = app.state();
        for (int k = 1; k <= 10; ++k)
            for (int r = 11; r <= 70; ++r) {
                s.StrategyCellWins[k][r] = 400 + k * r % 97;
                s.StrategyCellHands[k][r] = 1000 + r;
            }
        s.HandWins = 4321;
        s.DealerBusts = 1234;
        s.DealerWins = 4567;
        s.HandBusts = 1500;
        s.Pushes = 800;
        s.DoubleDownWins = 500;
        s.DoubleDownHands = 900;
        s.UpgradeEnabled = s.AccumulatorEnabled = s.ConsecutiveEnabled = 1;
        for (int k = 1; k <= 10; ++k) {
            s.LossStreakCounts[k] = 100 * k;
            s.WinStreakCounts[k] = 90 * k;
            s.LossIncrements[k] = 1.5;
            s.WinIncrements[k] = k;
        }
    }
    ~World() {
        app.setBackend(nullptr);
    }
};

void StrategyStatisticsOpen(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        w.app.runEvent([&] { bj::OpenDisplayWindow(w.app, bj::DisplayWindow::StrategyStatistics); });
        QApplication::processEvents();
        state.PauseTiming();
        w.app.runEvent([&] { w.app.find<bj::frmStratStats>()->unload(); });
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(StrategyStatisticsOpen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same without Qt's event processing: the toolkit's work and the backend's sync only.
void StrategyStatisticsOpenSynced(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        w.app.runEvent([&] { bj::OpenDisplayWindow(w.app, bj::DisplayWindow::StrategyStatistics); });
        state.PauseTiming();
        QApplication::processEvents();
        w.app.runEvent([&] { w.app.find<bj::frmStratStats>()->unload(); });
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(StrategyStatisticsOpenSynced)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void StrategyStatisticsFill(benchmark::State& state) {
    World w;
    w.app.runEvent([&] { bj::OpenDisplayWindow(w.app, bj::DisplayWindow::StrategyStatistics); });
    QApplication::processEvents();
    bj::frmStratStats& f = *w.app.find<bj::frmStratStats>();
    std::int64_t n = 0;
    for (auto _ : state) {
        // New counts every time, so every cell text changes and the backend redraws it.
        w.app.state().StrategyCellHands[1][11] = 2000 + ++n;
        for (int k = 1; k <= 10; ++k)
            for (int r = 11; r <= 70; ++r) w.app.state().StrategyCellWins[k][r] = (n + k * r) % 400;
        w.app.runEvent([&] { f.FillStrategyStatisticsGrid(); });
    }
}
BENCHMARK(StrategyStatisticsFill)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void Refresh(benchmark::State& state, bj::DisplayWindow which) {
    World w;
    w.app.runEvent([&] { bj::OpenDisplayWindow(w.app, which); });
    QApplication::processEvents();
    bj::ProgramState& s = w.app.state();
    for (auto _ : state) {
        ++s.DealerWins;
        ++s.Pushes;
        ++s.LossStreakCounts[1 + s.DealerWins % 10];
        s.ScaledBaseBet = static_cast<double>(s.DealerWins % 50);
        w.app.runEvent([&] { bj::RefreshDisplayWindows(w.app); });
    }
}
BENCHMARK_CAPTURE(Refresh, SimulationStatistics, bj::DisplayWindow::SimulationStatistics)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Refresh, Histogram, bj::DisplayWindow::Histogram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Refresh, ScenarioData, bj::DisplayWindow::ScenarioData)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
