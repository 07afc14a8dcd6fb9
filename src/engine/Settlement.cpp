// Outcomes and settlement: each hand judged against the dealer, its counters, its money and the
// runs of wins and losses. Money is added and taken one step at a time, so every sum is the same
// to the last bit whichever window settles.

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Check.h"
#include "engine/Engine.h"
#include "engine/Money.h"

namespace bj {

namespace {

int bestTotal(int hard, int soft) { return soft != 0 ? soft : hard; }

// The recorded strategy cell's counts; a cell outside the table (none recorded yet is row 0,
// card 0, which exists and no window shows) counts nowhere.
void countInCell(ProgramState& st, bool won) {
    const auto row = st.StrategyCellRow, up = st.StrategyCellUpCard;
    const bool inTable = kStrategyRowRange.containsWhole(row) && kUpCardRange.containsWhole(up);
    BJ_CHECK(inTable);
    if (!inTable) return;
    countUp(st.StrategyCellHands[up][row]);
    if (won) countUp(st.StrategyCellWins[up][row]);
}

// ---- Judging ------------------------------------------------------------------------------------

// The dealer's hand as every player hand is judged against it (his totals must be the last
// computed).
struct DealerHand {
    int hard, best;
    bool blackjack;
    bool noSplit;  // a player's blackjack flag counts only then
    explicit DealerHand(const ProgramState& st)
        : hard(st.HardTotal), best(bestTotal(st.HardTotal, st.SoftTotal)), blackjack(st.DealerHasBlackjack == 1),
          noSplit(NoSplitYet(st)) {}
};

// What a hand can come to against the dealer.
enum class Outcome { HandWins, DealerWins, HandBusts, DealerBusts, Push };

// Decided in this order: a player's blackjack wins, unless the dealer has one too (a push by the
// totals); a dealer's blackjack wins against any other hand; a hand over 21 has lost before the
// dealer busts; otherwise the better total wins.
Outcome decideOutcome(int hard, int soft, bool blackjack, const DealerHand& d) {
    if (blackjack && !d.blackjack && d.noSplit) return Outcome::HandWins;
    if (d.blackjack && !blackjack) return Outcome::DealerWins;
    if (hard > 21) return Outcome::HandBusts;
    if (d.hard > 21) return Outcome::DealerBusts;
    const int best = bestTotal(hard, soft);
    if (best > d.best) return Outcome::HandWins;
    return best == d.best ? Outcome::Push : Outcome::DealerWins;
}

// What each outcome counts: its text and result code, its own counter, and whether the recorded
// strategy cell counts it (a win or a loss the strategy decided; a bust or a push counts there
// not at all). A win counts in TotalWins too.
struct OutcomeCount {
    std::string_view text;
    int result;
    std::int64_t SimulationStatistics::*counter;
    bool countsInCell;
};
constexpr OutcomeCount kOutcomeCounts[] = {
    {kHandWins, kWin, &SimulationStatistics::HandWins, true},           // HandWins
    {kDealerWins, kLoss, &SimulationStatistics::DealerWins, true},      // DealerWins
    {kHandBusts, kLoss, &SimulationStatistics::HandBusts, false},       // HandBusts
    {kDealerBusts, kWin, &SimulationStatistics::DealerBusts, true},     // DealerBusts
    {kPushText, kPush, &SimulationStatistics::Pushes, false},           // Push
};

// The outcome of hand h against the dealer, its counters and the recorded cell's counts: the
// result code, with its text in HandOutcomeTexts(h).
int judgeHand(ProgramState& st, int h, const DealerHand& dealer) {
    st.CurrentHand = h;
    st.SettledHandHardTotal = st.HandHardTotals[h];
    st.SettledHandSoftTotal = st.HandSoftTotals[h];
    st.HandIsBlackjack = st.HandBlackjackFlags[h];
    st.HandStoodSoft = st.HandSoftStandFlags[h];
    const Outcome outcome =
        decideOutcome(st.HandHardTotals[h], st.HandSoftTotals[h], st.HandBlackjackFlags[h] == 1, dealer);
    const OutcomeCount& c = kOutcomeCounts[static_cast<int>(outcome)];
    st.HandOutcomeTexts[h] = c.text;
    countUp(st.TotalHands);
    countUp(st.*c.counter);
    if (c.result == kWin) countUp(st.TotalWins);
    if (c.countsInCell) countInCell(st, c.result == kWin);
    st.SettledHandResult = c.result;
    st.HandResultCodes[h] = c.result;
    return c.result;
}

// The soft-stand and double-down counts of a judged hand: every hand but a push, and its wins.
void countHandKinds(ProgramState& st, int result, bool doubled) {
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

// ---- Settling -----------------------------------------------------------------------------------

// A hand won or lost: the run of the other kind ends (into its histogram), this kind's run grows
// and its maximum follows.
void extendRun(std::int64_t& run, std::int64_t& longest, std::int64_t& otherRun,
               decltype(ProgramState::WinStreakCounts)& otherHistogram) {
    if (otherRun >= 1) countUp(otherHistogram[RunBar(otherRun)]);
    otherRun = 0;
    countUp(run);
    if (run > longest) longest = run;
}

// The money and runs of one hand that is not a push, a loss or a win, after its flags are in
// HandIsBlackjack and HandDoubled.
void settleDecided(ProgramState& st, double bet, bool loss) {
    const bool doubled = st.HandDoubled == 1;
    double bankroll = st.PlayerBankroll, accumulator = st.Accumulator;
    // One step of the hand's money, paid into (or taken from) the bankroll and the accumulator
    // alike.
    auto pay = [&bankroll, &accumulator](double amount) {
        bankroll += amount;
        accumulator += amount;
    };
    if (loss) {
        extendRun(st.ConsecutiveLosses, st.MaxConsecutiveLosses, st.ConsecutiveWins, st.WinStreakCounts);
        // The stake, and again for a double down unless the dealer has a blackjack.
        pay(-bet);
        if (doubled && st.DealerHasBlackjack == 0) pay(-bet);
    } else {
        extendRun(st.ConsecutiveWins, st.MaxConsecutiveWins, st.ConsecutiveLosses, st.LossStreakCounts);
        st.LastConsecutiveWins = st.ConsecutiveWins;
        st.LastWinDoubled = st.HandDoubled;
        // The stake, half more for a blackjack, again for a double down.
        pay(bet);
        if (st.HandIsBlackjack == 1) pay(0.5 * bet);
        if (doubled) pay(bet);
    }
    // A hand's steps all go one way, so holding the sums at the largest finite amount once is
    // the same as holding each step.
    st.PlayerBankroll = finiteMoney(bankroll);
    st.Accumulator = finiteMoney(accumulator);
}

// The settled hand's fields, as the settlement of hand h leaves them.
void loadSettledHand(ProgramState& st, int h) {
    st.SettledHandHardTotal = st.HandHardTotals[h];
    st.SettledHandSoftTotal = st.HandSoftTotals[h];
    st.HandIsBlackjack = st.HandBlackjackFlags[h];
    st.HandDoubled = st.HandDoubledFlags[h];
    st.SettledHandResult = st.HandResultCodes[h];
    st.HandStoodSoft = st.HandSoftStandFlags[h];
}

// The hands that are settled: against a dealer blackjack only the first.
int lastSettledHand(const ProgramState& st) {
    return st.DealerHasBlackjack == 1 ? std::min(st.HandsInPlay, 1) : st.HandsInPlay;
}

}  // namespace

void DetermineOutcomes(ProgramState& st, EngineContext& ctx) {
    const bool show = ctx.form().showsTable(st);
    const DealerHand dealer(st);
    for (int h = 1; h <= st.HandsInPlay; ++h) {
        const bool doubled = st.HandDoubledFlags[h] == 1;
        const int result = judgeHand(st, h, dealer);
        if (show) ctx.display.UpdateTableDisplay(kShowOutcome);
        countHandKinds(st, result, doubled);
    }
}

void SettleHands(ProgramState& st) {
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

}  // namespace bj
