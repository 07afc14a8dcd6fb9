#pragma once
// The display windows as the play windows see them: opening one, the refresh trigger, and the
// Casino Rules banner. Everything here acts by name on the Application, so a caller needs no
// window class.

namespace tk { class Application; }

namespace bj {

// The four grid windows of the refresh protocol.
enum class DisplayWindow { Histogram, SimulationStatistics, ScenarioData, StrategyStatistics };

// The open flag of a window in the shared state (HistogramOpen, ...).
int& DisplayWindowOpenFlag(tk::Application& app, DisplayWindow w);
// A play window's start: the open flags of all four at 0.
void ClearDisplayWindowOpenFlags(tk::Application& app);

// The refresh trigger: "X" then "Y" into the window's hidden Text1. A window that does not exist
// is created hidden by the first write (its Load runs first). Each write fills the grid once;
// Strategy Statistics ignores it. Does not look at the open flag.
void RefreshDisplayWindow(tk::Application& app, DisplayWindow w);

// Start of every simulated round: Histogram, Simulation Statistics, Scenario Data, Strategy
// Statistics, in this order, each whose open flag is 1 (the flag is tested before each write).
void RefreshDisplayWindows(tk::Application& app);

// End of every interactive round: the same without Scenario Data.
void RefreshInteractiveDisplayWindows(tk::Application& app);

// What a Display Data item does: open flag := 1, RefreshDisplayWindow, then the window made
// visible and active (created first when absent). Serves both play windows (the interactive
// order, refresh before the flag, has the same effect).
void OpenDisplayWindow(tk::Application& app, DisplayWindow w);

// "Display Casino Rules": create frmCasinoRules (its Load fills the labels), then show it.
void ShowCasinoRulesWindow(tk::Application& app);
// Before a casino file is picked: unload frmCasinoRules when it is open; nothing otherwise.
void CloseCasinoRulesWindow(tk::Application& app);

}  // namespace bj
