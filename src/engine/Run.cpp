// The run reset and the end-of-hand step with its reshuffle rule.

#include "engine/Dealing.h"
#include "engine/Money.h"

namespace bj {

namespace {

// Does nothing when the context carries no clock seeding; the generator then goes on from its
// present state.
void seedFromClock(EngineContext& ctx) {
    if (ctx.seedFromClock) ctx.seedFromClock();
}

// Every counter, run, maximum, histogram and strategy-cell count of a run at 0.
void clearRunStatistics(ProgramState& st) {
    st.HandBusts = 0;
    st.DealerBusts = 0;
    st.HandWins = 0;
    st.Pushes = 0;
    st.DealerWins = 0;
    st.DoubleDownHands = 0;
    st.DoubleDownWins = 0;
    st.SoftStandHands = 0;
    st.SoftStandWins = 0;
    st.TotalWins = 0;

    st.Accumulator = 0;
    st.MaxAccumulator = 0;
    st.MaxNet = 0;
    st.ConsecutiveLosses = 0;
    st.ConsecutiveWins = 0;

    st.TotalHands = 0;
    st.MaxConsecutiveLosses = 0;
    st.MaxConsecutiveWins = 0;
    st.SplitHands = 0;

    for (int card = 1; card <= 10; ++card)
        for (int row = 1; row <= kStrategyRows; ++row) {
            st.StrategyCellWins[card][row] = 0;
            st.StrategyCellHands[card][row] = 0;
        }
    // Bar 10 also holds the longer runs: a run of 13 is counted there.
    for (int n = 1; n <= 10; ++n) {
        st.LossStreakCounts[n] = 0;
        st.WinStreakCounts[n] = 0;
    }
}

}  // namespace

// Starts a run afresh. The deck count is made playable before the shuffle, which is given it, and
// the shoe position returns to 0 before the new shoe is shuffled and its card burned.
void ResetRun(ProgramState& st, EngineContext& ctx) {
    const WindowForm& form = ctx.form();
    if (!form.scenarioBets) {
        st.RunResultsCount = 0;
        st.BankrollFloor = 0;
    }
    if (form.seedsFromClock) seedFromClock(ctx);
    st.ShoeDeckCount = detail::playableDecks(st.ShoeDeckCount);
    ctx.display.UpdateTableDisplay(kNothing);
    st.CutCardPosition = 0;
    st.ShoePosition = 0;
    ctx.display.UpdateTableDisplay(kShowNewShoeIndicator);
    st.ReshuffleCount = 1;
    ShuffleShoe(st, ctx, ShuffleKind::NewShoe, st.ShoeDeckCount);
    BurnCard(st);
    ctx.display.UpdateTableDisplay(kClearIndicator);

    // Either way the bankroll starts equal to the buy-in, so net winnings start at 0.
    if (form.scenarioBets) {
        st.CurrentBet = st.ScaledBaseBet;
        st.PreviousUnitBet = st.ScaledBaseBet;
        st.PlayerBankroll = st.BuyIn;
    } else {
        st.CurrentBet = 5;
        st.PreviousUnitBet = 5;
        st.PlayerBankroll = 0;
        st.BuyIn = 0;
    }

    clearRunStatistics(st);
    IndexStrategyRows(st);
}

// Whether the run should end. Winnings above the goal end it only during a losing run: with a goal
// of 100, a net of 120 after a win plays on, and a loss of 10 then stops it at 110, while a loss
// of 30 leaves 90 and play continues.
bool LimitReached(const ProgramState& st) {
    return st.PlayerBankroll <= st.BankrollFloor || st.TotalHands >= st.MaxHands ||
           (netWinnings(st) > st.Goal && st.ConsecutiveLosses > 0);
}

namespace {

// With fewer than four decks, every check asks for a reshuffle, wherever the cut card is.
bool reshuffleDue(const ProgramState& st) { return st.ShoeDeckCount < 4 || st.ShoePosition > st.CutCardPosition; }

void reshuffle(ProgramState& st, EngineContext& ctx);

}  // namespace

// The limits are judged before the reshuffle, and a due reshuffle takes place even when one is
// reached.
bool CheckLimitsAndReshuffle(ProgramState& st, EngineContext& ctx) {
    const bool limit = LimitReached(st);
    if (limit && ctx.simulation) ctx.simulation->ShowLimitsReached();
    if (reshuffleDue(st)) reshuffle(st, ctx);
    return limit;
}

void ReshuffleIfDue(ProgramState& st, EngineContext& ctx) {
    if (reshuffleDue(st)) reshuffle(st, ctx);
}

namespace {

void reshuffle(ProgramState& st, EngineContext& ctx) {
    const WindowForm& form = ctx.form();
    CollectDiscards(st, DiscardSource::RestOfShoe);
    ++st.ReshuffleCount;
    // The count starts at 1, so 98 riffles take it to 99 and the next reshuffle brings a new shoe.
    if (st.ReshuffleCount >= 100) {
        ctx.display.UpdateTableDisplay(kShowNewShoeIndicator);
        if (form.seedsFromClock) seedFromClock(ctx);
        ShuffleShoe(st, ctx, ShuffleKind::NewShoe, st.ShoeDeckCount);
        st.ReshuffleCount = 1;
    } else {
        ctx.display.UpdateTableDisplay(kShowRiffleIndicator);
        ShuffleShoe(st, ctx, ShuffleKind::Riffle, st.ShoeDeckCount);
    }
    BurnCard(st);
    ctx.display.UpdateTableDisplay(kClearIndicator);
    if (form.showsPercentAfterReshuffle) ShowPercentOfShoeUsed(ctx);
}

}  // namespace

}  // namespace bj
