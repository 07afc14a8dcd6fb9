/*
 * Shows the win and loss streak counts of the shared ProgramState in a small grid. Loading does
 * not fill it: the grid stays empty until a write to Text1 runs the fill. Losing the focus closes
 * the window, and its open flag drops to 0 with it, which ends the round refreshes.
 */
#include "stats/frmHistogram.h"

#include "stats/Shared.h"

namespace bj {

using stats::num;
using stats::putCell;

frmHistogram::frmHistogram(tk::Application& app)
    : tk::Form(app, kName),
      Grid1(*this, "Grid1", 11, 3, 1, 1),
      Text1(*this, "Text1"),
      HistogramHelp(*this, "HistogramHelp", "Help") {
    stats::setDisplayFrame(*this, "Histogram", 2820, 2010, 1995, 2835, tk::BorderStyle::FixedSingle);
    Grid1.move(120, 120, 1695, 2655);
    // Three columns of 540 take 1620 of the grid's 1695 twips.
    Grid1.setScrollBars(tk::GridScrollBars::None);
    // The grid has no scroll bars: its three columns share its width.
    for (int c = 0; c < 3; ++c) Grid1.setColWidth(c, kColumnWidth);
    stats::setTrigger(Text1);
    // Attached after setTrigger, whose own write to Text1 would otherwise start a fill during
    // construction.
    Text1.onChange = [this] { Text1_Change(); };
    HistogramHelp.onClick = [this] { HistogramHelp_Click(); };
}

void frmHistogram::Text1_Change() { FillHistogramGrid(); }

void frmHistogram::Form_Deactivate() {
    state().HistogramOpen = 0;
    unload();
}

void frmHistogram::Form_Unload() { state().HistogramOpen = 0; }

void frmHistogram::HistogramHelp_Click() { stats::openHelp(*this, "#Histogram#"); }

void frmHistogram::FillHistogramGrid() {
    const ProgramState& s = state();
    tk::Grid& g = Grid1;
    putCell(g, 0, 0, " #");
    putCell(g, 0, 1, "Loss");
    putCell(g, 0, 2, "Win");
    // The row number is also the streak length and the array index; element 0 is not shown.
    for (int n = 1; n <= 10; ++n) {
        putCell(g, n, 0, std::to_string(n));
        putCell(g, n, 1, num(static_cast<double>(s.LossStreakCounts[n]), "###0"));
        putCell(g, n, 2, num(static_cast<double>(s.WinStreakCounts[n]), "###0"));
    }
}

}  // namespace bj
