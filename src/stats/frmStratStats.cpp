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
    // No hands gives 0 instead of a division by zero. The conversion to double keeps the fraction:
    // 3 wins in 8 hands are 37.5.
    return hands == 0 ? 0.0 : static_cast<double>(wins) / static_cast<double>(hands) * 100;
}

std::string count(std::int64_t wins, std::int64_t hands) {
    // The slash is part of the first pattern, so 3 wins in 8 hands read 3/8.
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

// There is no Form_Deactivate here, so unlike the other grid windows this one stays open when it
// loses the focus, and the flag is reset only at unload.
void frmStratStats::Form_Unload() { state().StrategyStatisticsOpen = 0; }

void frmStratStats::StratStatsHelp_Click() { stats::openHelp(*this, "#StratStats#"); }

namespace {

// The figures the grid shows, into the record's statistics fields: a snapshot of the cells, each
// row's totals and its cells' percentages, each group's column totals, its whole total and its
// percentage.
void sumStrategyStatistics(ProgramState& s) {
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
    for (int gi = 0; gi < kStatisticsGroups; ++gi) {
        const StrategySectionRows rows = statisticsGroupRows(gi);
        for (int r = rows.first; r <= rows.last(); ++r) {
            for (int k = 1; k <= 10; ++k) {
                const std::int64_t w = s.StrategyCellWins[k][r];
                const std::int64_t h = s.StrategyCellHands[k][r];
                addCount(s.StrategyRowWins[r], w);
                addCount(s.StrategyRowHands[r], h);
                s.StrategyCellPercents[k][r] = percent(w, h);
            }
        }
        for (int k = 1; k <= 10; ++k) {
            for (int r = rows.first; r <= rows.last(); ++r) {
                addCount(s.GroupColumnWins[k][gi], s.StrategyCellWins[k][r]);
                addCount(s.GroupColumnHands[k][gi], s.StrategyCellHands[k][r]);
            }
        }
        for (int k = 1; k <= 10; ++k) {
            addCount(s.GroupWins[gi], s.GroupColumnWins[k][gi]);
            addCount(s.GroupHands[gi], s.GroupColumnHands[k][gi]);
        }
        s.GroupPercents[gi] = percent(s.GroupWins[gi], s.GroupHands[gi]);
    }
}

// Draws the figures onto the grid. Every cell goes through the current cell, and the walk
// advances the current row.
class StatisticsGridWriter {
public:
    StatisticsGridWriter(ProgramState& s, tk::Grid& g) : s_(s), g_(g) {
        for (int gi = 0; gi < kStatisticsGroups; ++gi) {
            grandWins_ += s.GroupWins[gi];
            grandHands_ += s.GroupHands[gi];
        }
    }

    // The column widths and the heading row.
    void headings() {
        g_.setRow(0);
        g_.setCol(0);
        g_.setColWidth(0, 1250);
        for (int c = 1; c <= 11; ++c) g_.setColWidth(c, 750);
        put(1, "A");
        for (int k = 2; k <= 10; ++k) put(k, std::to_string(k));
        put(11, "Total");
        put(12, "Pct");
    }

    // One half of the grid, from its title in the current row: every group's rows, each cell as
    // cellText(card, row) gives it, the group's closing rows, then the grand total.
    template <class CellText>
    void half(const char* title, const char* prefix, CellText cellText) {
        put(0, title);
        s_.StatisticsRowPrefix = prefix;
        for (int gi = 0; gi < kStatisticsGroups; ++gi) {
            const StrategySectionRows rows = statisticsGroupRows(gi);
            for (int r = rows.first; r <= rows.last(); ++r) {
                rowHead(gi, r);
                for (int k = 1; k <= 10; ++k) put(k, cellText(k, r));
                rowTotals(r);
            }
            groupRows(gi);
        }
        advance();
        put(0, "Grand Total");
        put(11, totalCount(grandWins_, grandHands_));
        put(12, num(percent(grandWins_, grandHands_), "##0.0"));
    }

    void advance() { g_.setRow(g_.row() + 1); }

private:
    void put(int col, std::string text) {
        g_.setCol(col);
        g_.setText(std::move(text));
    }

    // The group's title before its first row, and the row's label, with the half's prefix.
    void rowHead(int gi, int r) {
        advance();
        g_.setCol(0);
        if (r == statisticsGroupRows(gi).first) {
            put(0, s_.StatisticsRowPrefix + kGroupTitles[gi]);
            advance();
        }
        put(0, s_.StatisticsRowPrefix + rowLabel(gi, r));
    }

    // The row's totals in columns 11 and 12.
    void rowTotals(int r) {
        const std::int64_t wins = s_.StrategyRowWins[r], hands = s_.StrategyRowHands[r];
        put(11, count(wins, hands));
        if (hands != 0) put(12, num(percent(wins, hands), "###.#"));
    }

    // The two rows closing a group: its column totals and percentages, its total and percentage.
    void groupRows(int gi) {
        advance();
        const int countRow = g_.row();
        put(0, "Column Count");
        advance();
        const int percentRow = g_.row();
        put(0, "Column Percent");
        for (int k = 1; k <= 10; ++k) {
            const std::int64_t wins = s_.GroupColumnWins[k][gi], hands = s_.GroupColumnHands[k][gi];
            g_.setRow(countRow);
            put(k, totalCount(wins, hands));
            g_.setRow(percentRow);
            if (hands != 0) put(k, num(percent(wins, hands), "##0.0"));
        }
        g_.setRow(countRow);
        put(11, totalCount(s_.GroupWins[gi], s_.GroupHands[gi]));
        g_.setRow(percentRow);
        put(12, num(s_.GroupPercents[gi], "##0.0"));
    }

    ProgramState& s_;
    tk::Grid& g_;
    std::int64_t grandWins_ = 0, grandHands_ = 0;
};

}  // namespace

void frmStratStats::FillStrategyStatisticsGrid() {
    ProgramState& s = state();
    sumStrategyStatistics(s);
    StatisticsGridWriter grid(s, Grid1);
    grid.headings();
    Grid1.setRow(1);
    grid.half("Counts", "C ", [&s](int k, int r) { return count(s.StrategyCellWins[k][r], s.StrategyCellHands[k][r]); });
    grid.advance();
    grid.advance();
    grid.half("Percentages", "P ", [&s](int k, int r) { return num(s.StrategyCellPercents[k][r], "##0.0"); });
}

}  // namespace bj
