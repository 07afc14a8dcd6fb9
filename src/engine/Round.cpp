// A simulated round from the deal to the next bet.

#include <charconv>

#include "engine/Hot.h"

namespace bj {

namespace {

// A whole number as the patterns "0" and "#0" show it.
struct NumberText {
    char buf[24];
    std::size_t len;
    explicit NumberText(long long v) : len(std::to_chars(buf, buf + sizeof buf, v).ptr - buf) {}
    std::string_view view() const { return {buf, len}; }
};

inline bool dealerShowsAceAndTen(const ProgramState& st) {
    const int a = st.DealerCards[1], b = st.DealerCards[2];
    return (a == 1 && b == 10) || (a == 10 && b == 1);
}

// Whether the dealer stands. A stop rule other than 1 plays as 0 ("Soft 17").
inline bool dealerStands(const ProgramState& st) {
    const int softLimit = st.DealerStopRule == 1 ? 17 : 16;
    return (st.HardTotal > 16) | (st.SoftTotal > softLimit);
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

// The split of the current hand; `count` follows the current hand's new cards.
void splitHand(ProgramState& st, EngineContext& ctx, detail::Dealing& deal, bool cardDisplay, detail::Count& count) {
    SimulationControls* sim = ctx.simulation;
    if (cardDisplay && sim) sim->ShowHandSplit(NumberText(st.CurrentHand).view());
    st.HandWasSplit = 1;
    ++st.SplitHands;
    ++st.HandsInPlay;
    if (sim) {
        char text[40];
        const auto end = std::to_chars(text, text + 16, st.SplitHands).ptr;
        constexpr std::string_view suffix = " hand split";
        suffix.copy(end, suffix.size());
        sim->ShowSplitCount(std::string_view(text, static_cast<std::size_t>(end - text) + suffix.size()), cardDisplay);
    }
    // The new hand starts with the current hand's second card, with its faces.
    const int cur = st.CurrentHand, nh = st.HandsInPlay;
    st.HandCards[1][nh] = st.HandCards[2][cur];
    if (st.HandCards[2][cur] == 10) st.HandCardPictures[1][nh] = st.HandCardPictures[2][cur];
    st.HandCardSuits[1][nh] = st.HandCardSuits[2][cur];
    count.set(st.HandCards[1][cur], deal.player(2, cur));
    deal.sync();
    ctx.display.ShowPercentOfShoeUsed();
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

void PlayRound(ProgramState& st, EngineContext& ctx) {
    TableDisplay& display = ctx.display;
    SimulationControls* sim = ctx.simulation;

    if (sim) {
        sim->RefreshDisplayWindows();
        sim->HideRoundControls();
    }
    st.CurrentHand = 1;
    st.HandsInPlay = 1;
    display.UpdateTableDisplay(kShowPreviousMoney);
    st.DealerCardCount = 0;
    st.SplitHands = 1;

    // The round deals from the shoe through a Dealing, with its own copy of the generator, and
    // writes the shoe back before every call out; the window's callbacks never draw and never
    // change the shoe.
    detail::Dealing deal(st, ctx.rng);
    auto showPercent = [&] {
        deal.sync();
        display.ShowPercentOfShoeUsed();
    };
    const int seats = detail::drawSeatCount(st, deal.rng);

    // The totals of the current hand and of the dealer are kept as the cards come.
    detail::Count count, dealer;
    const int p1 = deal.player(1, 1);
    deal.skip(seats - 1);
    const int d1 = deal.dealer(1);
    count.set(p1, deal.player(2, 1));
    st.PlayerCardCount = 2;
    deal.skip(seats - 1);
    dealer.set(d1, deal.dealer(2));

    // The card display may be switched between rounds, never during one.
    const bool cardDisplay = st.CardDisplayEnabled == 1;
    showPercent();
    if (cardDisplay) display.UpdateTableDisplay(kHideCards);

    st.DealerCardCount = 2;
    ClearRoundRecords(st);

    // The player's hands, in order; split hands are added behind the last.
    for (;;) {
        detail::setTotals(st, count.hard, count.ace);
        if (cardDisplay) display.UpdateTableDisplay(kShowPlayerHand);
        bool handOver = st.HandDoubled == 1 || st.AcesSplit == 1 || st.HardTotal > 21;
        if (!handOver) {
            const int decision = DecidePlay(st);
            if (dealerShowsAceAndTen(st)) {
                // The dealer's peek: his blackjack ends the hand before the decision is carried
                // out; what DecidePlay set stays.
                handOver = true;
            } else {
                if (cardDisplay && sim && (st.HandDoubled == 1 || st.HandStoodSoft == 1))
                    sim->ShowStrategyNote(st.HandDoubled == 1 ? "Double Down" : "Soft");
                if (decision == kSplit) {
                    splitHand(st, ctx, deal, cardDisplay, count);
                    continue;
                }
                if (decision == kStand || st.PlayerCardCount >= kMaxCards) {
                    // A hand that holds the most cards a hand can hold stands.
                    handOver = true;
                } else {
                    ++st.PlayerCardCount;
                    count.add(deal.player(st.PlayerCardCount, st.CurrentHand));
                    showPercent();
                    continue;
                }
            }
        }
        // End of the hand.
        if (cardDisplay) display.UpdateTableDisplay(kEndOfHandNothing);
        storeHand(st);
        if (st.HandsInPlay > st.CurrentHand) {
            st.HandWasSplit = 0;
            st.HandDoubled = 0;
            st.HandIsBlackjack = 0;
            st.HandStoodSoft = 0;
            ++st.CurrentHand;
            st.PlayerCardCount = 2;
            count.set(st.HandCards[1][st.CurrentHand], deal.player(2, st.CurrentHand));
            showPercent();
            continue;
        }
        break;
    }

    // The dealer; the other seats draw before each of his passes.
    for (;;) {
        deal.skip(detail::drawBelow(deal.rng, 2 * seats) + 1);
        // Every player hand re-evaluated: its stored hard total is the total of its stored cards,
        // and the walk leaves the last hand current (the dealer's totals replace its totals).
        bool allBusted = true;
        for (int h = 1; h <= st.HandsInPlay; ++h)
            if (st.HandHardTotals[h] <= 21) allBusted = false;
        st.CurrentHand = st.HandsInPlay;
        st.PlayerCardCount = st.HandCardCounts[st.HandsInPlay];
        detail::setTotals(st, dealer.hard, dealer.ace);
        showPercent();
        if (cardDisplay) display.UpdateTableDisplay(kShowDealerHand);
        if (st.SoftTotal == 21 && st.DealerCardCount == 2) {
            if (cardDisplay) display.UpdateTableDisplay(kDealerBlackjackNothing);
            st.DealerHasBlackjack = 1;
        }
        if (allBusted || st.DealerHasBlackjack == 1 || dealerStands(st)) break;
        ++st.DealerCardCount;
        dealer.add(deal.dealer(st.DealerCardCount));
    }

    deal.sync();
    ctx.rng = deal.rng;
    DetermineOutcomes(st, ctx);
    SettleHands(st);
    ComputeNextBet(st, ctx);
    CollectDiscards(st, kTableCards);
    display.UpdateTableDisplay(kShowCurrentMoney);

    if (cardDisplay && st.SplitHands > 1 && sim) sim->ReviewSplitHands();
}

}  // namespace bj
