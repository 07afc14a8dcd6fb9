/*
 * Turns the outcome counters of the shared ProgramState into counts and percentages, recomputed in
 * full at every change of Text1. Two different bases are used: the win rate leaves pushes out,
 * while the shares of the five outcomes include them. Rows 0 and 1 come from one helper, rows 2 to
 * 6 from a table of outcomes, and the remaining rows are written one by one. Nothing is filled at
 * load, so the first trigger write has to come before the window has figures to show.
 */
#include "stats/frmSimStats.h"

#include "stats/Shared.h"

namespace bj {

using stats::num;
using stats::putCell;

frmSimStats::frmSimStats(tk::Application& app)
    : tk::Form(app, kName),
      Grid1(*this, "Grid1", 10, 6, 0, 0),
      Text1(*this, "Text1"),
      SimStatsHelp(*this, "SimStatsHelp", "Help") {
    stats::setDisplayFrame(*this, "Simulation Statistics", 2505, 1905, 5745, 2535, tk::BorderStyle::Sizable);
    Grid1.move(0, 120, 5895, 2655);
    Grid1.setScrollBars(tk::GridScrollBars::Both);
    // The number columns' default, narrow enough that all six columns show at the design size.
    for (int c : {1, 3, 5}) Grid1.setColWidth(c, kNumberColumnWidth);
    stats::setTrigger(Text1);
    Text1.onChange = [this] { Text1_Change(); };
    SimStatsHelp.onClick = [this] { SimStatsHelp_Click(); };
}

void frmSimStats::Text1_Change() { FillSimulationStatisticsGrid(); }

void frmSimStats::Form_Deactivate() {
    // The flag is cleared here and again in Form_Unload, which also covers a close that does not
    // come from losing the focus.
    state().SimulationStatisticsOpen = 0;
    unload();
}

void frmSimStats::Form_Unload() { state().SimulationStatisticsOpen = 0; }

void frmSimStats::SimStatsHelp_Click() { stats::openHelp(*this, "#SimStats#"); }

void frmSimStats::FillSimulationStatisticsGrid() {
    const ProgramState& s = state();
    tk::Grid& g = Grid1;
    // Three label columns of 1250 and three number columns of 640 make 5670 twips, within the
    // form's 5745.
    for (int c : {0, 2, 4}) g.setColWidth(c, 1250);

    // A hand is won either by its own total or by the dealer's bust. For example, 40 hand wins, 10
    // dealer busts, 35 dealer wins, 15 hand busts and 8 pushes give 50 won, 100 decided and 108 in
    // all, so the Wins row shows 50.0.
    const double wonHands = static_cast<double>(s.HandWins + s.DealerBusts);
    const double decidedHands = static_cast<double>(s.DealerWins + s.HandBusts + s.HandWins + s.DealerBusts);
    const double allHands = static_cast<double>(s.DealerWins + s.Pushes + s.HandWins + s.DealerBusts + s.HandBusts);

    // A row of won hands, their base and the percentage. The "Pct" cells are written only when
    // their base is not 0; otherwise they keep whatever the grid holds, so an old percentage
    // stays until the base comes back.
    auto ratioRow = [&g](int row, const char* wonLabel, double won, const char* totalLabel, double total) {
        putCell(g, row, 0, wonLabel);
        putCell(g, row, 1, num(won, "####0"));
        putCell(g, row, 2, totalLabel);
        putCell(g, row, 3, num(total, "####0"));
        if (total != 0) {
            putCell(g, row, 4, "Pct");
            putCell(g, row, 5, num(won / total * 100, "##0.0"));
        }
    };
    ratioRow(0, "Wins", wonHands, "Total", decidedHands);
    ratioRow(1, "DD Wins", static_cast<double>(s.DoubleDownWins), "DD Total", static_cast<double>(s.DoubleDownHands));

    struct Outcome {
        const char* label;
        std::int64_t count;
    };
    // The five entries fill rows 2 to 6 in this order. A sixth would land on row 7, which Total
    // Hands then overwrites.
    const Outcome outcomes[] = {{"Dealer Bust", s.DealerBusts},
                                {"Hand Wins", s.HandWins},
                                {"Hand Bust", s.HandBusts},
                                {"Dealer Win", s.DealerWins},
                                {"Push", s.Pushes}};
    int row = 2;
    for (const Outcome& o : outcomes) {
        putCell(g, row, 0, o.label);
        putCell(g, row, 1, num(static_cast<double>(o.count), "####0"));
        // The base includes pushes here: 8 pushes in 108 hands show as 7.4. With no hands at all
        // the division is skipped.
        if (allHands != 0) {
            putCell(g, row, 2, "Pct");
            putCell(g, row, 3, num(static_cast<double>(o.count) / allHands * 100, "##0.0"));
        }
        ++row;
    }

    putCell(g, 7, 0, "Total Hands");
    putCell(g, 7, 1, num(allHands, "#####0"));

    putCell(g, 8, 0, "Max Losses");
    putCell(g, 8, 1, num(static_cast<double>(s.MaxConsecutiveLosses), "#####0"));
    putCell(g, 8, 2, "Max Accum");
    putCell(g, 8, 3, num(s.MaxAccumulator, "$#####0"));
    putCell(g, 8, 4, "Splits");
    putCell(g, 8, 5, num(s.SplitHands, "#####0"));

    putCell(g, 9, 0, "Max Wins");
    putCell(g, 9, 1, num(static_cast<double>(s.MaxConsecutiveWins), "#####0"));
    putCell(g, 9, 2, "Max Total");
    putCell(g, 9, 3, num(s.MaxNet, "$#####0"));
}

}  // namespace bj
