#pragma once
// Outcomes, settlement and the betting progression, inline so that a simulated round settles
// with few calls and no second walk over its hands. Internal to the engine; the public forms are
// in Engine.h. Money is added and taken one step at a time in the order of the public forms, so
// every sum is the same to the last bit.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Check.h"
#include "engine/Engine.h"

namespace bj::detail {

inline int bestTotal(int hard, int soft) { return soft != 0 ? soft : hard; }

// c ? a : b, for the compiler to do without a branch where it can.
template <class T>
inline T pick(bool c, T a, T b) { return c ? a : b; }

// A histogram bar, 1 .. 10 (10 and more).
inline int bar(std::int64_t n) { return static_cast<int>(std::clamp<std::int64_t>(n, 0, 10)); }

// One of the outcome texts. Cleared and appended as a literal: the same text as an assignment,
// copied without the general assignment's overlap and length checks.
template <std::size_t N>
inline void setText(std::string& s, const char (&text)[N]) {
    s.clear();
    s.append(text, N - 1);
}

// The recorded strategy cell's counts; a cell outside the table (none recorded yet is row 0,
// card 0, which exists and no window shows) counts nowhere.
inline void countInCell(ProgramState& st, bool won) {
    const auto row = st.StrategyCellRow, up = st.StrategyCellUpCard;
    BJ_CHECK(row >= 0 && row <= 70 && up >= 0 && up <= 10);
    if (row < 0 || row > 70 || up < 0 || up > 10) [[unlikely]]
        return;
    ++st.StrategyCellHands[up][row];
    st.StrategyCellWins[up][row] += won;
}

// The money and runs of one hand that is not a push (SettledHandResult kLoss or anything else,
// which wins), after its flags are in HandIsBlackjack and HandDoubled.
inline void settleDecided(ProgramState& st, double bet, bool loss) {
    const bool doubled = st.HandDoubled == 1;
    double bankroll = st.PlayerBankroll, accumulator = st.Accumulator;
    if (loss) {
        // The run of wins that ends goes into its histogram. The stake, and again for a double
        // down unless the dealer has a blackjack.
        const std::int64_t wins = st.ConsecutiveWins, losses = st.ConsecutiveLosses + 1;
        if (wins >= 1) ++st.WinStreakCounts[bar(wins)];
        st.ConsecutiveLosses = losses;
        st.ConsecutiveWins = 0;
        bankroll -= bet;
        accumulator -= bet;
        if (doubled && st.DealerHasBlackjack == 0) {
            bankroll -= bet;
            accumulator -= bet;
        }
        if (losses > st.MaxConsecutiveLosses) st.MaxConsecutiveLosses = losses;
    } else {
        // The run of losses that ends goes into its histogram. The stake, half more for a
        // blackjack, again for a double down.
        const std::int64_t losses = st.ConsecutiveLosses, wins = st.ConsecutiveWins + 1;
        if (losses >= 1) ++st.LossStreakCounts[bar(losses)];
        st.ConsecutiveLosses = 0;
        st.ConsecutiveWins = wins;
        bankroll += bet;
        accumulator += bet;
        if (st.HandIsBlackjack == 1) {
            bankroll += 0.5 * bet;
            accumulator += 0.5 * bet;
        }
        if (doubled) {
            bankroll += bet;
            accumulator += bet;
        }
        if (wins > st.MaxConsecutiveWins) st.MaxConsecutiveWins = wins;
        st.LastConsecutiveWins = wins;
        st.LastWinDoubled = st.HandDoubled;
    }
    st.PlayerBankroll = bankroll;
    st.Accumulator = accumulator;
}

// SettleHands (see Engine.h).
inline void settleHands(ProgramState& st) {
    const double bet = st.CurrentBet;
    const int hands = st.HandsInPlay;
    // Against a dealer blackjack only the first hand is settled.
    const int last = st.DealerHasBlackjack == 1 ? std::min(hands, 1) : hands;
    for (int h = 1; h <= last; ++h) {
        st.SettledHandHardTotal = st.HandHardTotals[h];
        st.SettledHandSoftTotal = st.HandSoftTotals[h];
        st.HandIsBlackjack = st.HandBlackjackFlags[h];
        st.HandDoubled = st.HandDoubledFlags[h];
        st.SettledHandResult = st.HandResultCodes[h];
        st.HandStoodSoft = st.HandSoftStandFlags[h];
        // A blackjack against a dealer blackjack is a push: the stake comes back, nothing more.
        if (st.SettledHandResult != kPush) settleDecided(st, bet, st.SettledHandResult == kLoss);
    }
    // The walk leaves the last hand current.
    if (hands >= 1) st.CurrentHand = hands;
}

// The outcome of hand h against the dealer (dealerHard, dealerBest), its counters and the
// recorded cell's counts: the result code, with its text in HandOutcomeTexts(h).
inline int judgeHand(ProgramState& st, int h, int dealerHard, int dealerBest, int dealerBlackjack, int splitHands) {
    st.CurrentHand = h;
    const int hard = st.HandHardTotals[h];
    const int soft = st.HandSoftTotals[h];
    const int blackjack = st.HandBlackjackFlags[h];
    st.SettledHandHardTotal = hard;
    st.SettledHandSoftTotal = soft;
    st.HandIsBlackjack = blackjack;
    st.HandStoodSoft = st.HandSoftStandFlags[h];
    ++st.TotalHands;
    std::string& text = st.HandOutcomeTexts[h];
    int result = kLoss;
    if (blackjack == 1 && dealerBlackjack != 1 && splitHands == 1) {
        setText(text, "Hand Wins");
        result = kWin;
        ++st.HandWins;
        ++st.TotalWins;
        countInCell(st, true);
    } else if (dealerBlackjack == 1 && blackjack != 1) {
        setText(text, "Dealer Wins");
        ++st.DealerWins;
        countInCell(st, false);
    } else if (hard > 21) {
        setText(text, "Hand Busts");
        ++st.HandBusts;
    } else if (dealerHard > 21) {
        setText(text, "Dealer Busts");
        result = kWin;
        ++st.DealerBusts;
        ++st.TotalWins;
        countInCell(st, true);
    } else {
        const int best = bestTotal(hard, soft);
        if (best > dealerBest) {
            setText(text, "Hand Wins");
            result = kWin;
            ++st.HandWins;
            ++st.TotalWins;
            countInCell(st, true);
        } else if (best == dealerBest) {
            setText(text, "Push");
            result = kPush;
            ++st.Pushes;
        } else {
            setText(text, "Dealer Wins");
            ++st.DealerWins;
            countInCell(st, false);
        }
    }
    st.SettledHandResult = result;
    st.HandResultCodes[h] = result;
    return result;
}

// The soft-stand and double-down counts of a judged hand.
inline void countHandKinds(ProgramState& st, int result, bool doubled) {
    // Most hands are neither.
    if (!doubled && st.HandStoodSoft != 1) return;
    const bool decided = result != kPush;
    const bool won = result == kWin;
    const bool softStand = st.HandStoodSoft == 1 && decided;
    st.SoftStandHands += softStand;
    st.SoftStandWins += softStand & won;
    const bool doubledDecided = doubled && decided;
    st.DoubleDownHands += doubledDecided;
    st.DoubleDownWins += doubledDecided & won;
}

// DetermineOutcomes (see Engine.h); `show` asks the display for each outcome.
inline void determineOutcomes(ProgramState& st, TableDisplay& display, bool show) {
    const int dealerHard = st.HardTotal;
    const int dealerBest = bestTotal(st.HardTotal, st.SoftTotal);
    const int dealerBlackjack = st.DealerHasBlackjack;
    const int splitHands = st.SplitHands;
    const int hands = st.HandsInPlay;
    for (int h = 1; h <= hands; ++h) {
        const bool doubled = st.HandDoubledFlags[h] == 1;
        const int result = judgeHand(st, h, dealerHard, dealerBest, dealerBlackjack, splitHands);
        if (show) display.UpdateTableDisplay(kShowOutcome);
        countHandKinds(st, result, doubled);
    }
}

// DetermineOutcomes then SettleHands with no display between them, hand by hand: the state they
// leave is the same as the two walks one after the other when only the first hand is settled
// against a dealer blackjack or there is one hand.
[[gnu::noinline]] inline void judgeAndSettle(ProgramState& st) {
    const int dealerHard = st.HardTotal;
    const int dealerBest = bestTotal(st.HardTotal, st.SoftTotal);
    const int dealerBlackjack = st.DealerHasBlackjack;
    const int splitHands = st.SplitHands;
    const int hands = st.HandsInPlay;
    const double bet = st.CurrentBet;
    for (int h = 1; h <= hands; ++h) {
        const int doubled = st.HandDoubledFlags[h];
        const int result = judgeHand(st, h, dealerHard, dealerBest, dealerBlackjack, splitHands);
        countHandKinds(st, result, doubled == 1);
        st.HandDoubled = doubled;
        if (result != kPush) settleDecided(st, bet, result == kLoss);
    }
}

// ComputeNextBet (see Engine.h).
inline void computeNextBet(ProgramState& st, TableDisplay& display) {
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
                display.UpdateTableDisplay(kNothing);
                st.CurrentBet = st.UnitBet;
            }
        }
        // The accumulator: each test that holds sets the unit bet, so the last one decides.
        if (st.AccumulatorEnabled != 0) {
            const double a = st.Accumulator;
            const double l1 = st.ScaledAccumulatorLevel1, l2 = st.ScaledAccumulatorLevel2,
                         l3 = st.ScaledAccumulatorLevel3, l4 = st.ScaledAccumulatorLevel4,
                         l5 = st.ScaledAccumulatorLevel5;
            double unit = st.UnitBet;
            unit = pick(a < l1, st.ScaledBaseBet, unit);
            unit = pick(l1 <= a && a < l2, st.ScaledAccumulatorBet1, unit);
            unit = pick(l2 <= a && a < l3, st.ScaledAccumulatorBet2, unit);
            unit = pick(l3 <= a && a < l4, st.ScaledAccumulatorBet3, unit);
            unit = pick(l4 <= a && a < l5, st.ScaledAccumulatorBet4, unit);
            unit = pick(a >= l5, st.ScaledAccumulatorBet5, unit);
            st.UnitBet = unit;
            st.CurrentBet = unit;
        }
    }

    if (st.ConsecutiveEnabled == 0) return;
    const std::int64_t losses = st.ConsecutiveLosses, wins = st.ConsecutiveWins;
    const double unit = st.UnitBet;
    double current = st.CurrentBet;
    current = pick(losses > 0, unit * st.LossIncrements[bar(losses)], current);
    current = pick(wins > 0, unit * st.WinIncrements[bar(wins)], current);
    st.CurrentBet = current;
    st.PreviousUnitBet = unit;
}

}  // namespace bj::detail
