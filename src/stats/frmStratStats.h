#pragma once

#include "toolkit/toolkit.h"

namespace bj {

// Strategy Statistics: wins and hands of every double-down, soft and hard strategy cell with
// row, column, group and grand totals, as counts and then as percentages. Built once, when the
// window is created; it stays open when it loses the focus.
class frmStratStats : public tk::Form {
public:
    static constexpr const char* kName = "frmStratStats";
    explicit frmStratStats(tk::Application& app);

    tk::Grid Grid1;
    tk::TextBox Text1;
    tk::MenuItem StratStatsHelp;

    void FillStrategyStatisticsGrid();

    void Form_Load() override;
    void Form_Unload() override;

private:
    void StratStatsHelp_Click();
};

}  // namespace bj
