// The round: its steps, which both play windows take, the simulated round made of them, and the
// steps one at a time for the interactive table's buttons.

#include <charconv>
#include <cstring>

#include "engine/Betting.h"
#include "engine/Dealing.h"
#include "engine/Decision.h"
#include "engine/HandTotals.h"
#include "engine/Settlement.h"

namespace bj {

namespace {

// A whole number as the patterns "0" and "#0" show it.
struct NumberText {
    char buf[24];
    std::size_t len;
    explicit NumberText(long long v) : len(std::to_chars(buf, buf + sizeof buf, v).ptr - buf) {}
    std::string_view view() const { return {buf, len}; }
};

// Whether the dealer stands. A stop rule other than 1 plays as 0 ("Soft 17").
inline bool dealerStands(int hard, int soft, int stopRule) {
    const int softLimit = stopRule == 1 ? 17 : 16;
    return (hard > 16) | (soft > softLimit);
}

// The table's cards in the order the tray takes them back, kept as they are dealt: card k of a
// hand or of the dealer at 16 - k, so that each hand's cards from the last to the first are in a
// row and go to the tray in one fixed-size copy. Only what the round deals is written; entries
// past a hand's cards are copied beyond the tray's count and overwritten by the next copy.
struct TableCards {
    int hands[kMaxHands + 1][32];
    // As CollectDiscards leaves the tray: DealerCards(0) and zeros after the dealer's cards.
    alignas(16) int dealer[32];

    void player(int card, int hand, int v) { hands[hand][16 - card] = v; }
    // A dealer card past the fifteenth (never dealt from a real shoe) is not kept here; the
    // round then collects through CollectDiscards.
    void dealerCard(int card, int v) {
        BJ_CHECK(card <= kMaxCards);
        dealer[card <= kMaxCards ? 16 - card : 0] = v;
    }
    void clearDealerTail() { std::memset(dealer + 17, 0, 15 * sizeof(int)); }
};

// CollectDiscards(kTableCards) from the kept cards: the same tray, count and counters. With every
// card in one place (see Dealing::whole) the tray and the table hold only cards dealt from the
// shoe, so the tray's limit cannot bind; any other state goes through CollectDiscards with its
// limits.
[[gnu::always_inline]] inline void collectTable(ProgramState& st, TableCards& table, bool whole) {
    const int hands = st.HandsInPlay;
    const int dealer = st.DealerCardCount;
    if (!whole || static_cast<unsigned>(dealer) > static_cast<unsigned>(kMaxCards)) [[unlikely]] {
        CollectDiscards(st, kTableCards);
        return;
    }
    int* tray = st.DiscardTray.data() + 1;
    int count = st.DiscardCount;
    for (int h = hands; h >= 1; --h) {
        const int cards = st.HandCardCounts[h];
        std::memcpy(tray + count, table.hands[h] + 16 - cards, 16 * sizeof(int));
        count += cards;
    }
    table.dealer[16] = st.DealerCards[0];
    std::memcpy(tray + count, table.dealer + 16 - dealer, 16 * sizeof(int));
    st.DiscardCount = count + dealer;
    // The walk leaves its counters behind: no hand, and hand 1's card count.
    st.CurrentHand = 0;
    st.PlayerCardCount = st.HandCardCounts[1];
}

// Keeps nothing: the interactive table's cards go back to the tray through CollectDiscards.
struct NoTableCards {
    void player(int, int, int) {}
    void dealerCard(int, int) {}
};

// ---- The steps of a round, for both play windows ----------------------------------------------

// What a round starts from: one hand, no dealer card, no split; the money before the round shown.
inline void beginRound(ProgramState& st, TableDisplay& display) {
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
template <class Table>
[[gnu::always_inline]] inline Opening dealOpeningCards(ProgramState& st, detail::Dealing& deal, Table& table,
                                                       PlayWindow window) {
    Opening o;
    o.seats = detail::drawSeatCount(st, deal.rng);
    auto player = [&](int card) {
        const int v = deal.player(card, 1);
        table.player(card, 1, v);
        return v;
    };
    auto dealer = [&](int card) {
        const int v = deal.dealer(card, window);
        table.dealerCard(card, v);
        return v;
    };
    const int p1 = player(1);
    deal.skip(o.seats - 1);
    const int d1 = dealer(1);
    o.player.set(p1, player(2));
    st.PlayerCardCount = 2;
    if (window == PlayWindow::Simulation) deal.skip(o.seats - 1);
    o.dealer.set(d1, dealer(2));
    st.DealerCardCount = 2;
    ClearRoundRecords(st);
    return o;
}

// A hand's draw: one more card for the current hand. Returns its value.
template <class Table>
[[gnu::always_inline]] inline int drawCard(ProgramState& st, detail::Dealing& deal, Table& table) {
    const int card = ++st.PlayerCardCount, hand = st.CurrentHand;
    const int v = deal.player(card, hand);
    table.player(card, hand, v);
    return v;
}

// The split of the current hand: the new hand, behind the last, starts with the current hand's
// second card (with its faces), and the current hand keeps its first card and waits for a new
// second one.
template <class Table>
inline void splitHand(ProgramState& st, Table& table) {
    st.HandWasSplit = 1;
    ++st.SplitHands;
    ++st.HandsInPlay;
    const int cur = st.CurrentHand, nh = st.HandsInPlay;
    const int moved = st.HandCards[2][cur];
    st.HandCards[1][nh] = moved;
    table.player(1, nh, moved);
    if (moved == 10) st.HandCardPictures[1][nh] = st.HandCardPictures[2][cur];
    st.HandCardSuits[1][nh] = st.HandCardSuits[2][cur];
    st.HandHardTotals[nh] = moved;
    st.HandSoftTotals[nh] = moved == 1 ? 11 : moved;
    st.HandCardCounts[nh] = 1;
    st.PlayerCardCount = 1;
}

// The next split hand becomes current, with its one card; its flags start clear.
inline void nextHand(ProgramState& st) {
    st.HandIsBlackjack = 0;
    st.HandDoubled = 0;
    st.HandStoodSoft = 0;
    ++st.CurrentHand;
    st.PlayerCardCount = 1;
}

inline void storeHand(ProgramState& st) {
    const int h = st.CurrentHand;
    st.HandHardTotals[h] = st.HardTotal;
    st.HandSoftTotals[h] = st.SoftTotal;
    st.HandBlackjackFlags[h] = st.HandIsBlackjack;
    st.HandDoubledFlags[h] = st.HandDoubled;
    st.HandSoftStandFlags[h] = st.HandStoodSoft;
    st.HandCardCounts[h] = st.PlayerCardCount;
}

// Whether every stored hand has busted (then the dealer draws nothing).
inline bool allHandsBusted(const ProgramState& st) {
    bool busted = true;
    for (int h = 1; h <= st.HandsInPlay; ++h)
        if (st.HandHardTotals[h] <= 21) busted = false;
    return busted;
}

// A dealer blackjack: two cards of soft 21 (after ComputeHandTotals for the dealer).
inline bool dealerBlackjack(const ProgramState& st) { return st.SoftTotal == 21 && st.DealerCardCount == 2; }

// The split's text for the split label: "2 hand split".
struct SplitCountText {
    char text[40];
    std::size_t len;
    explicit SplitCountText(int splitHands) {
        const auto end = std::to_chars(text, text + 16, splitHands).ptr;
        constexpr std::string_view suffix = " hand split";
        suffix.copy(end, suffix.size());
        len = static_cast<std::size_t>(end - text) + suffix.size();
    }
    std::string_view view() const { return {text, len}; }
};

// The end of a round (after the dealer's play, his totals in HardTotal and SoftTotal): every
// hand judged and settled, in the simulation the next bet, the table's cards to the tray and the
// money after the round shown.
template <class CollectTable>
[[gnu::always_inline]] inline void endRound(ProgramState& st, TableDisplay& display, PlayWindow window,
                                            bool showOutcomes, CollectTable collectTable) {
    if (showOutcomes)
        detail::judgeAndSettle<true>(st, display);
    else
        detail::judgeAndSettle<false>(st, display);
    if (window == PlayWindow::Simulation) detail::computeNextBet(st, display);
    collectTable();
    display.UpdateTableDisplay(kShowCurrentMoney);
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
        st.HandResultCodes[h] = 0;
        st.HandCardCounts[h] = 0;
    }
}

// ---- The round's steps for the interactive table ----------------------------------------------

void DealOpeningCards(ProgramState& st, EngineContext& ctx) {
    beginRound(st, ctx.display);
    detail::withDealing(st, ctx, [&](detail::Dealing& deal) {
        NoTableCards table;
        dealOpeningCards(st, deal, table, ctx.window);
    });
}

int DrawPlayerCard(ProgramState& st, EngineContext& ctx) {
    return detail::withDealing(st, ctx, [&](detail::Dealing& deal) {
        NoTableCards table;
        return drawCard(st, deal, table);
    });
}

bool SplitHand(ProgramState& st) {
    // The casino's limit; 11 is unlimited: the round's 15 hands.
    if ((st.SplitsAllowed < 11 && st.HandsInPlay >= st.SplitsAllowed) || st.HandsInPlay >= kMaxHands) return false;
    NoTableCards table;
    splitHand(st, table);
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

void Hit(ProgramState& st, EngineContext& ctx) {
    const int h = st.CurrentHand;
    DrawPlayerCard(st, ctx);
    ComputeHandTotals(st, kPlayerSide, st.PlayerCardCount);
    ctx.display.UpdateTableDisplay(kShowPlayerHand);
    st.HandHardTotals[h] = st.HardTotal;
    st.HandSoftTotals[h] = st.SoftTotal;
    st.HandCardCounts[h] = st.PlayerCardCount;
    st.HandBusted = st.HardTotal > 21 ? 1 : 0;
    ShowPercentOfShoeUsed(ctx);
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
    endRound(st, ctx.display, ctx.window, ctx.window == PlayWindow::Interactive || st.CardDisplayEnabled == 1,
             [&] { CollectDiscards(st, kTableCards); });
}

namespace {

// The simulated round after the simulation window's start-of-round calls, in its steps. It is
// written once with the card display and once without (the display may be switched between
// rounds, never during one): the round without it then tests nothing for it.
//
// The round deals from the shoe through a Dealing, with its own copy of the generator, and writes
// the shoe back before every call out. The window's callbacks only read the state (they never
// draw and change nothing), so what the round has read it need not read again: the totals of the
// current hand and of the dealer are kept as the cards come.
template <bool cardDisplay>
class SimulatedRound {
public:
    // The table's cards are held apart from the round's own values (an array among them would
    // keep them all in memory).
    SimulatedRound(ProgramState& st, EngineContext& ctx, TableCards& table)
        : st_(st), ctx_(ctx), display_(ctx.display), sim_(ctx.simulation), deal_(st, ctx.rng), table_(table) {
        table_.clearDealerTail();
    }

    [[gnu::always_inline]] void play() {
        dealOpening();
        playHands();
        playDealer();
        end();
    }

private:
    [[gnu::always_inline]] void showPercent() {
        deal_.sync();
        display_.ShowPercentOfShoeUsed();
    }

    [[gnu::always_inline]] void dealOpening() {
        const Opening opening = dealOpeningCards(st_, deal_, table_, PlayWindow::Simulation);
        seats_ = opening.seats;
        hand_ = opening.player;
        dealer_ = opening.dealer;
        // The dealer's peek: with a blackjack (an ace and a ten-valued card) he ends every hand
        // before its decision is carried out (there is then one hand: nothing is split).
        peek_ = dealer_.hard == 11 && dealer_.ace;
        showPercent();
        if (cardDisplay) display_.UpdateTableDisplay(kHideCards);
    }

    // The player's hands, in order; split hands are added behind the last.
    [[gnu::always_inline]] void playHands() {
        for (;;) {
            playHand();
            if (cardDisplay) display_.UpdateTableDisplay(kEndOfHandNothing);
            storeHand(st_);
            if (st_.HandsInPlay <= st_.CurrentHand) return;
            st_.HandWasSplit = 0;
            nextHand(st_);
            hand_.set(st_.HandCards[1][st_.CurrentHand], drawCard(st_, deal_, table_));
            showPercent();
        }
    }

    // The current hand, from its evaluation to its end, by the strategy's decisions.
    [[gnu::always_inline]] void playHand() {
        for (;;) {
            detail::setTotals(st_, hand_.hard, hand_.ace);
            if (cardDisplay) display_.UpdateTableDisplay(kShowPlayerHand);
            // A doubled hand has drawn its one card, split aces take one card each.
            if (st_.HandDoubled == 1 || st_.AcesSplit == 1 || hand_.hard > 21) return;
            const int decision = detail::decidePlay(st_);
            // The dealer's blackjack ends the hand; what DecidePlay set stays.
            if (peek_) return;
            if (cardDisplay && sim_ && (st_.HandDoubled == 1 || st_.HandStoodSoft == 1))
                sim_->ShowStrategyNote(st_.HandDoubled == 1 ? "Double Down" : "Soft");
            if (decision == kSplit) {
                split();
                continue;
            }
            // A hand that holds the most cards a hand can hold stands.
            if (decision == kStand || st_.PlayerCardCount >= kMaxCards) return;
            hand_.add(drawCard(st_, deal_, table_));
            showPercent();
        }
    }

    [[gnu::always_inline]] void split() {
        if (cardDisplay && sim_) sim_->ShowHandSplit(NumberText(st_.CurrentHand).view());
        splitHand(st_, table_);
        if (sim_) sim_->ShowSplitCount(SplitCountText(st_.SplitHands).view(), cardDisplay);
        hand_.set(st_.HandCards[1][st_.CurrentHand], drawCard(st_, deal_, table_));
        showPercent();
    }

    // The dealer; the other seats draw before each of his passes. The player's hands are done:
    // whether all of them busted is the same at every pass, and each pass's walk over them leaves
    // the last hand current (the dealer's totals replace its totals).
    [[gnu::always_inline]] void playDealer() {
        const bool allBusted = allHandsBusted(st_);
        const int hands = st_.HandsInPlay;
        st_.CurrentHand = hands;
        st_.PlayerCardCount = st_.HandCardCounts[hands];
        const int stopRule = st_.DealerStopRule;
        for (;;) {
            deal_.skip(detail::drawBelow(deal_.rng, 2 * seats_) + 1);
            detail::setTotals(st_, dealer_.hard, dealer_.ace);
            showPercent();
            if (cardDisplay) display_.UpdateTableDisplay(kShowDealerHand);
            if (dealerBlackjack(st_)) {
                if (cardDisplay) display_.UpdateTableDisplay(kDealerBlackjackNothing);
                st_.DealerHasBlackjack = 1;
            }
            if (allBusted || st_.DealerHasBlackjack == 1 || dealerStands(st_.HardTotal, st_.SoftTotal, stopRule)) return;
            const int card = ++st_.DealerCardCount;
            const int v = deal_.dealer(card);
            table_.dealerCard(card, v);
            dealer_.add(v);
        }
    }

    [[gnu::always_inline]] void end() {
        deal_.sync();
        ctx_.rng = deal_.rng;
        endRound(st_, display_, PlayWindow::Simulation, ctx_.window == PlayWindow::Interactive || cardDisplay,
                 [this] { collectTable(st_, table_, deal_.whole); });
        if (cardDisplay && st_.SplitHands > 1 && sim_) sim_->ReviewSplitHands();
    }

    ProgramState& st_;
    EngineContext& ctx_;
    TableDisplay& display_;
    SimulationControls* sim_;
    detail::Dealing deal_;
    TableCards& table_;
    int seats_ = 0;
    bool peek_ = false;
    detail::Count hand_, dealer_;
};

// One function for each form of the round.
template <bool cardDisplay>
[[gnu::noinline]] void playRound(ProgramState& st, EngineContext& ctx) {
    beginRound(st, ctx.display);
    TableCards table;
    SimulatedRound<cardDisplay>(st, ctx, table).play();
}

}  // namespace

void PlayRound(ProgramState& st, EngineContext& ctx) {
    if (SimulationControls* sim = ctx.simulation) {
        sim->RefreshDisplayWindows();
        sim->HideRoundControls();
    }
    if (st.CardDisplayEnabled == 1)
        playRound<true>(st, ctx);
    else
        playRound<false>(st, ctx);
}

}  // namespace bj
