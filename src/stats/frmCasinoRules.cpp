/*
 * Lays out the Casino Rules banner and fills its four labels from the shared state when the window
 * loads, closing it again on loss of focus.
 */
#include "stats/frmCasinoRules.h"

#include <string>

#include "engine/Engine.h"
#include "state/Files.h"
#include "stats/Shared.h"

namespace bj {

using stats::num;

frmCasinoRules::frmCasinoRules(tk::Application& app)
    : tk::Form(app, kName),
      lblCas17(*this, "lblCas17"),
      lblSplits(*this, "lblSplits"),
      lblDecks(*this, "lblDecks"),
      Label1(*this, "Label1"),
      CasinoRulesHelp(*this, "CasinoRulesHelp", "Help") {
    stats::setDisplayFrame(*this, "Casino Rules", 1800, 1890, 6690, 975, tk::BorderStyle::Sizable);
    stats::placeLabel(lblCas17, 240, 240, 1575, 255);
    stats::placeLabel(lblSplits, 2040, 240, 1695, 255);
    stats::placeLabel(lblDecks, 4080, 240, 1695, 255);
    stats::placeLabel(Label1, 240, 600, 4695, 255);
    CasinoRulesHelp.onClick = [this] { CasinoRulesHelp_Click(); };
}

// The rules as they are now, the stop rule as it plays; the window is never refreshed.
void frmCasinoRules::Form_Load() {
    // Read once per load, so a rule changed while the window stands open does not show in it.
    const ProgramState& s = state();
    lblCas17.setCaption(std::string(StopRuleName(s.DealerStopRule)));
    lblDecks.setCaption("Decks = " + num(s.ShoeDeckCount, "0"));
    lblSplits.setCaption("Splits = " + num(s.SplitsAllowed, "0"));
    // Replaces the numeric caption just set, so it must follow that line; the unlimited setting
    // shows as "U" instead of its number.
    if (s.SplitsAllowed == kUnlimitedSplits) lblSplits.setCaption("Splits = U");
    Label1.setCaption("Casino File is " + printableName(s.CasinoFileName));
}

// Unloading rather than hiding makes the next opening run Form_Load() again with the current
// rules.
void frmCasinoRules::Form_Deactivate() { unload(); }

void frmCasinoRules::CasinoRulesHelp_Click() { stats::openHelp(*this, "#CasinoRules#"); }

}  // namespace bj
