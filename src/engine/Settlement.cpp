// Outcomes, settlement, run statistics and the betting progression.

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Engine.h"

namespace bj {

namespace {

inline int bestTotal(int hard, int soft) { return soft != 0 ? soft : hard; }

// The recorded strategy cell's counts; a cell outside the table (none recorded yet is row 0,
// card 0, which exists and no window shows) counts nowhere.
inline void countInCell(ProgramState& st, bool won) {
    const auto row = st.StrategyCellRow, up = st.StrategyCellUpCard;
    if (row < 0 || row > 70 || up < 0 || up > 10) return;
    ++st.StrategyCellHands[up][row];
    if (won) ++st.StrategyCellWins[up][row];
}

}  // namespace

void DetermineOutcomes(ProgramState& st, EngineContext& ctx) {
    const bool show = ctx.window == PlayWindow::Interactive || st.CardDisplayEnabled == 1;
    const int dealerHard = st.HardTotal;
    const int dealerBest = bestTotal(st.HardTotal, st.SoftTotal);
    for (int h = 1; h <= st.HandsInPlay; ++h) {
        st.CurrentHand = h;
        st.SettledHandResult = kLoss;
        st.SettledHandHardTotal = st.HandHardTotals[h];
        st.SettledHandSoftTotal = st.HandSoftTotals[h];
        st.HandIsBlackjack = st.HandBlackjackFlags[h];
        st.HandStoodSoft = st.HandSoftStandFlags[h];
        const bool doubled = st.HandDoubledFlags[h] == 1;

        std::string_view text;
        ++st.TotalHands;
        if (st.HandIsBlackjack == 1 && st.DealerHasBlackjack != 1 && st.SplitHands == 1) {
            text = kHandWins;
            st.SettledHandResult = kWin;
            ++st.HandWins;
            ++st.TotalWins;
            countInCell(st, true);
        } else if (st.DealerHasBlackjack == 1 && st.HandIsBlackjack != 1) {
            text = kDealerWins;
            ++st.DealerWins;
            countInCell(st, false);
        } else if (st.SettledHandHardTotal > 21) {
            text = kHandBusts;
            ++st.HandBusts;
        } else if (dealerHard > 21) {
            text = kDealerBusts;
            st.SettledHandResult = kWin;
            ++st.DealerBusts;
            ++st.TotalWins;
            countInCell(st, true);
        } else {
            const int best = bestTotal(st.SettledHandHardTotal, st.SettledHandSoftTotal);
            if (best > dealerBest) {
                text = kHandWins;
                st.SettledHandResult = kWin;
                ++st.HandWins;
                ++st.TotalWins;
                countInCell(st, true);
            } else if (best == dealerBest) {
                text = kPushText;
                st.SettledHandResult = kPush;
                ++st.Pushes;
            } else {
                text = kDealerWins;
                ++st.DealerWins;
                countInCell(st, false);
            }
        }
        st.HandOutcomeTexts[h].assign(text.data(), text.size());
        st.HandResultCodes[h] = st.SettledHandResult;
        if (show) ctx.display.UpdateTableDisplay(kShowOutcome);

        const bool decided = st.SettledHandResult != kPush;
        const bool won = st.SettledHandResult == kWin;
        if (st.HandStoodSoft == 1 && decided) {
            ++st.SoftStandHands;
            if (won) ++st.SoftStandWins;
        }
        if (doubled && decided) {
            ++st.DoubleDownHands;
            if (won) ++st.DoubleDownWins;
        }
    }
}

void SettleHands(ProgramState& st) {
    const double bet = st.CurrentBet;
    for (int h = 1; h <= st.HandsInPlay; ++h) {
        st.CurrentHand = h;
        // Against a dealer blackjack only the first hand is settled.
        if (st.DealerHasBlackjack == 1 && h > 1) continue;
        st.SettledHandHardTotal = st.HandHardTotals[h];
        st.SettledHandSoftTotal = st.HandSoftTotals[h];
        st.HandIsBlackjack = st.HandBlackjackFlags[h];
        st.HandDoubled = st.HandDoubledFlags[h];
        st.SettledHandResult = st.HandResultCodes[h];
        st.HandStoodSoft = st.HandSoftStandFlags[h];

        // A blackjack against a dealer blackjack is a push: the stake comes back, nothing more.
        if (st.SettledHandResult == kPush) continue;
        if (st.SettledHandResult == kLoss) {
            ++st.ConsecutiveLosses;
            if (st.ConsecutiveWins >= 1) ++st.WinStreakCounts[std::min<std::int64_t>(st.ConsecutiveWins, 10)];
            st.ConsecutiveWins = 0;
            st.PlayerBankroll -= bet;
            st.Accumulator -= bet;
            if (st.HandDoubled == 1 && st.DealerHasBlackjack == 0) {
                st.PlayerBankroll -= bet;
                st.Accumulator -= bet;
            }
            if (st.ConsecutiveLosses > st.MaxConsecutiveLosses) st.MaxConsecutiveLosses = st.ConsecutiveLosses;
            continue;
        }
        if (st.ConsecutiveLosses >= 1) ++st.LossStreakCounts[std::min<std::int64_t>(st.ConsecutiveLosses, 10)];
        st.ConsecutiveLosses = 0;
        ++st.ConsecutiveWins;
        st.PlayerBankroll += bet;
        st.Accumulator += bet;
        if (st.HandIsBlackjack == 1) {
            st.PlayerBankroll += 0.5 * bet;
            st.Accumulator += 0.5 * bet;
        }
        if (st.HandDoubled == 1) {
            st.PlayerBankroll += bet;
            st.Accumulator += bet;
        }
        if (st.ConsecutiveWins > st.MaxConsecutiveWins) st.MaxConsecutiveWins = st.ConsecutiveWins;
        st.LastConsecutiveWins = st.ConsecutiveWins;
        st.LastWinDoubled = st.HandDoubled;
    }
}

void ComputeNextBet(ProgramState& st, EngineContext& ctx) {
    auto net = [&st] { return st.PlayerBankroll - st.BuyIn; };
    if (st.Accumulator < 0) st.Accumulator = 0;
    if (st.Accumulator > st.MaxAccumulator) st.MaxAccumulator = st.Accumulator;
    if (net() > st.MaxNet) st.MaxNet = net();
    if (static_cast<double>(st.ConsecutiveLosses) >= st.SequentialLossLimit && st.AccumulatorEnabled == 1)
        st.Accumulator = 0;

    if (st.ConsecutiveWins <= 0) {
        // The upgrade, while the accumulator does not hold money of the cycle.
        if (!(st.Accumulator > 0 && st.AccumulatorEnabled == 1)) {
            st.UpgradeNet = net();
            if (st.UpgradeEnabled != 0) {
                if (st.UpgradeAmount > 0 && st.UpgradeNet > st.UpgradeAmount) {
                    const double factor = 1 + std::floor(st.UpgradeNet / st.UpgradeAmount);
                    st.UpgradeFactor = factor < static_cast<double>(INT_MAX) ? static_cast<int>(factor) : INT_MAX;
                    st.BetMultiplier = factor;
                } else {
                    st.BetMultiplier = 1;
                }
                const double m = st.BetMultiplier;
                st.ScaledBaseBet = st.UnscaledBaseBet * m;
                st.UnitBet = st.ScaledBaseBet;
                st.ScaledAccumulatorBet1 = st.UnscaledAccumulatorBet1 * m;
                st.ScaledAccumulatorBet2 = st.UnscaledAccumulatorBet2 * m;
                st.ScaledAccumulatorBet3 = st.UnscaledAccumulatorBet3 * m;
                st.ScaledAccumulatorBet4 = st.UnscaledAccumulatorBet4 * m;
                st.ScaledAccumulatorBet5 = st.UnscaledAccumulatorBet5 * m;
                st.ScaledAccumulatorLevel1 = st.UnscaledAccumulatorLevel1 * m;
                st.ScaledAccumulatorLevel2 = st.UnscaledAccumulatorLevel2 * m;
                st.ScaledAccumulatorLevel3 = st.UnscaledAccumulatorLevel3 * m;
                st.ScaledAccumulatorLevel4 = st.UnscaledAccumulatorLevel4 * m;
                st.ScaledAccumulatorLevel5 = st.UnscaledAccumulatorLevel5 * m;
                ctx.display.UpdateTableDisplay(kNothing);
                st.CurrentBet = st.UnitBet;
            }
        }
        // The accumulator: each test that holds sets the unit bet, so the last one decides.
        if (st.AccumulatorEnabled != 0) {
            const double a = st.Accumulator;
            const double l1 = st.ScaledAccumulatorLevel1, l2 = st.ScaledAccumulatorLevel2,
                         l3 = st.ScaledAccumulatorLevel3, l4 = st.ScaledAccumulatorLevel4,
                         l5 = st.ScaledAccumulatorLevel5;
            if (a < l1) st.UnitBet = st.ScaledBaseBet;
            if (l1 <= a && a < l2) st.UnitBet = st.ScaledAccumulatorBet1;
            if (l2 <= a && a < l3) st.UnitBet = st.ScaledAccumulatorBet2;
            if (l3 <= a && a < l4) st.UnitBet = st.ScaledAccumulatorBet3;
            if (l4 <= a && a < l5) st.UnitBet = st.ScaledAccumulatorBet4;
            if (a >= l5) st.UnitBet = st.ScaledAccumulatorBet5;
            st.CurrentBet = st.UnitBet;
        }
    }

    if (st.ConsecutiveEnabled == 0) return;
    const auto losses = st.ConsecutiveLosses, wins = st.ConsecutiveWins;
    if (losses > 0) st.CurrentBet = st.UnitBet * st.LossIncrements[std::min<std::int64_t>(losses, 10)];
    if (wins > 0) st.CurrentBet = st.UnitBet * st.WinIncrements[std::min<std::int64_t>(wins, 10)];
    st.PreviousUnitBet = st.UnitBet;
}

}  // namespace bj
