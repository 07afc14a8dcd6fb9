/*
 * Carries out one table drawing operation at a time, chosen by an action code, by reading
 * app.state() and writing to the controls the caller hands in. For a card, the state's value, suit
 * and picture number select a picture held by frmCards, and cardBox gives the place where
 * placeCard puts it. HardTotal and SoftTotal are one pair shared by both rows, so they must hold
 * the player's totals before a player draw and the dealer's before a dealer draw.
 */
#include "simulation/TableDisplay.h"

#include <string>

#include "engine/Money.h"
#include "simulation/frmCards.h"
#include "state/NumberFormat.h"

namespace bj {

namespace {

constexpr int kTwipsAcross = 120;  // one character unit across
constexpr int kTwipsDown = 240;    // one character unit down

std::string money(double v) { return formatNumber(v, "#####0.0"); }
std::string bet(double v) { return formatNumber(v, "###0.0"); }
std::string count(double v) { return formatNumber(v, "#0"); }

// The picture of a card: value 1..9 are the ace to nine; a ten-valued card shows the face its
// ten-card picture chose (1 ten, 2 jack, 3 queen, 4 king). Suit 1 hearts, 2 clubs, 3 diamonds,
// 4 spades. Values outside these give no picture.
tk::Picture cardPicture(tk::Application& app, int value, int suit, int tenPicture) {
    // A seven gives index 6. A ten-valued card with picture number 2 gives 10, the jack. A value
    // of 0 gives -1 and is turned away below, before it can index the array.
    const int index = value < 10 ? value - 1 : tenPicture + 8;
    if (index < 0 || index > 12) return {};
    tk::ControlArray<tk::PictureBox>* cards = app.form<frmCards>().suitArray(suit);
    if (!cards) return {};
    return (*cards)[index].picture();
}

// "Count = 7 or 17", or "BlackJack" for a blackjack.
std::string countText(int hard, int soft, bool blackjack) {
    if (blackjack) return "BlackJack";
    std::string text = "Count = " + count(hard);
    // A soft total of 0 means there is no second count to show.
    if (soft != 0) text += " or " + count(soft);
    return text;
}

void placeCard(tk::PictureBox& box, const tk::Picture& picture, int k, int n, bool dealerRow) {
    // The box is hidden while its picture and place change, so the card does not show half updated
    // at its old place.
    box.setVisible(false);
    box.setPicture(picture);
    const CardBox b = cardBox(k, n, dealerRow);
    box.move(b.left, b.top, b.width, b.height);
    box.setVisible(true);
}

void drawPlayerHand(tk::Application& app, const TableControls& t) {
    ProgramState& st = app.state();
    const int h = st.CurrentHand;
    const int n = st.PlayerCardCount;
    // The whole row is redrawn, not just the newest card, because the places depend on n: the
    // fourth card moves the earlier ones into the fan. The counter is a field of the shared state
    // and stands at n + 1 afterwards.
    for (st.DisplayCardIndex = 1; st.DisplayCardIndex <= n; ++st.DisplayCardIndex) {
        const int k = st.DisplayCardIndex;
        // A hand's 15th card has no box (the row has 14); its count is still written.
        if (k >= t.Image1.size() || h < 0 || h > kMaxHands || k > kMaxCards) continue;
        placeCard(t.Image1[k], cardPicture(app, st.HandCards[k][h], st.HandCardSuits[k][h], st.HandCardPictures[k][h]),
                  k, n, false);
    }
    // A single card gets no count; the box keeps whatever it showed.
    if (n == 1) return;
    t.txtHandCount.setText(countText(st.HardTotal, st.SoftTotal, PlayerHoldsBlackjack(st)));
    t.txtHandCount.setVisible(true);
}

void drawDealerHand(tk::Application& app, const TableControls& t, PlayWindow window) {
    ProgramState& st = app.state();
    const int n = st.DealerCardCount;
    const bool hides = formOf(window).hidesHoleCard;
    // Card 1 is the one that lies face down, and only in a window whose form hides it, until the
    // player's turn is over.
    const bool holeCardDown = hides && st.PlayerTurnOver == 0;
    for (int k = 1; k <= n; ++k) {
        if (k >= t.Image2.size() || k > kMaxCards) continue;
        const tk::Picture picture = k == 1 && holeCardDown
                                        ? app.form<frmCards>().Kestrin.picture()
                                        : cardPicture(app, st.DealerCards[k], st.DealerCardSuits[k], st.DealerCardPictures[k]);
        placeCard(t.Image2[k], picture, k, n, true);
    }
    // The total would give away the face-down card, so it is held back until PlayerTurnOver is 1.
    if (hides && st.PlayerTurnOver != 1) return;
    t.txtDealerCount.setText(countText(st.HardTotal, st.SoftTotal, DealerHoldsBlackjack(st)));
    t.txtDealerCount.setVisible(true);
}

}  // namespace

CardBox cardBox(int k, int n, bool dealerRow) {
    // Both formulas put card 1 at 13 units, 1560 twips. With n = 2, card 2 lies at 25 units, 1440
    // twips further on and clear of a card 1335 wide. With n = 5 the step is 3 units, 360 twips,
    // so each card covers most of the one before.
    const int leftUnits = n < 4 ? 12 * k + 1 : 3 * k + 10;
    const int top = dealerRow ? 12 * kTwipsDown : 5 * kTwipsDown / 2;
    // 11.125 units across and 7.563 down.
    return CardBox{leftUnits * kTwipsAcross, top, kCardWidth, kCardHeight};
}

void UpdateTableDisplay(tk::Application& app, const TableControls& t, PlayWindow window, int action) {
    ProgramState& st = app.state();
    const double net = netWinnings(st);
    switch (action) {
        case kShowPreviousMoney:
            t.GcumPrevious.setCaption(money(st.Accumulator));
            t.GnetPrevious.setCaption(money(net));
            t.GbetCurrent.setCaption(bet(st.CurrentBet));
            break;
        case kHideCards:
            for (int i = 0; i < t.Image1.size(); ++i) t.Image1[i].setVisible(false);
            for (int i = 0; i < t.Image2.size(); ++i) t.Image2[i].setVisible(false);
            break;
        case kShowPlayerHand:
            drawPlayerHand(app, t);
            break;
        case kShowDealerHand:
            drawDealerHand(app, t, window);
            break;
        case kShowOutcome:
            t.txtEvaluation.setVisible(true);
            // The guard keeps CurrentHand from indexing outside the outcome texts; for such a hand
            // the box appears with its earlier text.
            if (kHandRange.containsWhole(st.CurrentHand))
                t.txtEvaluation.setText(st.HandOutcomeTexts[st.CurrentHand]);
            break;
        case kShowCurrentMoney:
            t.GcumCurrent.setCaption(money(st.Accumulator));
            t.GnetCurrent.setCaption(money(net));
            t.GbetNext.setCaption(bet(st.CurrentBet));
            t.ConLoss.setCaption(count(static_cast<double>(st.ConsecutiveLosses)));
            t.ConWin.setCaption(count(static_cast<double>(st.ConsecutiveWins)));
            break;
        case kShowRiffleIndicator:
            t.ReshufInd.setCaption("RS");
            break;
        case kClearIndicator:
            t.ReshufInd.setCaption("");
            break;
        case kEndOfHandNothing:
        case kDealerBlackjackNothing:
        case kUnusedNothing:
        case kNothing:
            break;
        default:  // kShowNewShoeIndicator and any code without a name
            t.ReshufInd.setCaption("RR");
            break;
    }
}

void WindowTableDisplay::DrawPercentOfShoeUsed() { table_.lblPctShoe.setCaption(PercentOfShoeUsedText(app_.state())); }

}  // namespace bj
