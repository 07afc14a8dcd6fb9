#pragma once

#include "toolkit/toolkit.h"

namespace bj {

// Casino Rules: the rules in use, filled when the window is created; it closes when it loses the
// focus.
class frmCasinoRules : public tk::Form {
public:
    static constexpr const char* kName = "frmCasinoRules";
    explicit frmCasinoRules(tk::Application& app);

    tk::Label lblCas17;
    tk::Label lblSplits;
    tk::Label lblDecks;
    tk::Label Label1;
    tk::MenuItem CasinoRulesHelp;

    void Form_Load() override;
    void Form_Deactivate() override;

private:
    void CasinoRulesHelp_Click();
};

}  // namespace bj
