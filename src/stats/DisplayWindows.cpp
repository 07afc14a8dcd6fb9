/*
 * Maps a DisplayWindow to its form and to its open flag in the shared state, and refreshes the
 * form by writing to its Text1. Reaching a form through withWindow() creates an absent one, so the
 * round refreshes test the flag first and leave closed windows alone. A new enumerator needs a
 * case in both switches and a place in the lists that clear and refresh.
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

// f applied to the window, loaded hidden first when it is absent, as touching a control of an
// absent window does.
template <class F>
decltype(auto) withWindow(tk::Application& app, DisplayWindow w, F f) {
    // The last enumerator breaks out to the final return, so all paths return a value. f must give
    // the same type for each form, as decltype(auto) deduces a single one.
    switch (w) {
        case DisplayWindow::Histogram: return f(app.form<frmHistogram>());
        case DisplayWindow::SimulationStatistics: return f(app.form<frmSimStats>());
        case DisplayWindow::ScenarioData: return f(app.form<frmSimScenario>());
        case DisplayWindow::StrategyStatistics: break;
    }
    return f(app.form<frmStratStats>());
}

// The window's refresh trigger.
tk::TextBox& trigger(tk::Application& app, DisplayWindow w) {
    // The spelled-out return type matters: without it the lambda would return the text box by
    // value.
    return withWindow(app, w, [](auto& window) -> tk::TextBox& { return window.Text1; });
}

// Each write looks the window up again: a fill may not unload it, but nothing here relies on that.
void refreshIfOpen(tk::Application& app, DisplayWindow w) {
    // The box is left at "Y", so the next refresh's "X" changes the text again.
    if (DisplayWindowOpenFlag(app, w) == 1) trigger(app, w).setText("X");
    if (DisplayWindowOpenFlag(app, w) == 1) trigger(app, w).setText("Y");
}

}  // namespace

// Returns a reference into the shared state, so callers both test and assign through it.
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

void OpenDisplayWindow(tk::Application& app, DisplayWindow w) {
    // Showing comes last, so the refresh writes are done before the window is made visible.
    DisplayWindowOpenFlag(app, w) = 1;
    RefreshDisplayWindow(app, w);
    withWindow(app, w, [](tk::Form& window) { window.show(); });
}

void ShowCasinoRulesWindow(tk::Application& app) {
    app.form<frmCasinoRules>().show();
}

void CloseCasinoRulesWindow(tk::Application& app) {
    // find() rather than form(), which would create an absent window just to unload it.
    if (frmCasinoRules* f = app.find<frmCasinoRules>()) f->unload();
}

}  // namespace bj
