// The betting progression: the stake of the next round from the scenario's upgrade, accumulator
// and consecutive increments.

#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/Money.h"

namespace bj {

namespace {

// The upgrade: with the net above the upgrade amount, the bets and levels grow by the multiplier
// 1 + floor(net / amount), else they are the scenario's own. A tiny amount makes the quotient
// overflow: the multiplier and the scaled values then hold at the largest finite amount.
void upgradeBets(ProgramState& st, TableDisplay& display) {
    if (st.UpgradeAmount > 0 && st.UpgradeNet > st.UpgradeAmount) {
        const double factor = finiteMoney(1 + std::floor(st.UpgradeNet / st.UpgradeAmount));
        st.UpgradeFactor = factor < static_cast<double>(INT_MAX) ? static_cast<int>(factor) : INT_MAX;
        st.BetMultiplier = factor;
    } else {
        st.BetMultiplier = 1;
    }
    const double m = st.BetMultiplier;
    auto scaled = [m](double unscaled) { return finiteMoney(unscaled * m); };
    st.ScaledBaseBet = scaled(st.UnscaledBaseBet);
    st.UnitBet = st.ScaledBaseBet;
    st.ScaledAccumulatorBet1 = scaled(st.UnscaledAccumulatorBet1);
    st.ScaledAccumulatorBet2 = scaled(st.UnscaledAccumulatorBet2);
    st.ScaledAccumulatorBet3 = scaled(st.UnscaledAccumulatorBet3);
    st.ScaledAccumulatorBet4 = scaled(st.UnscaledAccumulatorBet4);
    st.ScaledAccumulatorBet5 = scaled(st.UnscaledAccumulatorBet5);
    st.ScaledAccumulatorLevel1 = scaled(st.UnscaledAccumulatorLevel1);
    st.ScaledAccumulatorLevel2 = scaled(st.UnscaledAccumulatorLevel2);
    st.ScaledAccumulatorLevel3 = scaled(st.UnscaledAccumulatorLevel3);
    st.ScaledAccumulatorLevel4 = scaled(st.UnscaledAccumulatorLevel4);
    st.ScaledAccumulatorLevel5 = scaled(st.UnscaledAccumulatorLevel5);
    display.UpdateTableDisplay(kNothing);
    st.CurrentBet = st.UnitBet;
}

// The accumulator: the unit bet of the level the accumulator has reached. Each test that holds
// sets the unit bet, so the last one decides.
void accumulatorBet(ProgramState& st) {
    const double a = st.Accumulator;
    const double l1 = st.ScaledAccumulatorLevel1, l2 = st.ScaledAccumulatorLevel2, l3 = st.ScaledAccumulatorLevel3,
                 l4 = st.ScaledAccumulatorLevel4, l5 = st.ScaledAccumulatorLevel5;
    double unit = st.UnitBet;
    if (a < l1) unit = st.ScaledBaseBet;
    if (l1 <= a && a < l2) unit = st.ScaledAccumulatorBet1;
    if (l2 <= a && a < l3) unit = st.ScaledAccumulatorBet2;
    if (l3 <= a && a < l4) unit = st.ScaledAccumulatorBet3;
    if (l4 <= a && a < l5) unit = st.ScaledAccumulatorBet4;
    if (a >= l5) unit = st.ScaledAccumulatorBet5;
    st.UnitBet = unit;
    st.CurrentBet = unit;
}

// The consecutive increments: the unit bet times the increment of the run of losses or of wins
// in progress (10 for a run of 10 or more).
void consecutiveBet(ProgramState& st) {
    const std::int64_t losses = st.ConsecutiveLosses, wins = st.ConsecutiveWins;
    const double unit = st.UnitBet;
    if (losses > 0) st.CurrentBet = finiteMoney(unit * st.LossIncrements[RunBar(losses)]);
    if (wins > 0) st.CurrentBet = finiteMoney(unit * st.WinIncrements[RunBar(wins)]);
    st.PreviousUnitBet = unit;
}

}  // namespace

void ComputeNextBet(ProgramState& st, EngineContext& ctx) {
    if (st.Accumulator < 0) st.Accumulator = 0;
    if (st.Accumulator > st.MaxAccumulator) st.MaxAccumulator = st.Accumulator;
    if (netWinnings(st) > st.MaxNet) st.MaxNet = netWinnings(st);
    if (static_cast<double>(st.ConsecutiveLosses) >= st.SequentialLossLimit && st.AccumulatorEnabled == 1)
        st.Accumulator = 0;

    // While no run of wins is in progress, the upgrade and the accumulator set the unit bet.
    if (st.ConsecutiveWins <= 0) {
        // The upgrade, while the accumulator does not hold money of the cycle.
        if (!(st.Accumulator > 0 && st.AccumulatorEnabled == 1)) {
            st.UpgradeNet = netWinnings(st);
            if (st.UpgradeEnabled != 0) upgradeBets(st, ctx.display);
        }
        if (st.AccumulatorEnabled != 0) accumulatorBet(st);
    }
    if (st.ConsecutiveEnabled != 0) consecutiveBet(st);
}

}  // namespace bj
