#include "stats/frmStratStats.h"

#include <string>

#include "state/StrategyLayout.h"
#include "stats/Shared.h"

namespace bj {

using stats::num;

namespace {

// The titles of the statistics groups as the window shows them.
constexpr const char* kGroupTitles[kStatisticsGroups] = {"DD Hard", "DD Soft", "Soft", "Hard"};

// The label is made from the row's place in its section, never from the strategy file's keys:
// the key the layout gives that row, a card or a total; a soft total is shown as the card beside
// the ace.
std::string rowLabel(int g, int r) {
    const int key = statisticsGroupRows(g).keyOfRow(r);
    switch (g) {
        case 0: return "DDH " + num(key, "##");
        case 1: return key == 1 ? std::string("DDS A") : "DDS " + num(key, "##");
        case 2: return key == 12 ? std::string("S A") : "S " + num(key - 11, "##");
        default: return "H " + num(key, "##");
    }
}

double percent(std::int64_t wins, std::int64_t hands) {
    return hands == 0 ? 0.0 : static_cast<double>(wins) / static_cast<double>(hands) * 100;
}

std::string count(std::int64_t wins, std::int64_t hands) {
    return num(static_cast<double>(wins), "##0/") + num(static_cast<double>(hands), "##0");
}

std::string totalCount(std::int64_t wins, std::int64_t hands) {
    return num(static_cast<double>(wins), "###0/") + num(static_cast<double>(hands), "###0");
}

}  // namespace

frmStratStats::frmStratStats(tk::Application& app)
    : tk::Form(app, kName),
      Grid1(*this, "Grid1", 150, 13, 1, 1),
      Text1(*this, "Text1"),
      StratStatsHelp(*this, "StratStatsHelp", "Help") {
    stats::setDisplayFrame(*this, "Strategy Statistics", 2070, 1830, 7305, 4890, tk::BorderStyle::FixedSingle);
    setWindowState(tk::WindowState::Maximized);
    Grid1.move(120, 0, 9375, 6015);
    Grid1.setScrollBars(tk::GridScrollBars::Both);
    stats::setTrigger(Text1);
    // The refresh trigger reaches this window too, but its figures stay those of its creation.
    Text1.onChange = [] {};
    StratStatsHelp.onClick = [this] { StratStatsHelp_Click(); };
}

void frmStratStats::Form_Load() { FillStrategyStatisticsGrid(); }

void frmStratStats::Form_Unload() { state().StrategyStatisticsOpen = 0; }

void frmStratStats::StratStatsHelp_Click() { stats::openHelp(*this, "#StratStats#"); }

void frmStratStats::FillStrategyStatisticsGrid() {
    ProgramState& s = state();
    tk::Grid& g = Grid1;

    // Every cell goes through the current cell; the walk advances the current row.
    auto advance = [&g] { g.setRow(g.row() + 1); };
    auto put = [&g](int col, std::string text) {
        g.setCol(col);
        g.setText(std::move(text));
    };

    g.setRow(0);
    g.setCol(0);
    g.setColWidth(0, 1250);
    for (int c = 1; c <= 11; ++c) g.setColWidth(c, 750);

    put(1, "A");
    for (int k = 2; k <= 10; ++k) put(k, std::to_string(k));
    put(11, "Total");
    put(12, "Pct");

    g.setRow(1);
    put(0, "Counts");
    s.StatisticsRowPrefix = "C ";

    for (int gi = 0; gi < kStatisticsGroups; ++gi) {
        s.GroupWins[gi] = 0;
        s.GroupHands[gi] = 0;
        for (int k = 0; k <= 10; ++k) {
            s.GroupColumnHands[k][gi] = 0;
            s.GroupColumnWins[k][gi] = 0;
        }
    }
    for (int r = 1; r <= kStrategyRows; ++r) {
        s.StrategyRowWins[r] = 0;
        s.StrategyRowHands[r] = 0;
    }
    for (int r = 1; r <= kStrategyRows; ++r) {
        for (int k = 1; k <= 10; ++k) {
            s.StrategyCellWinsSnapshot[k][r] = s.StrategyCellWins[k][r];
            s.StrategyCellHandsSnapshot[k][r] = s.StrategyCellHands[k][r];
        }
    }

    // The title or label with the half's prefix, and the row's totals in columns 11 and 12.
    auto rowHead = [&](int gi, int r) {
        advance();
        g.setCol(0);
        if (r == statisticsGroupRows(gi).first) {
            put(0, s.StatisticsRowPrefix + kGroupTitles[gi]);
            advance();
        }
        put(0, s.StatisticsRowPrefix + rowLabel(gi, r));
    };
    auto rowTotals = [&](int r) {
        put(11, count(s.StrategyRowWins[r], s.StrategyRowHands[r]));
        if (s.StrategyRowHands[r] != 0) put(12, num(percent(s.StrategyRowWins[r], s.StrategyRowHands[r]), "###.#"));
    };
    // The two rows closing a group; the sums are made only in the counts half.
    auto groupBlock = [&](int gi, bool sum) {
        const StrategySectionRows rows = statisticsGroupRows(gi);
        advance();
        const int countRow = g.row();
        put(0, "Column Count");
        advance();
        const int percentRow = g.row();
        put(0, "Column Percent");
        for (int k = 1; k <= 10; ++k) {
            if (sum) {
                for (int r = rows.first; r <= rows.last(); ++r) {
                    addCount(s.GroupColumnWins[k][gi], s.StrategyCellWins[k][r]);
                    addCount(s.GroupColumnHands[k][gi], s.StrategyCellHands[k][r]);
                }
            }
            g.setRow(countRow);
            put(k, totalCount(s.GroupColumnWins[k][gi], s.GroupColumnHands[k][gi]));
            g.setRow(percentRow);
            if (s.GroupColumnHands[k][gi] != 0)
                put(k, num(percent(s.GroupColumnWins[k][gi], s.GroupColumnHands[k][gi]), "##0.0"));
        }
        if (sum) {
            for (int k = 1; k <= 10; ++k) {
                addCount(s.GroupWins[gi], s.GroupColumnWins[k][gi]);
                addCount(s.GroupHands[gi], s.GroupColumnHands[k][gi]);
            }
        }
        g.setRow(countRow);
        put(11, totalCount(s.GroupWins[gi], s.GroupHands[gi]));
        if (sum) s.GroupPercents[gi] = percent(s.GroupWins[gi], s.GroupHands[gi]);
        g.setRow(percentRow);
        put(12, num(s.GroupPercents[gi], "##0.0"));
    };

    for (int gi = 0; gi < kStatisticsGroups; ++gi) {
        const StrategySectionRows rows = statisticsGroupRows(gi);
        for (int r = rows.first; r <= rows.last(); ++r) {
            rowHead(gi, r);
            for (int k = 1; k <= 10; ++k) {
                const std::int64_t w = s.StrategyCellWins[k][r];
                const std::int64_t h = s.StrategyCellHands[k][r];
                addCount(s.StrategyRowWins[r], w);
                addCount(s.StrategyRowHands[r], h);
                s.StrategyCellPercents[k][r] = percent(w, h);
                put(k, count(w, h));
            }
            rowTotals(r);
            if (r == rows.last()) groupBlock(gi, true);
        }
    }

    std::int64_t grandWins = 0, grandHands = 0;
    for (int gi = 0; gi < kStatisticsGroups; ++gi) {
        grandWins += s.GroupWins[gi];
        grandHands += s.GroupHands[gi];
    }
    const double grandPercent = percent(grandWins, grandHands);
    auto grandTotal = [&] {
        advance();
        put(0, "Grand Total");
        put(11, totalCount(grandWins, grandHands));
        put(12, num(grandPercent, "##0.0"));
    };
    grandTotal();

    advance();
    advance();
    put(0, "Percentages");
    s.StatisticsRowPrefix = "P ";

    for (int gi = 0; gi < kStatisticsGroups; ++gi) {
        const StrategySectionRows rows = statisticsGroupRows(gi);
        for (int r = rows.first; r <= rows.last(); ++r) {
            rowHead(gi, r);
            for (int k = 1; k <= 10; ++k) put(k, num(s.StrategyCellPercents[k][r], "##0.0"));
            rowTotals(r);
            if (r == rows.last()) groupBlock(gi, false);
        }
    }
    grandTotal();
}

}  // namespace bj
