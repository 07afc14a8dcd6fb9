// The round: its steps, which both play windows take, the simulated round made of them, and the
// steps one at a time for the interactive table's buttons.

#include <algorithm>
#include <string>

#include "engine/Dealing.h"
#include "engine/Decision.h"
#include "engine/HandTotals.h"

namespace bj {

namespace {

// Whether the dealer stands. A stop rule other than "Hard 17" plays as "Soft 17".
bool dealerStands(int hard, int soft, int stopRule) {
    const int softLimit = stopRule == kHardSeventeen ? 17 : 16;
    return hard > 16 || soft > softLimit;
}

// ---- The steps of a round, for both play windows ----------------------------------------------

// What a round starts from: one hand, no dealer card, no split; the money before the round shown.
void beginRound(ProgramState& st, TableDisplay& display) {
    st.CurrentHand = 1;
    st.HandsInPlay = 1;
    display.UpdateTableDisplay(kShowPreviousMoney);
    st.DealerCardCount = 0;
    st.SplitHands = 1;
}

// The cards of the opening deal and the seats' count.
struct Opening {
    int seats;
    detail::Count player, dealer;
};

// The opening deal: the seats, then the player's first card, the other seats' cards, the hole
// card, the player's second card, (in the simulation the other seats' cards again,) the up card;
// then the round's records are cleared.
Opening dealOpeningCards(ProgramState& st, detail::Dealing& deal, PlayWindow window) {
    Opening o;
    o.seats = detail::drawSeatCount(st, deal.rng);
    const int p1 = deal.player(1, 1);
    deal.skip(o.seats - 1);
    const int d1 = deal.dealer(1, window);
    o.player.set(p1, deal.player(2, 1));
    st.PlayerCardCount = 2;
    if (window == PlayWindow::Simulation) deal.skip(o.seats - 1);
    o.dealer.set(d1, deal.dealer(2, window));
    st.DealerCardCount = 2;
    ClearRoundRecords(st);
    return o;
}

// A hand's draw: one more card for the current hand. Returns its value.
int drawCard(ProgramState& st, detail::Dealing& deal) {
    const int card = ++st.PlayerCardCount;
    return deal.player(card, st.CurrentHand);
}

// The split of the current hand: the new hand, behind the last, starts with the current hand's
// second card (with its faces), and the current hand keeps its first card and waits for a new
// second one.
void splitHand(ProgramState& st) {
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
void nextHand(ProgramState& st) {
    st.HandIsBlackjack = 0;
    st.HandDoubled = 0;
    st.HandStoodSoft = 0;
    ++st.CurrentHand;
    st.PlayerCardCount = 1;
}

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

// A dealer blackjack: two cards of soft 21 (after ComputeHandTotals for the dealer).
bool dealerBlackjack(const ProgramState& st) { return st.SoftTotal == 21 && st.DealerCardCount == 2; }

// The end of a round (after the dealer's play, his totals in HardTotal and SoftTotal): every
// hand judged and settled, in the simulation the next bet, the table's cards to the tray and the
// money after the round shown.
void endRound(ProgramState& st, EngineContext& ctx) {
    DetermineOutcomes(st, ctx);
    SettleHands(st);
    if (ctx.window == PlayWindow::Simulation) ComputeNextBet(st, ctx);
    CollectDiscards(st, kTableCards);
    ctx.display.UpdateTableDisplay(kShowCurrentMoney);
}

}  // namespace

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

// ---- The round's steps for the interactive table ----------------------------------------------

void DealOpeningCards(ProgramState& st, EngineContext& ctx) {
    beginRound(st, ctx.display);
    detail::withDealing(st, ctx, [&](detail::Dealing& deal) {
        dealOpeningCards(st, deal, ctx.window);
    });
}

int DrawPlayerCard(ProgramState& st, EngineContext& ctx) {
    return detail::withDealing(st, ctx, [&](detail::Dealing& deal) {
        return drawCard(st, deal);
    });
}

bool HandTakesCard(const ProgramState& st) { return st.PlayerCardCount < kMaxCards; }

bool HandStands(const ProgramState& st) { return st.HandDoubled == 1 || st.AcesSplit == 1 || st.HardTotal > 21; }

bool SplitAllowed(const ProgramState& st, PlayWindow window) {
    const int limit = st.SplitsAllowed;
    int hands;
    if (window == PlayWindow::Interactive)
        hands = limit < kUnlimitedSplits ? limit : kMaxHands;
    else  // the strategy takes "Unlimited" as 11 hands, and a limit below 1 as none
        hands = limit >= 1 && limit <= kMaxHands ? limit : kMaxHands;
    return st.HandsInPlay < std::min(hands, kMaxHands);
}

bool SplitHand(ProgramState& st) {
    if (!SplitAllowed(st, PlayWindow::Interactive)) return false;
    splitHand(st);
    return true;
}

bool MarkSplitAces(ProgramState& st) {
    if (st.HandCards[1][st.CurrentHand] != 1) return false;
    st.AcesSplit = 1;
    return true;
}

void NextSplitHand(ProgramState& st) { nextHand(st); }

void StoreHand(ProgramState& st) { storeHand(st); }

void StartPlayersTurn(ProgramState& st, EngineContext& ctx) {
    st.HandBusted = 0;
    st.HandNote.clear();
    st.HandOutcomeTexts[1].clear();
    st.ActiveHand = 1;
    st.RoundSpare2 = 2;
    st.PlayerTurnOver = 0;
    ComputeHandTotals(st, kPlayerSide, 2);
    ctx.display.UpdateTableDisplay(kShowPlayerHand);
    // The deal's two cards of soft 21 are a blackjack (no hand has been split yet).
    if (st.SoftTotal == 21) {
        st.HandNote = "BJ";
        st.HandIsBlackjack = 1;
        st.PlayerTurnOver = 1;
    }
    ComputeHandTotals(st, kDealerSide, st.DealerCardCount);
    ctx.display.UpdateTableDisplay(kShowDealerHand);
    if (dealerBlackjack(st)) {
        st.DealerHasBlackjack = 1;
        st.PlayerTurnOver = 1;
    }
}

bool Hit(ProgramState& st, EngineContext& ctx) {
    const int h = st.CurrentHand;
    DrawPlayerCard(st, ctx);
    ComputeHandTotals(st, kPlayerSide, st.PlayerCardCount);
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
    ComputeHandTotals(st, kPlayerSide, st.PlayerCardCount);
    storeHand(st);
    if (st.HandBusted != 1) FindStrategyCell(st);
}

}  // namespace

NextToPlay Stay(ProgramState& st, EngineContext& ctx) {
    storeStandingHand(st);
    const bool handsLeft = st.CurrentHand < st.HandsInPlay;
    if (handsLeft && st.AcesSplit == 0 && st.HandWasSplit == 1) {
        nextHand(st);
        st.HandNote.clear();
        st.ActiveHand = st.CurrentHand;
        return NextToPlay::SplitHand;
    }
    if (handsLeft && st.AcesSplit == 1) {
        nextHand(st);
        Hit(st, ctx);
        storeStandingHand(st);
    }
    return NextToPlay::Dealer;
}

bool DealerStands(const ProgramState& st) { return dealerStands(st.HardTotal, st.SoftTotal, st.DealerStopRule); }

void PlayDealersTurn(ProgramState& st, EngineContext& ctx) {
    st.PlayerTurnOver = 1;
    SkipCards(st, ctx, 1);
    ComputeHandTotals(st, kDealerSide, st.DealerCardCount);
    ctx.display.UpdateTableDisplay(kShowDealerHand);
    if (dealerBlackjack(st)) {
        st.DealerHasBlackjack = 1;
        return;
    }
    if (allHandsBusted(st)) return;
    // The dealer's hand holds at most 15 cards (his stop rules end it long before).
    while (!DealerStands(st) && st.DealerCardCount < kMaxCards) {
        ++st.DealerCardCount;
        DealDealerCard(st, ctx, st.DealerCardCount);
        ComputeHandTotals(st, kDealerSide, st.DealerCardCount);
        ctx.display.UpdateTableDisplay(kShowDealerHand);
        ShowPercentOfShoeUsed(ctx);
    }
}

void EndRound(ProgramState& st, EngineContext& ctx) {
    ComputeHandTotals(st, kDealerSide, st.DealerCardCount);
    endRound(st, ctx);
}

namespace {

// The simulated round after the simulation window's start-of-round calls, in its steps.
//
// The round deals from the shoe through a Dealing, with its own copy of the generator, and writes
// the shoe back before every call out. The window's callbacks only read the state (they never
// draw and change nothing), so what the round has read it need not read again: the totals of the
// current hand and of the dealer are kept as the cards come.
class SimulatedRound {
public:
    SimulatedRound(ProgramState& st, EngineContext& ctx)
        : st_(st), ctx_(ctx), display_(ctx.display), sim_(ctx.simulation), deal_(st, ctx.rng),
          cardDisplay_(st.CardDisplayEnabled == 1) {}

    void play() {
        dealOpening();
        playHands();
        playDealer();
        end();
    }

private:
    void showPercent() {
        deal_.sync();
        display_.ShowPercentOfShoeUsed();
    }

    void dealOpening() {
        const Opening opening = dealOpeningCards(st_, deal_, PlayWindow::Simulation);
        seats_ = opening.seats;
        hand_ = opening.player;
        dealer_ = opening.dealer;
        // The dealer's peek: with a blackjack (an ace and a ten-valued card) he ends every hand
        // before its decision is carried out (there is then one hand: nothing is split).
        peek_ = dealer_.hard == 11 && dealer_.ace;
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
            st_.HandWasSplit = 0;
            nextHand(st_);
            hand_.set(st_.HandCards[1][st_.CurrentHand], drawCard(st_, deal_));
            showPercent();
        }
    }

    // The current hand, from its evaluation to its end, by the strategy's decisions.
    void playHand() {
        for (;;) {
            detail::setTotals(st_, hand_.hard, hand_.ace);
            if (cardDisplay_) display_.UpdateTableDisplay(kShowPlayerHand);
            if (HandStands(st_)) return;
            const int decision = detail::decidePlay(st_);
            // The dealer's blackjack ends the hand; what DecidePlay set stays.
            if (peek_) return;
            if (cardDisplay_ && sim_ && (st_.HandDoubled == 1 || st_.HandStoodSoft == 1))
                sim_->ShowStrategyNote(st_.HandDoubled == 1 ? "Double Down" : "Soft");
            if (decision == kSplit) {
                split();
                continue;
            }
            if (decision == kStand || !HandTakesCard(st_)) return;
            hand_.add(drawCard(st_, deal_));
            showPercent();
        }
    }

    void split() {
        if (cardDisplay_ && sim_) sim_->ShowHandSplit(std::to_string(st_.CurrentHand));
        splitHand(st_);
        if (sim_) sim_->ShowSplitCount(std::to_string(st_.SplitHands) + " hand split", cardDisplay_);
        hand_.set(st_.HandCards[1][st_.CurrentHand], drawCard(st_, deal_));
        showPercent();
    }

    // The dealer; the other seats draw before each of his passes. The player's hands are done:
    // whether all of them busted is the same at every pass, and each pass's walk over them leaves
    // the last hand current (the dealer's totals replace its totals).
    void playDealer() {
        const bool allBusted = allHandsBusted(st_);
        const int hands = st_.HandsInPlay;
        st_.CurrentHand = hands;
        st_.PlayerCardCount = st_.HandCardCounts[hands];
        const int stopRule = st_.DealerStopRule;
        for (;;) {
            deal_.skip(detail::drawBelow(deal_.rng, 2 * seats_) + 1);
            detail::setTotals(st_, dealer_.hard, dealer_.ace);
            showPercent();
            if (cardDisplay_) display_.UpdateTableDisplay(kShowDealerHand);
            if (dealerBlackjack(st_)) {
                if (cardDisplay_) display_.UpdateTableDisplay(kDealerBlackjackNothing);
                st_.DealerHasBlackjack = 1;
            }
            if (allBusted || st_.DealerHasBlackjack == 1 || dealerStands(st_.HardTotal, st_.SoftTotal, stopRule)) return;
            const int card = ++st_.DealerCardCount;
            dealer_.add(deal_.dealer(card));
        }
    }

    void end() {
        deal_.sync();
        ctx_.rng = deal_.rng;
        endRound(st_, ctx_);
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
    detail::Count hand_, dealer_;
};

}  // namespace

void PlayRound(ProgramState& st, EngineContext& ctx) {
    if (SimulationControls* sim = ctx.simulation) {
        sim->RefreshDisplayWindows();
        sim->HideRoundControls();
    }
    beginRound(st, ctx.display);
    SimulatedRound(st, ctx).play();
}

}  // namespace bj
