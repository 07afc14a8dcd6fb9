#pragma once

#include "toolkit/toolkit.h"

namespace bj {

// Scenario Data: the current strategy and scenario names and the betting scenario in force.
class frmSimScenario : public tk::Form {
public:
    static constexpr const char* kName = "frmSimScenario";
    explicit frmSimScenario(tk::Application& app);

    tk::Label Label1;
    tk::Label Label2;
    tk::Grid Grid1;
    tk::TextBox Text1;
    tk::MenuItem ScenDataHelp;

    void FillScenarioDataGrid();

    void Form_Load() override;
    void Form_Deactivate() override;
    void Form_Unload() override;

private:
    void Text1_Change();
    void ScenDataHelp_Click();
};

}  // namespace bj
