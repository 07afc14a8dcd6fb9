#pragma once

#include <memory>

#include "simulation/TableForm.h"
#include "toolkit/toolkit.h"

namespace bj {

// The simulation window: plays rounds by the strategy and the scenario, one at a time or on its
// timer, shows them on the table and owns the run's control state (prepared or not, the three run
// buttons, the timer, the enabled state of its menus).
class frmSimulation final : public TableForm {
public:
    static constexpr const char* kName = "frmSimulation";
    explicit frmSimulation(tk::Application& app);
    ~frmSimulation() override;

    // Its own controls, which the table builder makes in their places in the design.
    tk::TextBox& txtStrategy = made<tk::TextBox>("txtStrategy");
    tk::Label& Label5 = made<tk::Label>("Label5");  // "Current Acum"
    tk::CommandButton& comSingle = made<tk::CommandButton>("comSingle");
    tk::CommandButton& ComEndCont = made<tk::CommandButton>("ComEndCont");
    tk::CommandButton& comSingleStop = made<tk::CommandButton>("comSingleStop");
    tk::Timer Timer1{*this, "Timer1"};
    tk::FileDialog CommonDialog1{*this, "CommonDialog1"};  // part of the design; the picks use the editors' dialogs

    // Menus, in menu-bar order.
    tk::ControlArray<tk::MenuItem> mnuBJ =
        tk::menuArray(*this, "mnuBJ", {"Select Control Files", "Run Simulation", "Display Data"});
    tk::ControlArray<tk::MenuItem> mnuBJSel = tk::menuArray(*this, "mnuBJSel",
        {"Select Strategy File", "Select Scenario File", "Select Casino File"}, &mnuBJ[0]);
    tk::ControlArray<tk::MenuItem> mnuBJRun = tk::menuArray(*this, "mnuBJRun",
        {"Single  Hand", "Continuous", "Restart Simulation"}, &mnuBJ[1]);
    tk::ControlArray<tk::MenuItem> mnuBJDisplay = tk::menuArray(*this, "mnuBJDisplay",
        {"Disable Card Display", "Enable Card Display", "Simulation Statistics", "Histogram",
         "Scenario Data", "Strategy Statistics", "Display Casino Rules"}, &mnuBJ[2]);
    tk::MenuItem SimulationHelp{*this, "SimulationHelp", "Help"};
    tk::MenuItem SimulationPrimaryHelp{*this, "SimulationPrimaryHelp", "Primary Help", &SimulationHelp};
    tk::MenuItem SimulationQuickHelp{*this, "SimulationQuickHelp", "Quick Help", &SimulationHelp};

    void Form_Load() override;
    void Form_Unload() override;

    void mnuBJSel_Click(int index);
    void mnuBJRun_Click(int index);
    void mnuBJDisplay_Click(int index);
    void comSingle_Click();
    void comSingleStop_Click();
    void ComEndCont_Click();
    void Timer1_Timer();
    void scrHandSplit_Change() override;
    void SimulationPrimaryHelp_Click();
    void SimulationQuickHelp_Click();

    // The first-run step: loads the three control files of the registry and resets the run,
    // once per prepared run. False when a file could not be read: the run stays unprepared,
    // lblSplit tells which file, and the window is back in its Ready state.
    bool EnsureRunPrepared();

private:
    void playRound();
    void endOfHand();
    void showReadyAfterFailure();
    void hideTableTexts();

    // What the engine sees of this window: its table and the run's own controls.
    struct EngineSide;
    std::unique_ptr<EngineSide> engine_;
};

}  // namespace bj
