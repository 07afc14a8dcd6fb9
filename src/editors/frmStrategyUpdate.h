#pragma once

#include "toolkit/toolkit.h"

namespace bj {

// Strategy table editor: one section of the strategy table at a time as a grid of check boxes,
// 20 rows by 10 dealer cards; "Done" writes the boxes back into the table.
class frmStrategyUpdate : public tk::Form {
public:
    static constexpr const char* kName = "frmStrategyUpdate";
    explicit frmStrategyUpdate(tk::Application& app);

    // Box for section row i (1..20) and dealer card j (1..10) is element 20 * (j - 1) + (i - 1).
    tk::ControlArray<tk::CheckBox> ChkStr = tk::controlArray<tk::CheckBox>(200, *this, "ChkStr");
    // Column headings "A", "2" .. "10".
    tk::ControlArray<tk::Label> lblDlr = tk::controlArray<tk::Label>(10, *this, "lblDlr");
    // Row captions.
    tk::ControlArray<tk::Label> lblHnd = tk::controlArray<tk::Label>(20, *this, "lblHnd");
    tk::Label Label3{*this, "Label3"};
    tk::Label Label2{*this, "Label2"};
    tk::TextBox Text1{*this, "Text1"};
    tk::CommandButton Command1{*this, "Command1"};
    tk::Frame Frame1{*this, "Frame1"};  // covers the grid while no section is shown
    // Split, DD Soft, DD Hard, Soft, Hard; made here so they stand before Help in the menu bar.
    tk::ControlArray<tk::MenuItem> mnuStrat = tk::menuArray(
        *this, "mnuStrat", {"Split", "Double Down Soft", "Double Down Hard", "Soft", "Hard"});
    tk::MenuItem StratHelp{*this, "StratHelp", "Help"};
    tk::ControlArray<tk::MenuItem> mnuStratHelp;

    void Form_Load() override;

    void DrawStrategyGrid();
    void mnuStrat_Click(int index);
    void Command1_Click();
    void mnuStratHelp_Click(int index);
};

}  // namespace bj
