// The fills of Simulation Statistics, Histogram and Scenario Data, and the Casino Rules labels,
// from counters set by hand.

#include "StatsTestSupport.h"
#include "stats/frmCasinoRules.h"
#include "stats/frmHistogram.h"
#include "stats/frmSimScenario.h"
#include "stats/frmSimStats.h"

namespace statstest {
namespace {

using bj::DisplayWindow;

class SimStatsFill : public StatsTest {
protected:
    // The window is filled as it opens, so a test sets its counters first. Later changes need a
    // refresh to show. The window must be loaded, since the result of find is used without a
    // check.
    tk::Grid& open() {
        bj::OpenDisplayWindow(app, DisplayWindow::SimulationStatistics);
        return app.find<bj::frmSimStats>()->Grid1;
    }
};

TEST_F(SimStatsFill, AfterResetShowsZerosAndNoPct) {
    tk::Grid& g = open();
    // rowText joins the cells of a row with bars, so six columns give five bars and an empty cell
    // shows as nothing between two of them. With no hands played there is no base to divide by,
    // and the Pct label stays away together with its number.
    EXPECT_EQ(rowText(g, 0), "Wins|0|Total|0||");
    EXPECT_EQ(rowText(g, 1), "DD Wins|0|DD Total|0||");
    EXPECT_EQ(rowText(g, 2), "Dealer Bust|0||||");
    EXPECT_EQ(rowText(g, 3), "Hand Wins|0||||");
    EXPECT_EQ(rowText(g, 4), "Hand Bust|0||||");
    EXPECT_EQ(rowText(g, 5), "Dealer Win|0||||");
    EXPECT_EQ(rowText(g, 6), "Push|0||||");
    EXPECT_EQ(rowText(g, 7), "Total Hands|0||||");
    EXPECT_EQ(rowText(g, 8), "Max Losses|0|Max Accum|$0|Splits|0");
    EXPECT_EQ(rowText(g, 9), "Max Wins|0|Max Total|$0||");
    // Even columns hold labels and odd ones numbers.
    for (int c = 0; c < 6; ++c) EXPECT_EQ(g.colWidth(c), c % 2 == 0 ? 1250 : bj::frmSimStats::kNumberColumnWidth) << c;
}

TEST_F(SimStatsFill, PushesOnly) {
    st().Pushes = 2;
    tk::Grid& g = open();
    // Two different bases are at work. Wins are measured against wins and losses without pushes,
    // which is 0 here, so no Pct appears. The rows below are measured against all hands, which is
    // 2, so they get one even where their count is 0.
    EXPECT_EQ(rowText(g, 0), "Wins|0|Total|0||");
    EXPECT_EQ(rowText(g, 2), "Dealer Bust|0|Pct|0.0||");
    EXPECT_EQ(rowText(g, 5), "Dealer Win|0|Pct|0.0||");
    EXPECT_EQ(rowText(g, 6), "Push|2|Pct|100.0||");
    EXPECT_EQ(rowText(g, 7), "Total Hands|2||||");
}

TEST_F(SimStatsFill, MixedOutcomesAndMoney) {
    st().DealerBusts = 1;
    st().HandWins = 2;
    st().DealerWins = 1;
    st().Pushes = 1;
    st().DoubleDownWins = 2;
    st().DoubleDownHands = 3;
    st().MaxConsecutiveLosses = 4;
    st().MaxConsecutiveWins = 12345;
    st().MaxAccumulator = 150;
    st().MaxNet = 7.5;  // a blackjack paid 3:2 on a bet of 5
    st().SplitHands = 3;
    tk::Grid& g = open();
    // Wins are dealer busts and hand wins, 1 + 2 = 3. One dealer win makes the total 4, and 3 / 4
    // gives 75.0. The push is left out here but counts in Total Hands, which is 5, so one dealer
    // bust below is 20.0.
    EXPECT_EQ(rowText(g, 0), "Wins|3|Total|4|Pct|75.0");
    // Double downs have a base of their own: 2 / 3 rounds to 66.7.
    EXPECT_EQ(rowText(g, 1), "DD Wins|2|DD Total|3|Pct|66.7");
    EXPECT_EQ(rowText(g, 2), "Dealer Bust|1|Pct|20.0||");
    EXPECT_EQ(rowText(g, 3), "Hand Wins|2|Pct|40.0||");
    EXPECT_EQ(rowText(g, 4), "Hand Bust|0|Pct|0.0||");
    EXPECT_EQ(rowText(g, 6), "Push|1|Pct|20.0||");
    EXPECT_EQ(rowText(g, 7), "Total Hands|5||||");
    EXPECT_EQ(rowText(g, 8), "Max Losses|4|Max Accum|$150|Splits|3");
    // Money is shown in whole dollars, so 7.5 appears as $8.
    EXPECT_EQ(rowText(g, 9), "Max Wins|12345|Max Total|$8||");
}

// The grid is never cleared: a percentage written once stays when its base drops back to 0.
TEST_F(SimStatsFill, PctCellsKeepOldTextWhenBaseReturnsToZero) {
    // One win out of one hand puts 100.0 in both the Wins and the Hand Wins row, and one double
    // down out of two puts 50.0 in its own.
    st().HandWins = 1;
    st().DoubleDownWins = 1;
    st().DoubleDownHands = 2;
    tk::Grid& g = open();
    EXPECT_EQ(rowText(g, 1), "DD Wins|1|DD Total|2|Pct|50.0");
    st().HandWins = 0;
    st().DoubleDownWins = 0;
    st().DoubleDownHands = 0;
    bj::RefreshDisplayWindows(app);
    // The counts are written on each fill, so a new 0 stands beside the old percentage.
    EXPECT_EQ(rowText(g, 0), "Wins|0|Total|0|Pct|100.0");
    EXPECT_EQ(rowText(g, 1), "DD Wins|0|DD Total|0|Pct|50.0");
    EXPECT_EQ(rowText(g, 3), "Hand Wins|0|Pct|100.0||");
}

class HistogramFill : public StatsTest {
protected:
    tk::Grid& open() {
        bj::OpenDisplayWindow(app, DisplayWindow::Histogram);
        return app.find<bj::frmHistogram>()->Grid1;
    }
};

TEST_F(HistogramFill, AfterReset) {
    tk::Grid& g = open();
    EXPECT_EQ(rowText(g, 0), " #|Loss|Win");
    // Row n belongs to runs of length n; row 0 is the heading.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(rowText(g, n), std::to_string(n) + "|0|0");
}

// Loss, loss, win, win, win, loss: the losing run of 2 and the winning run of 3 have ended; the
// last loss is a run still going.
TEST_F(HistogramFill, AfterLossLossWinWinWinLoss) {
    // The index is the length of the run itself, so a run of 2 is counted at 2 and shown in row 2.
    st().LossStreakCounts[2] = 1;
    st().WinStreakCounts[3] = 1;
    // Not part of the sequence above: it checks the last row and a count of five digits.
    st().LossStreakCounts[10] = 12345;
    tk::Grid& g = open();
    // The single loss at the end is not counted as a run of 1 while it can still grow.
    EXPECT_EQ(rowText(g, 1), "1|0|0");
    EXPECT_EQ(rowText(g, 2), "2|1|0");
    EXPECT_EQ(rowText(g, 3), "3|0|1");
    EXPECT_EQ(rowText(g, 10), "10|12345|0");
}

// loadDefaultScenario takes the state as an argument because one test fills the states of
// applications it creates itself.
class ScenarioDataFill : public StatsTest {
protected:
    // The default scenario as loaded for a run.
    static void loadDefaultScenario(bj::ProgramState& s) {
        s.StrategyFileName = "BaseStrategy";
        s.ScenarioFileName = "BaseScenario";
        // A test that wants a block hidden must change its flag after this call, which turns all
        // three on.
        s.UpgradeEnabled = s.AccumulatorEnabled = s.ConsecutiveEnabled = 1;
        s.UnscaledBaseBet = 5;
        s.BuyIn = 400;
        s.Goal = 400;
        s.MaxHands = 25000;
        s.UpgradeAmount = 500;
        s.SequentialLossLimit = 8;
        s.ScaledAccumulatorLevel1 = 20;
        s.ScaledAccumulatorLevel2 = 100;
        s.ScaledAccumulatorLevel3 = 200;
        s.ScaledAccumulatorLevel4 = 300;
        s.ScaledAccumulatorLevel5 = 400;
        // The scaled bet starts out equal to the unscaled one. The window shows them in different
        // rows, which can be told apart only once a test changes one of them.
        s.ScaledBaseBet = 5;
        s.ScaledAccumulatorBet1 = 5;
        s.ScaledAccumulatorBet2 = 5;
        s.ScaledAccumulatorBet3 = 10;
        s.ScaledAccumulatorBet4 = 20;
        s.ScaledAccumulatorBet5 = 30;
        const double loss[] = {2, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        const double win[] = {1, 1, 2, 2, 3, 3, 5, 8, 10, 15};
        for (int k = 1; k <= 10; ++k) {
            // The state's tables are used from index 1 to 10, the local ones from 0.
            s.LossIncrements[k] = loss[k - 1];
            s.WinIncrements[k] = win[k - 1];
        }
    }
    tk::Grid& open() {
        bj::OpenDisplayWindow(app, DisplayWindow::ScenarioData);
        return app.find<bj::frmSimScenario>()->Grid1;
    }
    // Eleven columns, so ten bars in each row. The block's content is the same in all these tests
    // and only its first row moves, so they share this text. Multipliers carry one decimal.
    static constexpr const char* kConsecutive[4] = {
        "Consecutive Strategy||||||||||",
        "   Consecutive Hands|1|2|3|4|5|6|7|8|9|10",
        "   Loss Multiplier|2.0|1.0|1.0|1.0|1.0|1.0|1.0|1.0|1.0|1.0",
        "   Win Multiplier|1.0|1.0|2.0|2.0|3.0|3.0|5.0|8.0|10.0|15.0",
    };
};

TEST_F(ScenarioDataFill, DefaultScenarioAllBlocks) {
    loadDefaultScenario(st());
    tk::Grid& g = open();
    const bj::frmSimScenario& f = *app.find<bj::frmSimScenario>();
    EXPECT_EQ(f.Label1.caption(), "Strategy File is BaseStrategy");
    EXPECT_EQ(f.Label2.caption(), "Scenario File is BaseScenario");
    // With all blocks on, the grid is full: two base rows, one for the upgrade, four for the
    // accumulator and four for the consecutive block make 11.
    EXPECT_EQ(rowText(g, 0), "|Base Bet|Buy In|Goal|Hands||||||");
    EXPECT_EQ(rowText(g, 1), "Base Strategy|5|400|400|25000||||||");
    EXPECT_EQ(rowText(g, 2), "Upgrade Strategy|500|||||||||");
    EXPECT_EQ(rowText(g, 3), "Accumulator Strategy||||||||||");
    EXPECT_EQ(rowText(g, 4), "   Sequential Losses|8|||||||||");
    // Column 1 stays empty because the Bets row puts the base bet there. Each bet thus stands
    // under the level it belongs to, for example 10 under 200.
    EXPECT_EQ(rowText(g, 5), "   Levels||20|100|200|300|400||||");
    EXPECT_EQ(rowText(g, 6), "   Bets|5|5|5|10|20|30||||");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rowText(g, 7 + i), kConsecutive[i]);
    EXPECT_EQ(g.colWidth(0), 1875);
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(g.colWidth(c), 875);
}

// Only a flag of exactly 1 shows its block; the blocks after it move up.
TEST_F(ScenarioDataFill, BlocksMoveUpWhenAFlagIsNotOne) {
    struct Case {
        int upgrade, accumulator, consecutive;
        int consecutiveRow;  // first row of the consecutive block
        const char* row2;
    };
    // The first row of the consecutive block is 2 plus the rows of the blocks shown before it: 2 +
    // 1 = 3 with the upgrade, 2 + 4 = 6 with the accumulator. A flag of 2 counts as off.
    const Case cases[] = {
        {0, 0, 1, 2, "Consecutive Strategy||||||||||"},
        {2, 0, 1, 2, "Consecutive Strategy||||||||||"},
        {1, 2, 1, 3, "Upgrade Strategy|500|||||||||"},
        {0, 1, 1, 6, "Accumulator Strategy||||||||||"},
    };
    for (const Case& c : cases) {
        // Each case needs a new application: a reused grid would still hold the rows of the case
        // before, and the check for blank rows would fail.
        tk::Application fresh;
        bj::registerStatsForms(fresh);
        fresh.form<frmPlay>().show();
        loadDefaultScenario(fresh.state());
        fresh.state().UpgradeEnabled = c.upgrade;
        fresh.state().AccumulatorEnabled = c.accumulator;
        fresh.state().ConsecutiveEnabled = c.consecutive;
        bj::OpenDisplayWindow(fresh, DisplayWindow::ScenarioData);
        const tk::Grid& g = fresh.find<bj::frmSimScenario>()->Grid1;
        SCOPED_TRACE(testing::Message() << c.upgrade << c.accumulator << c.consecutive);
        EXPECT_EQ(rowText(g, 2), c.row2);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(rowText(g, c.consecutiveRow + i), kConsecutive[i]);
        for (int r = c.consecutiveRow + 4; r <= 10; ++r) EXPECT_EQ(rowText(g, r), "||||||||||");
    }
}

TEST_F(ScenarioDataFill, NoProgressionFillsOnlyTwoRows) {
    loadDefaultScenario(st());
    st().UpgradeEnabled = st().AccumulatorEnabled = st().ConsecutiveEnabled = 0;
    tk::Grid& g = open();
    EXPECT_EQ(rowText(g, 1), "Base Strategy|5|400|400|25000||||||");
    // The grid is new, so rows that no block wrote are blank.
    for (int r = 2; r <= 10; ++r) EXPECT_EQ(rowText(g, r), "||||||||||");
}

// A rebuild writes over the cells in place and never clears; the labels keep the names of the
// window's creation.
TEST_F(ScenarioDataFill, RebuildOverwritesInPlaceAndKeepsLabels) {
    loadDefaultScenario(st());
    tk::Grid& g = open();
    // Takes one row away, so both later blocks move up by one.
    st().UpgradeEnabled = 0;
    st().ScaledAccumulatorLevel1 = 40;  // after an upgrade step to multiplier 2
    st().ScaledBaseBet = 10;
    st().ScenarioFileName = "Other";
    bj::RefreshDisplayWindows(app);
    // This row shows the unscaled bet and stays at 5, while the Bets row below shows the scaled
    // bet of 10.
    EXPECT_EQ(rowText(g, 1), "Base Strategy|5|400|400|25000||||||");
    // Column 1 keeps what the rows written there before left: the upgrade amount, the sequential
    // losses.
    EXPECT_EQ(rowText(g, 2), "Accumulator Strategy|500|||||||||");
    EXPECT_EQ(rowText(g, 4), "   Levels|8|40|100|200|300|400||||");
    EXPECT_EQ(rowText(g, 5), "   Bets|10|5|5|10|20|30||||");
    // The consecutive block now fills rows 6 to 9, which leaves row 10 untouched.
    EXPECT_EQ(rowText(g, 9), kConsecutive[3]);
    EXPECT_EQ(rowText(g, 10), kConsecutive[3]);  // left from the first fill
    EXPECT_EQ(app.find<bj::frmSimScenario>()->Label2.caption(), "Scenario File is BaseScenario");
}

TEST_F(StatsTest, CasinoRulesLabels) {
    struct Case {
        int rule, splits, decks;
        const char *cas17, *splitsText, *decksText;
    };
    // Only 11 splits are shown as U. The last case shows that a higher number is not treated the
    // same way.
    const Case cases[] = {
        {0, 4, 8, "Soft 17", "Splits = 4", "Decks = 8"},
        {1, 11, 6, "Hard 17", "Splits = U", "Decks = 6"},
        {2, 1, 2, "Soft 17", "Splits = 1", "Decks = 2"},     // any rule but 1 plays as soft 17
        {-1, 12, 9, "Soft 17", "Splits = 12", "Decks = 9"},  // out of range: shown unchanged
    };
    for (const Case& c : cases) {
        st().DealerStopRule = c.rule;
        st().SplitsAllowed = c.splits;
        st().ShoeDeckCount = c.decks;
        st().NumberOfDecks = 3;  // the decks in play are what the window shows
        st().CasinoFileName = "BaseCasino";
        bj::ShowCasinoRulesWindow(app);
        // Usable only until the close at the end of the loop, which removes the form.
        bj::frmCasinoRules& f = *app.find<bj::frmCasinoRules>();
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(f.lblCas17.caption(), c.cas17);
        EXPECT_EQ(f.lblSplits.caption(), c.splitsText);
        EXPECT_EQ(f.lblDecks.caption(), c.decksText);
        EXPECT_EQ(f.Label1.caption(), "Casino File is BaseCasino");
        bj::CloseCasinoRulesWindow(app);
        // The next case therefore starts with a new window and cannot pass on captions left from
        // this one.
        EXPECT_EQ(app.find<bj::frmCasinoRules>(), nullptr);
    }
}

}  // namespace
}  // namespace statstest
