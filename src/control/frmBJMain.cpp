/*
 * Runs the main window, whose menu items load or show the other windows by name through the
 * application. Clicking one of the five window items first disables it, and Form_Activate enables
 * all five again when the window becomes active. Help works through shared state: the topic goes
 * into HelpTopic before the help window is shown.
 */
#include "control/frmBJMain.h"

#include "control/ControlFiles.h"

namespace bj {

using namespace tk::colors;

const char* mainWindowLabelText() {
    return "Kestrin BlackJack - Version 9602\r\n"
           "   Enjoy!\r\n"
           "\r\n"
           "Use the mouse and left-click on Help for more information";
}

frmBJMain::frmBJMain(tk::Application& app) : tk::Form(app, kName) {
    setCaption("Blackjack Simulation Main");
    setWindowState(tk::WindowState::Maximized);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(kDarkGreen);
    move(0, 0, 6690, 4140);

    Label1.move(1320, 1080, 6855, 4095);
    Label1.setBackColor(kDarkGreen);
    tk::Font font;
    font.name = "MS Sans Serif";
    font.size = 9.75;
    Label1.setFont(font);

    // The handlers capture this, so they must not outlive the form; the items that hold them are
    // its own members.
    Strategy.onClick = [this] { Strategy_Click(); };
    Scenario.onClick = [this] { Scenario_Click(); };
    Casino.onClick = [this] { Casino_Click(); };
    Simulation.onClick = [this] { Simulation_Click(); };
    Interactive.onClick = [this] { Interactive_Click(); };
    BJMainHelp.onClick = [this] { BJMainHelp_Click(); };
}

void frmBJMain::Form_Load() { Label1.setCaption(mainWindowLabelText()); }

void frmBJMain::Form_Activate() {
    // Undoes the disabling done by the click handlers. BJMainHelp is left out because its handler
    // does not disable it.
    Strategy.setEnabled(true);
    Simulation.setEnabled(true);
    Interactive.setEnabled(true);
    Scenario.setEnabled(true);
    Casino.setEnabled(true);
    LoadControlFileRegistry(state());
}

// Each editor shows itself from its own Load; the simulation window also unloads this window.
void frmBJMain::Strategy_Click() {
    Strategy.setEnabled(false);
    app().load("frmStrategy");
}

void frmBJMain::Scenario_Click() {
    Scenario.setEnabled(false);
    app().load("frmScenario");
}

void frmBJMain::Casino_Click() {
    Casino.setEnabled(false);
    app().load("frmCasino");
}

void frmBJMain::Simulation_Click() {
    // Disabled before the load, because that load unloads this window and its items should not be
    // touched afterwards.
    Simulation.setEnabled(false);
    app().load("frmSimulation");
}

// The interactive window is loaded, then shown; its Load unloads this window.
void frmBJMain::Interactive_Click() {
    Interactive.setEnabled(false);
    app().load("frmInteractive");
    app().show("frmInteractive");
}

void frmBJMain::BJMainHelp_Click() {
    state().HelpTopic = "#BJMain#";
    app().show("frmBJHelp");
}

}  // namespace bj
