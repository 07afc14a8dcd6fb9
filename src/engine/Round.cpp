// The round: its steps, written once for both play windows; the simulated round made of them;
// and each step's public form, which the interactive table's buttons take one at a time.

#include <string>

#include "engine/Dealing.h"
#include "engine/Decision.h"
#include "engine/HandTotals.h"

namespace bj {

namespace {

// ---- The steps of a round, for both play windows ------------------------------------------------

// The opening deal (see DealOpeningCards). Returns the seats at the table, by which the
// simulation's other seats draw before each of the dealer's passes.
int dealOpeningCards(ProgramState& st, detail::Dealing& deal, TableDisplay& display, PlayWindow window) {
    st.CurrentHand = 1;
    st.HandsInPlay = 1;
    display.UpdateTableDisplay(kShowPreviousMoney);
    st.DealerCardCount = 0;
    st.SplitHands = 1;
    const int seats = detail::drawSeatCount(st, deal.rng);
    deal.player(1, 1);
    deal.skip(seats - 1);
    deal.dealer(1, window);
    deal.player(2, 1);
    st.PlayerCardCount = 2;
    if (formOf(window).seatsBeforeUpCard) deal.skip(seats - 1);
    deal.dealer(2, window);
    st.DealerCardCount = 2;
    ClearRoundRecords(st);
    return seats;
}

// A hand's draw: one more card for the current hand. Returns its value.
int drawCard(ProgramState& st, detail::Dealing& deal) {
    const int card = ++st.PlayerCardCount;
    return deal.player(card, st.CurrentHand);
}

// The split of the current hand: the new hand, behind the last, starts with the current hand's
// second card (with its faces), and the current hand keeps its first card and waits for a new
// second one.
void splitCurrentHand(ProgramState& st) {
    st.HandWasSplit = 1;
    ++st.SplitHands;
    ++st.HandsInPlay;
    const int cur = st.CurrentHand, nh = st.HandsInPlay;
    const int moved = st.HandCards[2][cur];
    st.HandCards[1][nh] = moved;
    if (moved == 10) st.HandCardPictures[1][nh] = st.HandCardPictures[2][cur];
    st.HandCardSuits[1][nh] = st.HandCardSuits[2][cur];
    st.HandHardTotals[nh] = moved;
    st.HandSoftTotals[nh] = moved == 1 ? 11 : moved;
    st.HandCardCounts[nh] = 1;
    st.PlayerCardCount = 1;
}

// The next split hand becomes current, with its one card; its flags start clear.
void nextHand(ProgramState& st, PlayWindow window) {
    if (formOf(window).splitMarkPerHand) st.HandWasSplit = 0;
    st.HandIsBlackjack = 0;
    st.HandDoubled = 0;
    st.HandStoodSoft = 0;
    ++st.CurrentHand;
    st.PlayerCardCount = 1;
}

// The current hand's totals, flags and card count into its per-hand records.
void storeHand(ProgramState& st) {
    const int h = st.CurrentHand;
    st.HandHardTotals[h] = st.HardTotal;
    st.HandSoftTotals[h] = st.SoftTotal;
    st.HandBlackjackFlags[h] = st.HandIsBlackjack;
    st.HandDoubledFlags[h] = st.HandDoubled;
    st.HandSoftStandFlags[h] = st.HandStoodSoft;
    st.HandCardCounts[h] = st.PlayerCardCount;
}

// Whether every stored hand has busted (then the dealer draws nothing).
bool allHandsBusted(const ProgramState& st) {
    bool busted = true;
    for (int h = 1; h <= st.HandsInPlay; ++h)
        if (st.HandHardTotals[h] <= 21) busted = false;
    return busted;
}

void showPercent(detail::Dealing& deal, TableDisplay& display) {
    deal.sync();
    display.DrawPercentOfShoeUsed();
}

// The dealer's turn, in passes. Before a pass the cards of the window's form are skipped (the
// simulation's other seats draw before every pass, `seats` of them at the table; the interactive
// table burns one card before the first); then his hand is evaluated and shown. A blackjack of his
// ends the turn, as do player hands that have all busted and his stop rule; otherwise he draws
// and the next pass begins. His hand holds at most kMaxCards cards (his stop rule ends it long
// before). Each caller plays for one window, so the window is a template argument: each window's
// turn has its form fixed, and the simulated round's turn is compiled into the round itself.
template <PlayWindow window>
void dealerTurn(ProgramState& st, detail::Dealing& deal, TableDisplay& display, int seats) {
    constexpr const WindowForm& form = formOf(window);
    const bool show = form.showsTable(st);
    const bool allBusted = allHandsBusted(st);
    detail::RunningTotal dealer;
    for (int k = 1; k <= st.DealerCardCount; ++k) dealer.add(st.DealerCards[k]);
    for (bool first = true;; first = false) {
        if (form.seatsDrawAtDealerPasses)
            deal.skip(detail::drawBelow(deal.rng, 2 * seats) + 1);
        else if (first)
            deal.skip(1);
        dealer.setTotals(st);
        // The interactive table's burned card shows in the share of the shoe with his next card.
        if (form.seatsDrawAtDealerPasses || !first) showPercent(deal, display);
        if (show) display.UpdateTableDisplay(kShowDealerHand);
        if (DealerHoldsBlackjack(st)) {
            if (show && form.marksDealerBlackjack) display.UpdateTableDisplay(kDealerBlackjackNothing);
            st.DealerHasBlackjack = 1;
            return;
        }
        if (allBusted || DealerStands(st) || st.DealerCardCount >= kMaxCards) return;
        dealer.add(deal.dealer(++st.DealerCardCount, window));
    }
}

}  // namespace

// ---- The steps' operations that both windows call -----------------------------------------------

void ClearRoundRecords(ProgramState& st) {
    st.HandDoubled = 0;
    st.HandStoodSoft = 0;
    st.HandWasSplit = 0;
    st.HandIsBlackjack = 0;
    st.DealerHasBlackjack = 0;
    st.AcesSplit = 0;
    for (int h = 1; h <= kMaxHands; ++h) {
        st.HandHardTotals[h] = 0;
        st.HandSoftTotals[h] = 0;
        st.HandBlackjackFlags[h] = 0;
        st.HandDoubledFlags[h] = 0;
        st.HandSoftStandFlags[h] = 0;
        st.HandResultCodes[h] = kLoss;
        st.HandCardCounts[h] = 0;
    }
}

int SplitHandLimit(const ProgramState& st, PlayWindow window) {
    const int limit = st.SplitsAllowed;
    if (limit >= 1 && limit < kUnlimitedSplits) return limit;
    if (limit == kUnlimitedSplits) return formOf(window).unlimitedSplitHands;
    // A limit no loader lets through (see Engine.h).
    if (window == PlayWindow::Simulation) return limit >= 1 && limit <= kMaxHands ? limit : kMaxHands;
    return limit < 1 ? limit : kMaxHands;
}

bool DealerStands(const ProgramState& st) {
    const int softLimit = PlayedStopRule(st.DealerStopRule) == kHardSeventeen ? 17 : 16;
    return st.HardTotal > 16 || st.SoftTotal > softLimit;
}

void FinishRound(ProgramState& st, EngineContext& ctx) {
    DetermineOutcomes(st, ctx);
    SettleHands(st);
    if (ctx.form().scenarioBets) ComputeNextBet(st, ctx);
    CollectDiscards(st, DiscardSource::TableCards);
    ctx.display.UpdateTableDisplay(kShowCurrentMoney);
}

bool HandTakesCard(const ProgramState& st) { return st.PlayerCardCount < kMaxCards; }

bool HandStands(const ProgramState& st) { return st.HandDoubled == 1 || st.AcesSplit == 1 || st.HardTotal > 21; }

bool MarkSplitAces(ProgramState& st) {
    if (st.HandCards[1][st.CurrentHand] != 1) return false;
    st.AcesSplit = 1;
    return true;
}

// ---- The steps' public forms, which the interactive table's buttons take ------------------------

void DealOpeningCards(ProgramState& st, EngineContext& ctx) {
    detail::withDealing(st, ctx, [&](detail::Dealing& deal) { dealOpeningCards(st, deal, ctx.display, ctx.window); });
}

int DrawPlayerCard(ProgramState& st, EngineContext& ctx) {
    return detail::withDealing(st, ctx, [&](detail::Dealing& deal) { return drawCard(st, deal); });
}

bool Split(ProgramState& st) {
    if (!CanSplit(st, PlayWindow::Interactive)) return false;
    splitCurrentHand(st);
    return true;
}

void StartPlayersTurn(ProgramState& st, EngineContext& ctx) {
    st.HandBusted = 0;
    st.HandNote.clear();
    st.HandOutcomeTexts[1].clear();
    st.ActiveHand = 1;
    st.RoundSpare2 = 2;
    st.PlayerTurnOver = 0;
    ComputeHandTotals(st, HandSide::Player, 2);
    ctx.display.UpdateTableDisplay(kShowPlayerHand);
    if (PlayerHoldsBlackjack(st)) {
        st.HandNote = "BJ";
        st.HandIsBlackjack = 1;
        st.PlayerTurnOver = 1;
    }
    ComputeHandTotals(st, HandSide::Dealer, st.DealerCardCount);
    ctx.display.UpdateTableDisplay(kShowDealerHand);
    if (DealerHoldsBlackjack(st)) {
        st.DealerHasBlackjack = 1;
        st.PlayerTurnOver = 1;
    }
}

bool Hit(ProgramState& st, EngineContext& ctx) {
    const int h = st.CurrentHand;
    DrawPlayerCard(st, ctx);
    ComputeHandTotals(st, HandSide::Player, st.PlayerCardCount);
    ctx.display.UpdateTableDisplay(kShowPlayerHand);
    st.HandHardTotals[h] = st.HardTotal;
    st.HandSoftTotals[h] = st.SoftTotal;
    st.HandCardCounts[h] = st.PlayerCardCount;
    st.HandBusted = st.HardTotal > 21 ? 1 : 0;
    ShowPercentOfShoeUsed(ctx);
    return HandStands(st);
}

bool DoubleDown(ProgramState& st, EngineContext& ctx) {
    st.HandDoubled = 1;
    st.HandNote = "DD";
    return Hit(st, ctx);
}

namespace {

// Stores the current hand as it stands, with the strategy cell it falls into unless it busted.
void storeStandingHand(ProgramState& st) {
    ComputeHandTotals(st, HandSide::Player, st.PlayerCardCount);
    storeHand(st);
    if (st.HandBusted != 1) FindStrategyCell(st);
}

}  // namespace

NextToPlay Stay(ProgramState& st, EngineContext& ctx) {
    storeStandingHand(st);
    const bool handsLeft = st.CurrentHand < st.HandsInPlay;
    if (handsLeft && st.AcesSplit == 0 && st.HandWasSplit == 1) {
        nextHand(st, ctx.window);
        st.HandNote.clear();
        st.ActiveHand = st.CurrentHand;
        return NextToPlay::SplitHand;
    }
    if (handsLeft && st.AcesSplit == 1) {
        nextHand(st, ctx.window);
        Hit(st, ctx);
        storeStandingHand(st);
    }
    return NextToPlay::Dealer;
}

void PlayDealersTurn(ProgramState& st, EngineContext& ctx) {
    st.PlayerTurnOver = 1;
    detail::withDealing(st, ctx, [&](detail::Dealing& deal) {
        dealerTurn<PlayWindow::Interactive>(st, deal, ctx.display, 0);
    });
}

namespace {

// The simulated round after the simulation window's start-of-round calls, in the steps above.
//
// The round deals from the shoe through one Dealing, with its own copy of the generator, and
// writes the shoe back before every call out that may look at it (the share of the shoe, the end
// of the round). The window's callbacks draw nothing and leave the shoe, the cards and the totals
// as they are (the table display writes only its card counter, DisplayCardIndex; the split review
// at the very end moves CurrentHand), so the round keeps the current hand's totals as its cards
// come instead of adding them up again at every evaluation.
class SimulatedRound {
public:
    SimulatedRound(ProgramState& st, EngineContext& ctx)
        : st_(st), ctx_(ctx), display_(ctx.display), sim_(ctx.simulation), deal_(st, ctx.rng),
          cardDisplay_(kSimulationForm.showsTable(st)) {}

    void play() {
        dealOpening();
        playHands();
        dealerTurn<PlayWindow::Simulation>(st_, deal_, display_, seats_);
        end();
    }

private:
    void showPercent() { bj::showPercent(deal_, display_); }

    void dealOpening() {
        seats_ = dealOpeningCards(st_, deal_, display_, PlayWindow::Simulation);
        hand_ = detail::RunningTotal::of(st_.HandCards[1][1], st_.HandCards[2][1]);
        // The dealer's peek: with a blackjack he ends every hand before its decision is carried
        // out (there is then one hand: nothing is split).
        peek_ = IsBlackjack(2, detail::RunningTotal::of(st_.DealerCards[1], st_.DealerCards[2]).soft());
        showPercent();
        if (cardDisplay_) display_.UpdateTableDisplay(kHideCards);
    }

    // The player's hands, in order; split hands are added behind the last.
    void playHands() {
        for (;;) {
            playHand();
            if (cardDisplay_) display_.UpdateTableDisplay(kEndOfHandNothing);
            storeHand(st_);
            if (st_.HandsInPlay <= st_.CurrentHand) return;
            nextHand(st_, PlayWindow::Simulation);
            hand_ = detail::RunningTotal::of(st_.HandCards[1][st_.CurrentHand], drawCard(st_, deal_));
            showPercent();
        }
    }

    // The current hand, from its evaluation to its end, by the strategy's decisions.
    void playHand() {
        for (;;) {
            hand_.setTotals(st_);
            if (cardDisplay_) display_.UpdateTableDisplay(kShowPlayerHand);
            if (HandStands(st_)) return;
            const PlayDecision decision = detail::decidePlay(st_);
            // The dealer's blackjack ends the hand; what DecidePlay set stays.
            if (peek_) return;
            if (cardDisplay_ && sim_ && (st_.HandDoubled == 1 || st_.HandStoodSoft == 1))
                sim_->ShowStrategyNote(st_.HandDoubled == 1 ? "Double Down" : "Soft");
            if (decision == PlayDecision::Split) {
                split();
                continue;
            }
            if (decision == PlayDecision::Stand || !HandTakesCard(st_)) return;
            hand_.add(drawCard(st_, deal_));
            showPercent();
        }
    }

    void split() {
        if (cardDisplay_ && sim_) sim_->ShowHandSplit(std::to_string(st_.CurrentHand));
        splitCurrentHand(st_);
        if (sim_) sim_->ShowSplitCount(std::to_string(st_.SplitHands) + " hand split", cardDisplay_);
        hand_ = detail::RunningTotal::of(st_.HandCards[1][st_.CurrentHand], drawCard(st_, deal_));
        showPercent();
    }

    void end() {
        deal_.sync();
        ctx_.rng = deal_.rng;
        FinishRound(st_, ctx_);
        if (cardDisplay_ && st_.SplitHands > 1 && sim_) sim_->ReviewSplitHands();
    }

    ProgramState& st_;
    EngineContext& ctx_;
    TableDisplay& display_;
    SimulationControls* sim_;
    detail::Dealing deal_;
    const bool cardDisplay_;
    int seats_ = 0;
    bool peek_ = false;
    detail::RunningTotal hand_;
};

}  // namespace

void PlayRound(ProgramState& st, EngineContext& ctx) {
    if (SimulationControls* sim = ctx.simulation) {
        sim->RefreshDisplayWindows();
        sim->HideRoundControls();
    }
    SimulatedRound(st, ctx).play();
}

}  // namespace bj
