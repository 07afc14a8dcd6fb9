#pragma once

#include "toolkit/toolkit.h"

namespace bj {

// The main window: the hub that opens the editors, the simulation and interactive windows and the
// help window. Every activation enables its window items again and runs the registry step.
class frmBJMain : public tk::Form {
public:
    static constexpr const char* kName = "frmBJMain";
    explicit frmBJMain(tk::Application& app);

    tk::Label Label1{*this, "Label1"};

    tk::MenuItem Strategy{*this, "Strategy", "Strategy"};
    tk::MenuItem Scenario{*this, "Scenario", "Scenario"};
    tk::MenuItem Casino{*this, "Casino", "Casino"};
    tk::MenuItem Simulation{*this, "Simulation", "Simulation"};
    tk::MenuItem Interactive{*this, "Interactive", "Interactive"};
    tk::MenuItem BJMainHelp{*this, "BJMainHelp", "Help"};

    void Form_Load() override;
    void Form_Activate() override;

    void Strategy_Click();
    void Scenario_Click();
    void Casino_Click();
    void Simulation_Click();
    void Interactive_Click();
    void BJMainHelp_Click();
};

// The text that Load puts into Label1.
const char* mainWindowLabelText();

}  // namespace bj
