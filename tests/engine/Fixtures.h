#pragma once
// Shared set-up for the engine tests: the default strategy and scenario as a run loads them, a
// stacked shoe, and displays that record what the engine asked of them.

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace bjtest {

// The default strategy table: rows 1..70, every row's letters equal.
inline void setDefaultStrategy(bj::ProgramState& st) {
    auto set = [&](int row, int key, bool yes) {
        st.StrategyRowKeys[row] = key;
        st.StrategyRowCells[row] = yes ? "YYYYYYYYYY" : "NNNNNNNNNN";
    };
    for (int k = 1; k <= 10; ++k) set(k, k, k == 1);                       // split: aces only
    for (int t = 2; t <= 21; ++t) set(9 + t, t, t == 10 || t == 11);       // double hard 10, 11
    for (int k = 1; k <= 10; ++k) set(30 + k, k, false);                   // double soft: none
    for (int t = 12; t <= 21; ++t) set(29 + t, t, t <= 17);                // soft: hit to 17
    for (int t = 2; t <= 21; ++t) set(49 + t, t, t <= 16);                 // hard: hit to 16
    bj::IndexStrategyRows(st);
}

// The default scenario's values as the run's loader derives them (all three progressions on).
inline void setDefaultScenario(bj::ProgramState& st) {
    st.UpgradeEnabled = st.AccumulatorEnabled = st.ConsecutiveEnabled = 1;
    st.BetMultiplier = 5;
    st.BuyIn = 400;
    st.UnscaledAccumulatorBet1 = 5, st.UnscaledAccumulatorBet2 = 5, st.UnscaledAccumulatorBet3 = 10;
    st.UnscaledAccumulatorBet4 = 20, st.UnscaledAccumulatorBet5 = 30;
    st.UnscaledAccumulatorLevel1 = 20, st.UnscaledAccumulatorLevel2 = 100, st.UnscaledAccumulatorLevel3 = 200;
    st.UnscaledAccumulatorLevel4 = 300, st.UnscaledAccumulatorLevel5 = 400;
    st.Goal = 400;
    st.SequentialLossLimit = 8;
    st.UpgradeAmount = 500;
    st.MaxHands = 25000;
    const double loss[10] = {2, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const double win[10] = {1, 1, 2, 2, 3, 3, 5, 8, 10, 15};
    for (int n = 1; n <= 10; ++n) st.LossIncrements[n] = loss[n - 1], st.WinIncrements[n] = win[n - 1];
    st.UnscaledBaseBet = st.ScaledBaseBet = st.UnitBet = st.BetMultiplier;
    st.ScaledAccumulatorBet1 = st.UnscaledAccumulatorBet1, st.ScaledAccumulatorBet2 = st.UnscaledAccumulatorBet2;
    st.ScaledAccumulatorBet3 = st.UnscaledAccumulatorBet3, st.ScaledAccumulatorBet4 = st.UnscaledAccumulatorBet4;
    st.ScaledAccumulatorBet5 = st.UnscaledAccumulatorBet5;
    st.ScaledAccumulatorLevel1 = st.UnscaledAccumulatorLevel1, st.ScaledAccumulatorLevel2 = st.UnscaledAccumulatorLevel2;
    st.ScaledAccumulatorLevel3 = st.UnscaledAccumulatorLevel3, st.ScaledAccumulatorLevel4 = st.UnscaledAccumulatorLevel4;
    st.ScaledAccumulatorLevel5 = st.UnscaledAccumulatorLevel5;
    st.BankrollFloor = 0;
}

inline void setCasino(bj::ProgramState& st, int rule, int splits, int decks) {
    st.DealerStopRule = rule;
    st.SplitsAllowed = splits;
    st.NumberOfDecks = st.ShoeDeckCount = decks;
}

inline int orderedCard(int k) {
    const int v = 1 + (k - 1) % 13;
    return v > 10 ? 10 : v;
}

// How many cards of each value 1..10 a shoe of `decks` holds.
inline std::array<int, 11> shoeCounts(int decks) {
    std::array<int, 11> c{};
    for (int v = 1; v <= 9; ++v) c[v] = 4 * decks;
    c[10] = 16 * decks;
    return c;
}

// A shoe just after its burn card whose next cards (positions 2, 3, ...) are `next`; the rest
// of the shoe holds the remaining cards of the ordered shoe, so the shoe is still whole.
inline void stackShoe(bj::ProgramState& st, int decks, const std::vector<int>& next, int burn = 5) {
    st.ShoeDeckCount = decks;
    auto left = shoeCounts(decks);
    const int n = 52 * decks;
    int pos = 1;
    st.Shoe[pos++] = burn;
    --left[burn];
    for (int v : next) {
        st.Shoe[pos++] = v;
        --left[v];
    }
    for (int v = 10; v >= 1; --v)
        while (left[v] > 0 && pos <= n) st.Shoe[pos++] = v, --left[v];
    st.ShoePosition = 1;
    st.DiscardCount = 1;
    st.DiscardTray[1] = st.Shoe[1];
    st.CutCardPosition = 36 * decks;
    st.ReshuffleCount = 1;
}

// Records the table actions and the percent shown (with the shoe position at that moment).
struct RecordingDisplay : bj::TableDisplay {
    const bj::ProgramState* st = nullptr;
    std::vector<int> actions;
    std::vector<int> percentPositions;
    void UpdateTableDisplay(int action) override { actions.push_back(action); }
    void DrawPercentOfShoeUsed() override { percentPositions.push_back(st ? st->ShoePosition : -1); }
};

struct RecordingSimulation : bj::SimulationControls {
    std::vector<std::string> calls;
    void RefreshDisplayWindows() override { calls.push_back("refresh"); }
    void HideRoundControls() override { calls.push_back("hide"); }
    void ShowStrategyNote(std::string_view note) override { calls.push_back("note " + std::string(note)); }
    void ShowHandSplit(std::string_view hand) override { calls.push_back("handsplit " + std::string(hand)); }
    void ShowSplitCount(std::string_view text, bool visible) override {
        calls.push_back("splitcount " + std::string(text) + (visible ? " shown" : " hidden"));
    }
    void ReviewSplitHands() override { calls.push_back("review"); }
    void ShowLimitsReached() override { calls.push_back("limits"); }
};

// A ready simulation state: default strategy and scenario, the casino given, a reset run.
struct Table {
    bj::ProgramState st;
    bj::Random rng{12345};
    RecordingDisplay display;
    RecordingSimulation sim;
    bj::EngineContext ctx{rng, display, &sim, bj::PlayWindow::Simulation};

    explicit Table(int decks = 2, int rule = 0, int splits = 4) {
        display.st = &st;
        setDefaultStrategy(st);
        setDefaultScenario(st);
        setCasino(st, rule, splits, decks);
        st.CardDisplayEnabled = 1;
        bj::ResetRun(st, ctx);
        display.actions.clear();
    }
};

}  // namespace bjtest
