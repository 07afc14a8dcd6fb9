/*
 * Shows the betting scenario of the shared ProgramState as a grid whose length depends on which
 * progressions are enabled. The two file names are read once at load, while the grid is rebuilt
 * from the current state at every change of Text1. Both ways of closing, by losing the focus or by
 * unloading, reset the open flag.
 */
#include "stats/frmSimScenario.h"

#include "state/Files.h"
#include "stats/Shared.h"

namespace bj {

using stats::num;
using stats::putCell;

frmSimScenario::frmSimScenario(tk::Application& app)
    : tk::Form(app, kName),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      Grid1(*this, "Grid1", 11, 11, 0, 1),
      Text1(*this, "Text1"),
      ScenDataHelp(*this, "ScenDataHelp", "Help") {
    stats::setDisplayFrame(*this, "Scenario Data", 1230, 1725, 8130, 3885, tk::BorderStyle::Sizable);
    stats::placeLabel(Label1, 240, 120, 4575, 255);
    stats::placeLabel(Label2, 240, 480, 4575, 255);
    Grid1.move(240, 840, 7815, 3015);
    Grid1.setScrollBars(tk::GridScrollBars::Both);
    stats::setTrigger(Text1);
    Text1.onChange = [this] { Text1_Change(); };
    ScenDataHelp.onClick = [this] { ScenDataHelp_Click(); };
}

// The names current when the window is created; the rebuilds leave them alone.
void frmSimScenario::Form_Load() {
    Label1.setCaption("Strategy File is " + printableName(state().StrategyFileName));
    Label2.setCaption("Scenario File is " + printableName(state().ScenarioFileName));
}

void frmSimScenario::Text1_Change() { FillScenarioDataGrid(); }

void frmSimScenario::Form_Deactivate() {
    state().ScenarioDataOpen = 0;
    unload();
}

void frmSimScenario::Form_Unload() { state().ScenarioDataOpen = 0; }

void frmSimScenario::ScenDataHelp_Click() { stats::openHelp(*this, "#ScenData#"); }

void frmSimScenario::FillScenarioDataGrid() {
    const ProgramState& s = state();
    tk::Grid& g = Grid1;
    // One column of 1875 and ten of 875 make 10625 twips, wider than the grid's 7815, so the
    // right-hand columns are reached by scrolling.
    g.setColWidth(0, 1875);
    for (int c = 1; c <= 10; ++c) g.setColWidth(c, 875);

    putCell(g, 0, 1, "Base Bet");
    putCell(g, 0, 2, "Buy In");
    putCell(g, 0, 3, "Goal");
    putCell(g, 0, 4, "Hands");

    putCell(g, 1, 0, "Base Strategy");
    // This row shows the unscaled base bet; the accumulator's Bets row below shows the scaled one.
    putCell(g, 1, 1, num(s.UnscaledBaseBet, "####0"));
    putCell(g, 1, 2, num(s.BuyIn, "####0"));
    putCell(g, 1, 3, num(s.Goal, "######0"));
    putCell(g, 1, 4, num(s.MaxHands, "######0"));

    // Each enabled progression (flag exactly 1) follows the last row written; the grid is not
    // cleared, so a block left out lets the later ones move up over it.
    int row = 1;
    // With all three progressions enabled, Upgrade takes row 2, Accumulator rows 3 to 6 and
    // Consecutive rows 7 to 10, the last of the grid's 11 rows. One more line in a block needs a
    // larger grid. With Consecutive alone, its block takes rows 2 to 5.
    if (s.UpgradeEnabled == 1) {
        ++row;
        putCell(g, row, 0, "Upgrade Strategy");
        putCell(g, row, 1, num(s.UpgradeAmount, "######0"));
    }
    if (s.AccumulatorEnabled == 1) {
        // The separate fields are gathered into arrays so that one loop can write them; index 0
        // holds level 1.
        const double levels[] = {s.ScaledAccumulatorLevel1, s.ScaledAccumulatorLevel2, s.ScaledAccumulatorLevel3,
                                 s.ScaledAccumulatorLevel4, s.ScaledAccumulatorLevel5};
        const double bets[] = {s.ScaledAccumulatorBet1, s.ScaledAccumulatorBet2, s.ScaledAccumulatorBet3,
                               s.ScaledAccumulatorBet4, s.ScaledAccumulatorBet5};
        ++row;
        putCell(g, row, 0, "Accumulator Strategy");
        ++row;
        putCell(g, row, 0, "   Sequential Losses");
        putCell(g, row, 1, num(s.SequentialLossLimit, "######0"));
        ++row;
        putCell(g, row, 0, "   Levels");
        // A level and its bet share a column: the first pair is in column 2, the fifth in column
        // 6. Column 1 is left to the base bet, which has no level above it.
        for (int k = 0; k < 5; ++k) putCell(g, row, k + 2, num(levels[k], "####0"));
        ++row;
        putCell(g, row, 0, "   Bets");
        putCell(g, row, 1, num(s.ScaledBaseBet, "###0"));
        for (int k = 0; k < 5; ++k) putCell(g, row, k + 2, num(bets[k], "###0"));
    }
    if (s.ConsecutiveEnabled == 1) {
        ++row;
        putCell(g, row, 0, "Consecutive Strategy");
        ++row;
        putCell(g, row, 0, "   Consecutive Hands");
        // Column k stands for k hands in a row, and both multiplier rows below use the same k as
        // their array index, so the three rows line up.
        for (int k = 1; k <= 10; ++k) putCell(g, row, k, std::to_string(k));
        ++row;
        putCell(g, row, 0, "   Loss Multiplier");
        for (int k = 1; k <= 10; ++k) putCell(g, row, k, num(s.LossIncrements[k], "##0.0"));
        ++row;
        putCell(g, row, 0, "   Win Multiplier");
        for (int k = 1; k <= 10; ++k) putCell(g, row, k, num(s.WinIncrements[k], "##0.0"));
    }
}

}  // namespace bj
