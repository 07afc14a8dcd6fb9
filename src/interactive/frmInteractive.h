#pragma once

#include <memory>
#include <string>

#include "simulation/TableForm.h"
#include "toolkit/toolkit.h"

namespace bj {

// The interactive table: the user deals, hits, stays, doubles down and splits under the current
// casino's rules, with the bet taken from a scroll bar. The round runs on the engine's operations
// and the shared table display; the window keeps no state beyond what its controls show.
class frmInteractive : public TableForm {
public:
    static constexpr const char* kName = "frmInteractive";
    explicit frmInteractive(tk::Application& app);
    ~frmInteractive() override;

    // Its own controls, which the table builder makes in their places in the design: the round's
    // five buttons in one column at the table's right, "Current Acum", and the bar that sets the
    // next bet.
    tk::CommandButton& comSplit = made<tk::CommandButton>("comSplit");
    tk::CommandButton& comDD = made<tk::CommandButton>("comDD");
    tk::CommandButton& comHit = made<tk::CommandButton>("comHit");
    tk::CommandButton& comStay = made<tk::CommandButton>("comStay");
    tk::CommandButton& comDeal = made<tk::CommandButton>("comDeal");
    tk::Label& lblGcumCurrent = made<tk::Label>("lblGcumCurrent");
    tk::ScrollBar& HScroll1 = made<tk::ScrollBar>("HScroll1");

    // Menus, in menu-bar order: "Interactive", "Display Data", "Select Casino", then "Help".
    tk::ControlArray<tk::MenuItem> mnuInter =
        tk::menuArray(*this, "mnuInter", {"Interactive", "Display Data", "Select Casino"});
    tk::MenuItem RestartInteractive{*this, "RestartInteractive", "Restart", &mnuInter[0]};
    tk::MenuItem SaveData{*this, "SaveData", "Save Interactive Data", &mnuInter[0]};
    tk::MenuItem RecallData{*this, "RecallData", "Recall Interactive Data", &mnuInter[0]};
    tk::ControlArray<tk::MenuItem> mnuIntDisplay = tk::menuArray(*this, "mnuIntDisplay",
        {"Simulation Statistics", "Histogram", "Strategy Statistics", "Display Casino Rules"}, &mnuInter[1]);
    tk::MenuItem InterHelp{*this, "InterHelp", "Help"};
    tk::MenuItem InteractivePrimaryHelp{*this, "InteractivePrimaryHelp", " Primary Help", &InterHelp};
    tk::MenuItem InteractiveQuickHelp{*this, "InteractiveQuickHelp", "Quick Help", &InterHelp};

    void Form_Load() override;
    void Form_Unload() override;

    void RestartInteractive_Click();
    void SaveData_Click();
    void RecallData_Click();
    void mnuInter_Click(int index);
    void mnuIntDisplay_Click(int index);
    void HScroll1_Change();
    void InteractivePrimaryHelp_Click();
    void InteractiveQuickHelp_Click();

    // The round.
    void comDeal_Click();
    void comHit_Click();
    void comDD_Click();
    void comSplit_Click();
    void comStay_Click();
    void scrHandSplit_Change() override;
    // The end of a round: judged, settled, collected, reshuffled when due, display windows
    // refreshed. Bound to no control.
    void EndRound();

private:
    // Start of play; false when the registry, the casino file or "BaseStrategy.str" could not be
    // read: lblSplit then names the file and Deal stays disabled.
    bool StartPlay();
    void Restart();
    void SelectCasino();
    void showCannotRead(const std::string& fileName);
    void draw(int action);
    // Between rounds: only Deal is on, and the money after the last round shows.
    void enableDealOnly();
    void showMoneyAfterRound();
    // comSplit is on only when the current hand can be split (a pair, below the casino's limit).
    void offerSplit();
    // After Hit's or Double Down's card: comSplit offered or not, and Stay when the hand stands.
    void afterCard(bool handStands);

    struct EngineSide;
    std::unique_ptr<EngineSide> engine_;
};

}  // namespace bj
