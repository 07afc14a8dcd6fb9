#pragma once

#include <optional>
#include <string>

#include "state/Ranges.h"
#include "toolkit/toolkit.h"

namespace bj {

// Casino window: the casino rules as three frames of option buttons; a click changes the rule at
// once. Opens a casino file into the rules and saves the rules as a casino file.
class frmCasino : public tk::Form {
public:
    static constexpr const char* kName = "frmCasino";
    explicit frmCasino(tk::Application& app);

    tk::Label Label1{*this, "Label1"};
    tk::Frame Frame1{*this, "Frame1"};
    // In Frame1: Soft 17, Hard 17.
    tk::ControlArray<tk::OptionButton> Option1 = tk::controlArray<tk::OptionButton>(2, *this, "Option1", &Frame1);
    tk::Frame Frame2{*this, "Frame2"};
    // In Frame2: 1..10, Unlimited.
    tk::ControlArray<tk::OptionButton> optSpl =
        tk::controlArray<tk::OptionButton>(kUnlimitedSplits, *this, "optSpl", &Frame2);
    tk::Frame Frame3{*this, "Frame3"};
    // In Frame3: 2..8 decks, optDecks(0) for 2.
    tk::ControlArray<tk::OptionButton> optDecks =
        tk::controlArray<tk::OptionButton>(kMaxDecks - kMinDecks + 1, *this, "optDecks", &Frame3);
    tk::FileDialog CommonDialog1{*this, "CommonDialog1"};
    // 0 "Open Casino File", 1 "Save Casino File"; made here so they stand before Help.
    tk::ControlArray<tk::MenuItem> mnuCasino =
        tk::menuArray(*this, "mnuCasino", {"Open Casino File", "Save Casino File"});
    tk::MenuItem CasinoHelp{*this, "CasinoHelp", "Help"};

    void Form_Load() override;
    // The buttons follow the rules in memory, which the main window's activation and the play
    // windows' picks may have changed since: the window shows what its Save writes.
    void Form_Activate() override;

    // Shows the open dialog for "*.cas" and, on an accepted name, reads the file's three rules
    // into CasinoRules (all or nothing). Afterwards CasinoFileSelected is 1 and SelectedCasinoFile
    // holds the base name, or CasinoFileSelected is 0 and CasinoRules is unchanged. Label1 tells.
    // For a caller whose window shows no Label1: the chosen file's name ("x.cas", the last part of
    // its path) when the name was accepted but the file could not be read or ended early.
    std::optional<std::string> SelectCasinoFile();
    void SetCasinoOptionButtons();
    void SaveCasinoFile();

    void Option1_Click(int index);
    void optSpl_Click(int index);
    void optDecks_Click(int index);
    void mnuCasino_Click(int index);
    void CasinoHelp_Click();
};

}  // namespace bj
