#pragma once
// Outcomes and settlement: each hand judged against the dealer, its counters, its money and the
// runs of wins and losses. Inline, for every round ends with them. Internal to the engine; the
// public forms are DetermineOutcomes and SettleHands. Money is added and taken one step at a
// time, so every sum is the same to the last bit whichever window settles.

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Check.h"
#include "engine/Engine.h"
#include "engine/Money.h"

namespace bj::detail {

inline int bestTotal(int hard, int soft) { return soft != 0 ? soft : hard; }

// A histogram bar, 1 .. 10 (10 and more).
inline int bar(std::int64_t n) { return static_cast<int>(std::clamp<std::int64_t>(n, 0, 10)); }

// The recorded strategy cell's counts; a cell outside the table (none recorded yet is row 0,
// card 0, which exists and no window shows) counts nowhere.
inline void countInCell(ProgramState& st, bool won) {
    const auto row = st.StrategyCellRow, up = st.StrategyCellUpCard;
    BJ_CHECK(row >= 0 && row <= kStrategyRows && up >= 0 && up <= 10);
    if (row < 0 || row > kStrategyRows || up < 0 || up > 10) return;
    countUp(st.StrategyCellHands[up][row]);
    if (won) countUp(st.StrategyCellWins[up][row]);
}

// The money and runs of one hand that is not a push (SettledHandResult kLoss or anything else,
// which wins), after its flags are in HandIsBlackjack and HandDoubled.
inline void settleDecided(ProgramState& st, double bet, bool loss) {
    const bool doubled = st.HandDoubled == 1;
    double bankroll = st.PlayerBankroll, accumulator = st.Accumulator;
    if (loss) {
        // The run of wins that ends goes into its histogram. The stake, and again for a double
        // down unless the dealer has a blackjack.
        const std::int64_t wins = st.ConsecutiveWins;
        std::int64_t losses = st.ConsecutiveLosses;
        countUp(losses);
        if (wins >= 1) countUp(st.WinStreakCounts[bar(wins)]);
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
        const std::int64_t losses = st.ConsecutiveLosses;
        std::int64_t wins = st.ConsecutiveWins;
        countUp(wins);
        if (losses >= 1) countUp(st.LossStreakCounts[bar(losses)]);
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
    // A hand's steps all go one way, so holding the sums at the largest finite amount once is
    // the same as holding each step.
    st.PlayerBankroll = finiteMoney(bankroll);
    st.Accumulator = finiteMoney(accumulator);
}

// The settled hand's fields, as the settlement of hand h leaves them.
inline void loadSettledHand(ProgramState& st, int h) {
    st.SettledHandHardTotal = st.HandHardTotals[h];
    st.SettledHandSoftTotal = st.HandSoftTotals[h];
    st.HandIsBlackjack = st.HandBlackjackFlags[h];
    st.HandDoubled = st.HandDoubledFlags[h];
    st.SettledHandResult = st.HandResultCodes[h];
    st.HandStoodSoft = st.HandSoftStandFlags[h];
}

// The hands that are settled: against a dealer blackjack only the first.
inline int lastSettledHand(const ProgramState& st) {
    return st.DealerHasBlackjack == 1 ? std::min(st.HandsInPlay, 1) : st.HandsInPlay;
}

// SettleHands (see Engine.h).
inline void settleHands(ProgramState& st) {
    const double bet = st.CurrentBet;
    const int last = lastSettledHand(st);
    for (int h = 1; h <= last; ++h) {
        loadSettledHand(st, h);
        // A blackjack against a dealer blackjack is a push: the stake comes back, nothing more.
        if (st.SettledHandResult != kPush) settleDecided(st, bet, st.SettledHandResult == kLoss);
    }
    // The walk leaves the last hand current.
    if (st.HandsInPlay >= 1) st.CurrentHand = st.HandsInPlay;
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
    countUp(st.TotalHands);
    std::string& text = st.HandOutcomeTexts[h];
    int result = kLoss;
    if (blackjack == 1 && dealerBlackjack != 1 && splitHands == 1) {
        text = kHandWins;
        result = kWin;
        countUp(st.HandWins);
        countUp(st.TotalWins);
        countInCell(st, true);
    } else if (dealerBlackjack == 1 && blackjack != 1) {
        text = kDealerWins;
        countUp(st.DealerWins);
        countInCell(st, false);
    } else if (hard > 21) {
        text = kHandBusts;
        countUp(st.HandBusts);
    } else if (dealerHard > 21) {
        text = kDealerBusts;
        result = kWin;
        countUp(st.DealerBusts);
        countUp(st.TotalWins);
        countInCell(st, true);
    } else {
        const int best = bestTotal(hard, soft);
        if (best > dealerBest) {
            text = kHandWins;
            result = kWin;
            countUp(st.HandWins);
            countUp(st.TotalWins);
            countInCell(st, true);
        } else if (best == dealerBest) {
            text = kPushText;
            result = kPush;
            countUp(st.Pushes);
        } else {
            text = kDealerWins;
            countUp(st.DealerWins);
            countInCell(st, false);
        }
    }
    st.SettledHandResult = result;
    st.HandResultCodes[h] = result;
    return result;
}

// The soft-stand and double-down counts of a judged hand: every hand but a push, and its wins.
inline void countHandKinds(ProgramState& st, int result, bool doubled) {
    if (result == kPush) return;
    const bool won = result == kWin;
    if (st.HandStoodSoft == 1) {
        countUp(st.SoftStandHands);
        if (won) countUp(st.SoftStandWins);
    }
    if (doubled) {
        countUp(st.DoubleDownHands);
        if (won) countUp(st.DoubleDownWins);
    }
}

// The dealer's hand as every player hand is judged against it (his totals must be the last
// computed).
struct DealerHand {
    int hard, best, blackjack, splitHands;
    explicit DealerHand(const ProgramState& st)
        : hard(st.HardTotal), best(bestTotal(st.HardTotal, st.SoftTotal)), blackjack(st.DealerHasBlackjack),
          splitHands(st.SplitHands) {}
};

// DetermineOutcomes (see Engine.h); `show` asks the display for each outcome.
inline void determineOutcomes(ProgramState& st, TableDisplay& display, bool show) {
    const DealerHand d(st);
    for (int h = 1; h <= st.HandsInPlay; ++h) {
        const bool doubled = st.HandDoubledFlags[h] == 1;
        const int result = judgeHand(st, h, d.hard, d.best, d.blackjack, d.splitHands);
        if (show) display.UpdateTableDisplay(kShowOutcome);
        countHandKinds(st, result, doubled);
    }
}

}  // namespace bj::detail
