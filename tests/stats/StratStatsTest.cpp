// The Strategy Statistics grid from cell counters set by hand: its 150-row layout, the count and
// percentage texts, and the derived fields it leaves in the state.

#include "StatsTestSupport.h"
#include "stats/frmStratStats.h"

namespace statstest {
namespace {

using bj::DisplayWindow;

// The form writes its grid once, when it is created, so a test sets its cells with cell() first
// and calls open() afterwards. A cell changed later does not reach a grid that is already open.
class StratStats : public StatsTest {
protected:
    // The reference points into the open form and lasts only as long as that form: after the
    // window closes, open() has to be called again for a new one.
    tk::Grid& open() {
        bj::OpenDisplayWindow(app, DisplayWindow::StrategyStatistics);
        return app.find<bj::frmStratStats>()->Grid1;
    }
    // k is both the first index of the state arrays and the grid column, while r is a strategy
    // row, which differs from the grid row. Rows 11 to 30 lie 8 lower in the grid, 31 to 40 lie 5
    // lower, 41 to 50 lie 2 lower and 51 to 70 lie 1 higher: 20 becomes 12, 35 becomes 30, 45
    // becomes 43 and 55 becomes 56.
    void cell(int k, int r, std::int64_t wins, std::int64_t hands) {
        st().StrategyCellWins[k][r] = wins;
        st().StrategyCellHands[k][r] = hands;
    }
    // Grid rows of the strategy rows of one group, in the counts half.
    struct Span {
        int firstGridRow, count, blockRow;  // blockRow: the "Column Count" row
    };
    // Each blockRow is firstGridRow + count, as in 3 + 20 = 23. The percent row and the next
    // group's heading follow it, so the next group starts at blockRow + 3: 23 + 3 = 26.
    static constexpr Span kSpans[4] = {{3, 20, 23}, {26, 10, 36}, {39, 10, 49}, {52, 20, 72}};
    static constexpr int kHalf = 75;  // the percentages half lies 75 rows below the counts half
};

TEST_F(StratStats, LayoutOf150Rows) {
    tk::Grid& g = open();
    ASSERT_EQ(g.rows(), 150);
    ASSERT_EQ(g.cols(), 13);
    EXPECT_EQ(rowText(g, 0), "|A|2|3|4|5|6|7|8|9|10|Total|Pct");
    const std::pair<int, const char*> fixed[] = {
        {1, "Counts"},       {2, "C DD Hard"},     {3, "C DDH 2"},        {22, "C DDH 21"},
        {23, "Column Count"}, {24, "Column Percent"}, {25, "C DD Soft"},  {26, "C DDS A"},
        {27, "C DDS 2"},     {35, "C DDS 10"},     {36, "Column Count"},  {37, "Column Percent"},
        {38, "C Soft"},      {39, "C S A"},        {40, "C S 2"},         {48, "C S 10"},
        {49, "Column Count"}, {50, "Column Percent"}, {51, "C Hard"},     {52, "C H 2"},
        {71, "C H 21"},      {72, "Column Count"}, {73, "Column Percent"}, {74, "Grand Total"},
        {75, ""},            {76, "Percentages"},  {77, "P DD Hard"},     {78, "P DDH 2"},
        {101, "P DDS A"},    {114, "P S A"},       {146, "P H 21"},       {147, "Column Count"},
        {148, "Column Percent"}, {149, "Grand Total"},
    };
    for (auto [r, text] : fixed) EXPECT_EQ(g.cellText(r, 0), text) << "row " << r;
    // Every label row of both halves, derived from its grid row.
    const char* heads[4] = {"DDH ", "DDS ", "S ", "H "};
    const int offset[4] = {1, 25, 38, 50};  // label number = grid row - offset
    for (int gi = 0; gi < 4; ++gi) {
        for (int i = 0; i < kSpans[gi].count; ++i) {
            const int r = kSpans[gi].firstGridRow + i;
            const int n = r - offset[gi];
            // A number of 1 comes up just in the two soft groups, whose first rows give 26 - 25 =
            // 1 and 39 - 38 = 1. The hard groups begin at 3 - 1 = 2 and 52 - 50 = 2.
            const std::string label = std::string(heads[gi]) + (n == 1 ? "A" : std::to_string(n));
            EXPECT_EQ(g.cellText(r, 0), "C " + label);
            EXPECT_EQ(g.cellText(r + kHalf, 0), "P " + label);
        }
    }
    EXPECT_EQ(g.colWidth(0), 1250);
    for (int c = 1; c <= 11; ++c) EXPECT_EQ(g.colWidth(c), 750);
    // -1 is what a grid reports for a column whose width was not set.
    EXPECT_EQ(g.colWidth(12), -1);
    EXPECT_EQ(st().StatisticsRowPrefix, "P ");
}

TEST_F(StratStats, AllZeroAfterReset) {
    tk::Grid& g = open();
    for (int half = 0; half < 2; ++half) {
        const int d = half * kHalf;
        for (const Span& sp : kSpans) {
            for (int r = sp.firstGridRow; r < sp.firstGridRow + sp.count; ++r) {
                for (int k = 1; k <= 10; ++k) EXPECT_EQ(g.cellText(r + d, k), half ? "0.0" : "0/0");
                // The Total column keeps its wins/hands text in the percentages half too; only
                // columns 1 to 10 switch to percentages there.
                EXPECT_EQ(g.cellText(r + d, 11), "0/0");
                // A row without hands leaves its Pct cell empty, which differs from the "." of a
                // row that has hands but no wins.
                EXPECT_EQ(g.cellText(r + d, 12), "");
            }
            EXPECT_EQ(rowText(g, sp.blockRow + d), "Column Count|0/0|0/0|0/0|0/0|0/0|0/0|0/0|0/0|0/0|0/0|0/0|");
            // A column without hands gets no percentage here, yet the block's own percentage in
            // the last cell is written as 0.0 even for an empty group.
            EXPECT_EQ(rowText(g, sp.blockRow + 1 + d), "Column Percent||||||||||||0.0");
        }
        EXPECT_EQ(rowText(g, 74 + d), "Grand Total|||||||||||0/0|0.0");
    }
    EXPECT_EQ(rowText(g, 75), "||||||||||||");
}

// Strategy row 20 is DDH 11 (grid row 12); strategy row 55 is H 6 (grid row 56).
TEST_F(StratStats, CountsAndPercentTexts) {
    cell(5, 20, 3, 4);
    cell(10, 55, 0, 7);
    cell(2, 55, 1, 1);
    cell(3, 45, 1, 2);      // S 5, grid row 43
    cell(4, 60, 1234, 5678);  // H 11, grid row 61
    tk::Grid& g = open();
    // The row percentage drops a trailing zero but keeps the point, so 3 of 4 reads "75." here and
    // "75.0" in the column and cell percentages.
    EXPECT_EQ(rowText(g, 12), "C DDH 11|0/0|0/0|0/0|0/0|3/4|0/0|0/0|0/0|0/0|0/0|3/4|75.");
    EXPECT_EQ(rowText(g, 12 + kHalf), "P DDH 11|0.0|0.0|0.0|0.0|75.0|0.0|0.0|0.0|0.0|0.0|3/4|75.");
    EXPECT_EQ(rowText(g, 23), "Column Count|0/0|0/0|0/0|0/0|3/4|0/0|0/0|0/0|0/0|0/0|3/4|");
    EXPECT_EQ(rowText(g, 24), "Column Percent|||||75.0|||||||75.0");
    EXPECT_EQ(g.cellText(43, 3), "1/2");
    EXPECT_EQ(g.cellText(43, 12), "50.");
    EXPECT_EQ(g.cellText(43 + kHalf, 3), "50.0");
    EXPECT_EQ(g.cellText(56, 10), "0/7");
    EXPECT_EQ(g.cellText(56, 12), "12.5");  // 1 of 8
    EXPECT_EQ(g.cellText(56 + kHalf, 10), "0.0");
    EXPECT_EQ(g.cellText(56 + kHalf, 2), "100.0");
    EXPECT_EQ(g.cellText(61, 4), "1234/5678");
    EXPECT_EQ(g.cellText(72, 4), "1234/5678");
    // The H rows add up to 0 + 1 + 1234 = 1235 wins of 7 + 1 + 5678 = 5686 hands, which is 21.72
    // percent and shows as 21.7 in the row below.
    EXPECT_EQ(g.cellText(72, 11), "1235/5686");
    EXPECT_EQ(g.cellText(73, 10), "0.0");
    EXPECT_EQ(g.cellText(73, 12), "21.7");
    // The grand total adds the other groups' 3/4 and 1/2 to 1235/5686, giving 1239/5692, or 21.77
    // percent, which rounds up to 21.8.
    EXPECT_EQ(rowText(g, 74), "Grand Total|||||||||||1239/5692|21.8");
    EXPECT_EQ(rowText(g, 149), "Grand Total|||||||||||1239/5692|21.8");
}

TEST_F(StratStats, RowWithHandsButNoWinsShowsLonePoint) {
    cell(1, 70, 0, 3);  // H 21, grid row 71
    tk::Grid& g = open();
    // The row format has no digit for zero, so 0 of 3 leaves just the point. The cell, column and
    // block percentages write 0.0 for the same value.
    EXPECT_EQ(g.cellText(71, 12), ".");
    EXPECT_EQ(g.cellText(71 + kHalf, 12), ".");
    EXPECT_EQ(g.cellText(71 + kHalf, 1), "0.0");
    EXPECT_EQ(g.cellText(73, 1), "0.0");
    EXPECT_EQ(g.cellText(73, 12), "0.0");
}

TEST_F(StratStats, HandOfRow35AgainstAceReachesItsTotals) {
    // Strategy row 35 is the fifth DDS row, grid row 26 + 4 = 30, and its percentages row is 30 +
    // 75 = 105. The hand has to show up in the row, the column, the group and the grand total.
    cell(1, 35, 1, 1);
    tk::Grid& g = open();
    EXPECT_EQ(g.cellText(30, 0), "C DDS 5");
    EXPECT_EQ(g.cellText(30, 1), "1/1");
    EXPECT_EQ(g.cellText(30, 11), "1/1");
    EXPECT_EQ(g.cellText(30, 12), "100.");
    EXPECT_EQ(g.cellText(36, 1), "1/1");
    EXPECT_EQ(g.cellText(36, 11), "1/1");
    EXPECT_EQ(g.cellText(37, 1), "100.0");
    EXPECT_EQ(g.cellText(37, 12), "100.0");
    EXPECT_EQ(g.cellText(74, 11), "1/1");
    EXPECT_EQ(g.cellText(105, 1), "100.0");
    EXPECT_EQ(g.cellText(149, 11), "1/1");
    EXPECT_EQ(g.cellText(149, 12), "100.0");
    // The hand belongs to one group, so the count rows of the other three stay at zero.
    for (int other : {23, 49, 72}) EXPECT_EQ(g.cellText(other, 11), "0/0");
}

TEST_F(StratStats, DerivedFieldsAndSplitRows) {
    cell(1, 35, 1, 1);
    cell(7, 36, 1, 3);
    cell(1, 5, 3, 4);  // a split row: never shown, never summed
    // Leftover values are planted in derived fields to show that a build starts its sums from zero
    // instead of adding to what an earlier one left.
    st().GroupWins[0] = 99;
    st().StrategyRowHands[5] = 99;
    st().GroupColumnHands[0][2] = 99;
    open();
    const auto& s = st();
    EXPECT_EQ(s.StrategyRowWins[5], 0);
    EXPECT_EQ(s.StrategyRowHands[5], 0);
    EXPECT_EQ(s.GroupColumnHands[0][2], 0);
    EXPECT_EQ(s.GroupWins[0], 0);
    // Group 1 collects rows 35 and 36: 1 + 1 wins of 1 + 3 hands, hence 50 percent.
    EXPECT_EQ(s.GroupWins[1], 2);
    EXPECT_EQ(s.GroupHands[1], 4);
    EXPECT_DOUBLE_EQ(s.GroupPercents[1], 50.0);
    // A group without hands gets 0.0, not the result of dividing zero by zero.
    EXPECT_DOUBLE_EQ(s.GroupPercents[0], 0.0);
    // The column comes first and the group second, so this is column 7 of group 1.
    EXPECT_EQ(s.GroupColumnWins[7][1], 1);
    EXPECT_EQ(s.StrategyRowHands[36], 3);
    EXPECT_DOUBLE_EQ(s.StrategyCellPercents[1][35], 100.0);
    // The state holds the unrounded percentage; rounding happens just in the grid texts.
    EXPECT_DOUBLE_EQ(s.StrategyCellPercents[7][36], 1.0 / 3.0 * 100);
    // The snapshot covers the split rows too, although the sums leave them out.
    EXPECT_EQ(s.StrategyCellWinsSnapshot[1][5], 3);
    EXPECT_EQ(s.StrategyCellHandsSnapshot[7][36], 3);
    EXPECT_EQ(s.StatisticsRowPrefix, "P ");
}

// With every cell decided, every conditional cell is written: 1,780 texts in all.
TEST_F(StratStats, FullGridHas1780Texts) {
    for (int k = 1; k <= 10; ++k)
        for (int r = 11; r <= 70; ++r) cell(k, r, 1, 2);
    tk::Grid& g = open();
    int texts = 0;
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) texts += !g.cellText(r, c).empty();
    // The header row has 12 texts. Each half has 5 headings, 60 rows of 13 texts, 4 count rows and
    // 4 percent rows of 12 each, and 3 in the grand total: 5 + 780 + 48 + 48 + 3 = 884. Twice 884
    // plus 12 is 1780.
    EXPECT_EQ(texts, 1780);
}

TEST_F(StratStats, BuiltOncePerCreation) {
    cell(1, 11, 1, 1);
    tk::Grid& g = open();
    bj::frmStratStats* first = app.find<bj::frmStratStats>();
    EXPECT_EQ(first->windowState(), tk::WindowState::Maximized);
    EXPECT_EQ(g.cellText(3, 1), "1/1");
    cell(1, 11, 1, 2);
    bj::RefreshDisplayWindows(app);
    bj::OpenDisplayWindow(app, DisplayWindow::StrategyStatistics);  // chosen again while open
    EXPECT_EQ(app.find<bj::frmStratStats>(), first);
    // The state now holds 1/2 for this cell, so the old text shows that neither the refresh nor
    // the second opening rebuilt the grid.
    EXPECT_EQ(g.cellText(3, 1), "1/1");
    EXPECT_EQ(first->Text1.text(), "Y");
    first->userClose();
    EXPECT_EQ(st().StrategyStatisticsOpen, 0);
    EXPECT_EQ(app.find<bj::frmStratStats>(), nullptr);
    // Closing ended the first form, so g and first must not be used from here on. The new form
    // reads the counters afresh and shows 1/2.
    tk::Grid& again = open();
    EXPECT_EQ(again.cellText(3, 1), "1/2");
}

}  // namespace
}  // namespace statstest
