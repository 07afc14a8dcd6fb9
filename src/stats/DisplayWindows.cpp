/*
 * Drives the four grid windows through two lookups, one giving a window's open flag in the shared
 * ProgramState and one its hidden Text1. A refresh is two writes to that Text1; in three of the
 * windows the change handler refills the grid, while Strategy Statistics is filled by its Load.
 * The flag decides only whether the round refreshes touch a window: OpenDisplayWindow sets it, and
 * the windows put it back to 0 when they unload. Casino Rules has no flag and no trigger and is
 * only shown or unloaded.
 */
#include "stats/DisplayWindows.h"

#include <initializer_list>

#include "stats/frmCasinoRules.h"
#include "stats/frmHistogram.h"
#include "stats/frmSimScenario.h"
#include "stats/frmSimStats.h"
#include "stats/frmStratStats.h"
#include "toolkit/toolkit.h"

namespace bj {

namespace {

// The trigger of a window, loading the window hidden first when it is absent, as touching a
// control of an absent window does.
tk::TextBox& trigger(tk::Application& app, DisplayWindow w) {
    switch (w) {
        case DisplayWindow::Histogram: return app.form<frmHistogram>().Text1;
        case DisplayWindow::SimulationStatistics: return app.form<frmSimStats>().Text1;
        case DisplayWindow::ScenarioData: return app.form<frmSimScenario>().Text1;
        case DisplayWindow::StrategyStatistics: break;
    }
    // Strategy Statistics leaves the switch and returns here, so every path ends with a valid
    // reference.
    return app.form<frmStratStats>().Text1;
}

// Each write looks the window up again: a fill may not unload it, but nothing here relies on that.
void refreshIfOpen(tk::Application& app, DisplayWindow w) {
    // Two different texts make both writes real changes: a new window holds "Text1" and an earlier
    // refresh left "Y", so "X" differs from either.
    if (DisplayWindowOpenFlag(app, w) == 1) trigger(app, w).setText("X");
    if (DisplayWindowOpenFlag(app, w) == 1) trigger(app, w).setText("Y");
}

}  // namespace

int& DisplayWindowOpenFlag(tk::Application& app, DisplayWindow w) {
    ProgramState& s = app.state();
    switch (w) {
        case DisplayWindow::Histogram: return s.HistogramOpen;
        case DisplayWindow::SimulationStatistics: return s.SimulationStatisticsOpen;
        case DisplayWindow::ScenarioData: return s.ScenarioDataOpen;
        case DisplayWindow::StrategyStatistics: break;
    }
    return s.StrategyStatisticsOpen;
}

void ClearDisplayWindowOpenFlags(tk::Application& app) {
    // Only the flags change; a window that is still loaded stays, but the round refreshes skip it
    // until it is opened again.
    for (DisplayWindow w : {DisplayWindow::Histogram, DisplayWindow::SimulationStatistics, DisplayWindow::ScenarioData,
                            DisplayWindow::StrategyStatistics})
        DisplayWindowOpenFlag(app, w) = 0;
}

void RefreshDisplayWindow(tk::Application& app, DisplayWindow w) {
    trigger(app, w).setText("X");
    trigger(app, w).setText("Y");
}

void RefreshDisplayWindows(tk::Application& app) {
    refreshIfOpen(app, DisplayWindow::Histogram);
    refreshIfOpen(app, DisplayWindow::SimulationStatistics);
    refreshIfOpen(app, DisplayWindow::ScenarioData);
    refreshIfOpen(app, DisplayWindow::StrategyStatistics);
}

void RefreshInteractiveDisplayWindows(tk::Application& app) {
    refreshIfOpen(app, DisplayWindow::Histogram);
    refreshIfOpen(app, DisplayWindow::SimulationStatistics);
    refreshIfOpen(app, DisplayWindow::StrategyStatistics);
}

void ShowSimulationStatisticsWindow(tk::Application& app) {
    app.form<frmSimStats>().show();
}

void ShowHistogramWindow(tk::Application& app) {
    app.form<frmHistogram>().show();
}

void ShowScenarioDataWindow(tk::Application& app) {
    app.form<frmSimScenario>().show();
}

void ShowStrategyStatisticsWindow(tk::Application& app) {
    app.form<frmStratStats>().show();
}

void ShowDisplayWindow(tk::Application& app, DisplayWindow w) {
    switch (w) {
        case DisplayWindow::Histogram: ShowHistogramWindow(app); return;
        case DisplayWindow::SimulationStatistics: ShowSimulationStatisticsWindow(app); return;
        case DisplayWindow::ScenarioData: ShowScenarioDataWindow(app); return;
        case DisplayWindow::StrategyStatistics: ShowStrategyStatisticsWindow(app); return;
    }
}

void OpenDisplayWindow(tk::Application& app, DisplayWindow w) {
    // The refresh comes before the show, so an absent window is created hidden and its grid filled
    // before it appears.
    DisplayWindowOpenFlag(app, w) = 1;
    RefreshDisplayWindow(app, w);
    ShowDisplayWindow(app, w);
}

void ShowCasinoRulesWindow(tk::Application& app) {
    // The labels are filled in Form_Load alone, so an instance that already exists comes back with
    // the rules it was created with. Unloading it first makes the next show read them afresh.
    app.form<frmCasinoRules>().show();
}

void CloseCasinoRulesWindow(tk::Application& app) {
    // The lookup is by find, not form, so that closing an absent window does not create it first.
    if (frmCasinoRules* f = app.find<frmCasinoRules>()) f->unload();
}

}  // namespace bj
