#pragma once

#include "toolkit/toolkit.h"

namespace bj {

// Scenario editor: a click on a value box selects it for the one scroll bar HScroll1, whose
// position times the box's step is written back into the box; consistency rules then raise the
// buy-in, the accumulator bets and the levels. Opens and saves scenario files.
class frmScenario : public tk::Form {
public:
    static constexpr const char* kName = "frmScenario";
    explicit frmScenario(tk::Application& app);

    // In the design's order, arrays too, which is the order Tab follows.
    tk::Label Label1{*this, "Label1"};
    tk::Shape Shape1{*this, "Shape1"};
    tk::Label Label2{*this, "Label2"};
    tk::Label lblBaseBet{*this, "lblBaseBet"};
    tk::TextBox scnBaseBet{*this, "scnBaseBet"};
    tk::Label lblLoss{*this, "lblLoss"};
    tk::TextBox scnLoss{*this, "scnLoss"};  // Buy In Amount
    tk::Label lblGoal{*this, "lblGoal"};
    tk::TextBox scnGoal{*this, "scnGoal"};
    tk::Label lblMaxHands{*this, "lblMaxHands"};
    tk::TextBox scnMaxHands{*this, "scnMaxHands"};
    tk::Shape shpUpgrade{*this, "shpUpgrade"};
    tk::Label lblTitleUpgrade{*this, "lblTitleUpgrade"};
    tk::Label lblUpgrade{*this, "lblUpgrade"};
    tk::TextBox scnUpgrade{*this, "scnUpgrade"};
    tk::CommandButton Command1{*this, "Command1"};
    tk::ScrollBar HScroll1{*this, "HScroll1", tk::Orientation::Horizontal};
    tk::Shape shpAccumulator{*this, "shpAccumulator"};
    tk::Label lblTitleAccumulator{*this, "lblTitleAccumulator"};
    // Column headings "Level 1" .. "Level 5".
    tk::ControlArray<tk::Label> lblAccum = tk::controlArray<tk::Label>(5, *this, "lblAccum");
    tk::Label lblLevelAccumulator{*this, "lblLevelAccumulator"};
    // Accumulator levels 1..5.
    tk::ControlArray<tk::TextBox> scnBGtot = tk::controlArray<tk::TextBox>(5, *this, "scnBGtot");
    tk::Label lblBetAccumulator{*this, "lblBetAccumulator"};
    // Accumulator bets 1..5.
    tk::ControlArray<tk::TextBox> scnBGamt = tk::controlArray<tk::TextBox>(5, *this, "scnBGamt");
    tk::Label lblSeqLoss{*this, "lblSeqLoss"};
    tk::TextBox scnSeqLoss{*this, "scnSeqLoss"};
    tk::Shape shpConsecutive{*this, "shpConsecutive"};
    tk::Label lblTitleConsecutive{*this, "lblTitleConsecutive"};
    // Column headings "1" .. "10".
    tk::ControlArray<tk::Label> lblInc = tk::controlArray<tk::Label>(10, *this, "lblInc");
    tk::Label lblLossInc{*this, "lblLossInc"};
    tk::ControlArray<tk::TextBox> scnLossInc = tk::controlArray<tk::TextBox>(10, *this, "scnLossInc");
    tk::Label lblWinInc{*this, "lblWinInc"};
    tk::ControlArray<tk::TextBox> scnWinInc = tk::controlArray<tk::TextBox>(10, *this, "scnWinInc");
    tk::CheckBox chkUpgrade{*this, "chkUpgrade"};
    tk::CheckBox chkAccumulator{*this, "chkAccumulator"};
    tk::CheckBox chkConsecutive{*this, "chkConsecutive"};
    tk::FileDialog CommonDialog1{*this, "CommonDialog1"};
    tk::MenuItem scnOpenTry{*this, "scnOpenTry", "Open Scenario"};
    tk::MenuItem scnSave{*this, "scnSave", "Save Scenario"};
    tk::MenuItem ScenarioHelp{*this, "ScenarioHelp", "Help"};

    void Form_Load() override;

    // Shows the open dialog for "*.scn"; afterwards ScenarioFileSelected is 1 and
    // SelectedScenarioFile holds the picked base name, or ScenarioFileSelected is 0 and Label1
    // says why. Reads nothing.
    void SelectScenarioFile();
    void ClearScenarioSelection();
    // Reads the file just picked (the dialog's path), all or nothing; false when it could not.
    bool ReadScenarioFile();
    void SaveScenarioFile();

    void scnBaseBet_Click();
    void scnLoss_Click();
    void scnGoal_Click();
    void scnSeqLoss_Click();
    void scnUpgrade_Click();
    void scnMaxHands_Click();
    void scnBGamt_Click(int index);
    void scnBGtot_Click(int index);
    void scnLossInc_Click(int index);
    void scnWinInc_Click(int index);
    void HScroll1_Change();
    void HScroll1_Scroll();
    void Command1_Click();
    void chkUpgrade_Click();
    void chkAccumulator_Click();
    void chkConsecutive_Click();
    void scnOpenTry_Click();
    void scnSave_Click();
    void ScenarioHelp_Click();

private:
    void selectBox(tk::TextBox& box, int position);
    void applyRules(bool buyIn, bool bets, bool levels);
    void showSection(int section, bool on);
};

}  // namespace bj
