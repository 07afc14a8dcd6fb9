#pragma once

#include "toolkit/toolkit.h"

namespace bj {

// Simulation Statistics: outcome counts and percentages, double downs, longest runs, money maxima
// and the hands of the last round. Refilled by every change of its hidden Text1.
class frmSimStats : public tk::Form {
public:
    static constexpr const char* kName = "frmSimStats";
    explicit frmSimStats(tk::Application& app);
    static constexpr int kNumberColumnWidth = 640;  // twips, columns 1, 3 and 5

    tk::Grid Grid1;
    tk::TextBox Text1;
    tk::MenuItem SimStatsHelp;

    void FillSimulationStatisticsGrid();

    void Form_Deactivate() override;
    void Form_Unload() override;

private:
    void Text1_Change();
    void SimStatsHelp_Click();
};

}  // namespace bj
