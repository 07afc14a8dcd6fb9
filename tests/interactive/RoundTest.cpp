// The interactive round on a stacked shoe: blackjacks, busts, splits up to the casino's limit,
// split aces, double down, the hand browser, the hole card and the button states.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InteractiveFixture.h"
#include "simulation/frmCards.h"

namespace {

using itest::Buttons;
using itest::InteractiveTest;
using itest::kAllOff;
using itest::kAny;
using itest::kBetweenRounds;
using itest::kPlaying;
using itest::kPlayingPair;

// The Kestrin box of the card store holds the logo, so a box with the same picture shows a card
// lying face down. The tests read it both ways: true for the hole card during the player's turn,
// false once it has been turned over.
bool showsLogo(tk::Application& app, const tk::PictureBox& box) {
    return box.picture() == app.form<bj::frmCards>().Kestrin.picture();
}

TEST_F(InteractiveTest, HoleCardShowsTheLogoUntilThePlayersTurnIsOver) {
    auto& w = open();
    // The arguments are the player's two cards, the hole card and the up card, then the cards the
    // shoe gives after the deal. Here the player holds 10 and 6 against 9 under 8, and the 3 goes
    // to the Hit. The kAny stands for the card that is skipped before the dealer's turn, whose
    // value does not matter.
    stackDeal(10, 6, 9, 8, {3, kAny});
    w.comDeal.click();
    EXPECT_EQ(buttons(w), kPlaying);
    // The dealer's boxes are used from index 1: box 1 is the hole card, box 2 the up card. The
    // dealer's count stays hidden as long as box 1 shows the logo, since it would give the hole
    // card away.
    EXPECT_TRUE(w.Image2[1].visible());
    EXPECT_TRUE(showsLogo(app, w.Image2[1]));
    EXPECT_FALSE(showsLogo(app, w.Image2[2]));
    EXPECT_FALSE(w.Image2[2].picture().empty());
    EXPECT_FALSE(w.txtDealerCount.visible());
    EXPECT_EQ(w.txtHandCount.text(), "Count = 16");
    EXPECT_EQ(w.lblGbetCurrent.caption(), "Current Bet");
    EXPECT_FALSE(w.GcumCurrent.visible());
    w.comHit.click();  // 19
    EXPECT_EQ(buttons(w), kPlaying);
    EXPECT_TRUE(showsLogo(app, w.Image2[1]));
    EXPECT_EQ(w.txtHandCount.text(), "Count = 19");
    w.comStay.click();  // dealer 17 stands
    EXPECT_FALSE(showsLogo(app, w.Image2[1]));
    EXPECT_TRUE(w.txtDealerCount.visible());
    EXPECT_EQ(w.txtDealerCount.text(), "Count = 17");
    EXPECT_EQ(app.state().HandOutcomeTexts[1], "Hand Wins");
    EXPECT_TRUE(w.txtEvaluation.visible());
    EXPECT_EQ(w.txtEvaluation.text(), "Hand Wins");
    EXPECT_EQ(buttons(w), kBetweenRounds);
    EXPECT_TRUE(w.GcumCurrent.visible());
    EXPECT_EQ(w.lblGbetCurrent.caption(), "Previous Bet");
    // 19 beats 17 at the opening bet of 5.0, so the bankroll goes from 0 to 5.
    EXPECT_EQ(app.state().PlayerBankroll, 5);
}

TEST_F(InteractiveTest, PlayerBlackjackEndsTheTurnAndTheDealerStillDraws) {
    auto& w = open();
    const int start = app.state().ShoePosition;
    // Ace and 10 for the player; the dealer has 10 under 6. After the deal the kAny is skipped and
    // the 5 is drawn, which brings the dealer from 16 to 21. That still loses to a blackjack.
    stackDeal(1, 10, 10, 6, {kAny, 5});
    w.comDeal.click();
    const bj::ProgramState& st = app.state();
    EXPECT_EQ(st.HandIsBlackjack, 1);
    EXPECT_EQ(st.HandBlackjackFlags[1], 1);
    EXPECT_EQ(st.HandCardCounts[1], 2);  // a blackjack stands: the turn ends before any Hit
    EXPECT_EQ(st.PlayerTurnOver, 1);
    EXPECT_EQ(st.DealerCardCount, 3);  // 16, then a 5
    EXPECT_EQ(st.ShoePosition, start + 8);  // six dealt and skipped, one skipped, one drawn
    EXPECT_EQ(st.DiscardCount, st.ShoePosition);  // everything is in the tray again
    EXPECT_EQ(w.txtHandCount.text(), "BlackJack");
    EXPECT_EQ(st.HandOutcomeTexts[1], "Hand Wins");
    // A blackjack pays three to two: 1.5 times the bet of 5 is 7.5.
    EXPECT_EQ(st.PlayerBankroll, 7.5);
    EXPECT_FALSE(showsLogo(app, w.Image2[1]));
    EXPECT_EQ(buttons(w), kBetweenRounds);
}

TEST_F(InteractiveTest, DealerBlackjackEitherOrderEndsTheRoundWithoutADraw) {
    // The ace may lie face down or face up. A dealer who looked for it in one of the two places
    // only would pass one turn of the loop and fail the other.
    for (const auto& [hole, up] : {std::pair{1, 10}, std::pair{10, 1}}) {
        auto& w = open();
        // The restart puts the bankroll back to 0 and the shoe to its start, so the second pass
        // can expect the same -5 as the first. Without it the losses would add up to -10.
        w.RestartInteractive.click();
        const int start = app.state().ShoePosition;
        stackDeal(10, 7, hole, up);
        w.comDeal.click();
        const bj::ProgramState& st = app.state();
        EXPECT_EQ(st.DealerHasBlackjack, 1) << hole;
        EXPECT_EQ(st.DealerCardCount, 2) << hole;
        // Six cards go at the deal, dealt or skipped, and one more is skipped before the dealer's
        // turn. Nothing is drawn, so the shoe has moved by seven.
        EXPECT_EQ(st.ShoePosition, start + 7) << hole;
        EXPECT_EQ(w.txtDealerCount.text(), "BlackJack") << hole;
        EXPECT_FALSE(showsLogo(app, w.Image2[1])) << hole;
        EXPECT_EQ(st.HandOutcomeTexts[1], "Dealer Wins") << hole;
        EXPECT_EQ(st.PlayerBankroll, -5) << hole;
        EXPECT_EQ(buttons(w), kBetweenRounds) << hole;
    }
}

TEST_F(InteractiveTest, BothBlackjacksPush) {
    auto& w = open();
    // The player's ace comes second and the dealer's lies face down, so both hands are a blackjack
    // in opposite order. The push leaves the money at 0 and is counted in Pushes.
    stackDeal(10, 1, 1, 10);
    w.comDeal.click();
    const bj::ProgramState& st = app.state();
    EXPECT_EQ(st.HandOutcomeTexts[1], "Push");
    EXPECT_EQ(st.Pushes, 1);
    EXPECT_EQ(st.PlayerBankroll, 0);
    EXPECT_EQ(st.DealerCardCount, 2);
    EXPECT_EQ(buttons(w), kBetweenRounds);
}

// The dealer's 12 would have to draw against a live hand, so a card count of 2 shows that the draw
// was left out because no hand was left to beat. The test plays this once with a single hand and
// once with two split hands.
TEST_F(InteractiveTest, EveryHandBustLeavesTheDealerWithoutADraw) {
    auto& w = open();
    // One hand.
    stackDeal(10, 6, 10, 2, {10, kAny});
    // 10, 6 and the 10 from the Hit make 26, so the turn ends without a Stay.
    w.comDeal.click();
    w.comHit.click();
    const bj::ProgramState& st = app.state();
    EXPECT_EQ(st.PlayerTurnOver, 1);
    EXPECT_EQ(st.DealerCardCount, 2);
    EXPECT_EQ(w.txtDealerCount.text(), "Count = 12");
    EXPECT_EQ(st.HandOutcomeTexts[1], "Hand Busts");
    EXPECT_EQ(buttons(w), kBetweenRounds);

    // Two split hands, both bust.
    stackDeal(8, 8, 10, 2, {10, 10, 10, 10, kAny});
    w.comDeal.click();
    w.comSplit.click();  // hand 1: 8, 10
    w.comHit.click();    // bust: on to hand 2 (8, 10)
    EXPECT_EQ(st.ActiveHand, 2);
    EXPECT_EQ(buttons(w), kPlaying);
    w.comHit.click();  // bust
    EXPECT_EQ(st.DealerCardCount, 2);
    EXPECT_EQ(st.HandOutcomeTexts[1], "Hand Busts");
    EXPECT_EQ(st.HandOutcomeTexts[2], "Hand Busts");
    // One lost bet from the first round and two from the split hands: three times 5.
    EXPECT_EQ(st.PlayerBankroll, -15);
    EXPECT_EQ(buttons(w), kBetweenRounds);
}

// A pair is judged by value and not by face: a jack and a king both count 10 and may be split. The
// picture and the suit must travel with the card that moves to hand 2, or the window would show a
// different ten.
TEST_F(InteractiveTest, JackAndKingSplit) {
    auto& w = open();
    stackDeal(10, 10, 10, 7, {9, 8, kAny});
    w.comDeal.click();
    bj::ProgramState& st = app.state();
    // stackDeal places values, and every ten-valued card is a 10 in the shoe. The faces are
    // therefore set by hand after the deal. The first index is the card, the second the hand.
    st.HandCardPictures[1][1] = 2;  // jack
    st.HandCardPictures[2][1] = 4;  // king
    const int kingSuit = st.HandCardSuits[2][1];
    EXPECT_EQ(buttons(w), kPlayingPair);
    w.comSplit.click();
    EXPECT_EQ(st.HandsInPlay, 2);
    EXPECT_EQ(st.HandCards[1][2], 10);
    EXPECT_EQ(st.HandCardPictures[1][2], 4);
    EXPECT_EQ(st.HandCardSuits[1][2], kingSuit);
    // Hand 2 starts with the moved king alone. Its second card is drawn when its turn comes, while
    // hand 1 is filled at once with the 9.
    EXPECT_EQ(st.HandHardTotals[2], 10);
    EXPECT_EQ(st.HandCardCounts[2], 1);
    EXPECT_EQ(st.HandCards[2][1], 9);
    EXPECT_EQ(buttons(w), kPlaying);
    EXPECT_TRUE(w.lblSplit.visible());
    EXPECT_EQ(w.lblSplit.caption(), "2 hand split");
    EXPECT_TRUE(w.lblHandSplit.visible());
    EXPECT_TRUE(w.scrHandSplit.visible());
    EXPECT_EQ(w.lblHandSplit.caption(), "1");
}

// One casino setting and the number of hands it leads to. The two are not the same thing: 1 allows
// no split at all, 4 gives four hands, and 11 gives fifteen.
struct SplitLimit {
    int splitsAllowed;
    int hands;
};

class InteractiveSplitLimit : public InteractiveTest, public ::testing::WithParamInterface<SplitLimit> {};

TEST_P(InteractiveSplitLimit, SplitsUpToTheCasinosLimit) {
    const SplitLimit p = GetParam();
    auto& w = open(4, p.splitsAllowed);
    // With a limit of four hands the shoe holds 10, 10, 10 and then 7, 7, 7. Each split gives hand
    // 1 another 10, so it is a pair again until the limit stops it. At fifteen hands the deal and
    // the rest take 15 of the 16 sevens in four decks.
    std::vector<int> rest(static_cast<std::size_t>(p.hands - 1), 10);       // hand 1 keeps its pair
    rest.insert(rest.end(), static_cast<std::size_t>(p.hands - 1), 7);     // second cards of hands 2..
    rest.push_back(kAny);
    stackDeal(10, 10, 10, 7, rest);
    w.comDeal.click();
    const bj::ProgramState& st = app.state();
    // Twenty clicks are more than the fourteen splits the largest case can make, so each case also
    // clicks Split at the limit several times.
    for (int i = 0; i < 20; ++i) {
        const int position = st.ShoePosition;
        // The pair is offered a split only while the round is below the limit.
        EXPECT_EQ(buttons(w), i < p.hands - 1 ? kPlayingPair : kPlaying) << "after " << i << " splits";
        w.comSplit.click();
        // At the limit the button is off, and a click on it does nothing.
        if (i >= p.hands - 1) {
            EXPECT_EQ(st.ShoePosition, position);
        }
    }
    EXPECT_EQ(st.HandsInPlay, p.hands);
    EXPECT_EQ(w.lblSplit.visible(), p.hands > 1);
    if (p.hands > 1) {
        EXPECT_EQ(w.lblSplit.caption(), std::to_string(p.hands) + " hand split");
    }

    // Each Stay passes the turn to the next hand, which then draws its 7. The browser has to
    // follow: the shown hand, the scroll bar and the label all name the new hand. With one hand
    // the loop does not run.
    for (int h = 1; h < p.hands; ++h) {
        w.comStay.click();
        EXPECT_EQ(st.ActiveHand, h + 1);
        EXPECT_EQ(st.CurrentHand, h + 1);
        EXPECT_EQ(w.scrHandSplit.value(), h + 1);
        EXPECT_EQ(w.lblHandSplit.caption(), std::to_string(h + 1));
        EXPECT_EQ(buttons(w), kPlaying);  // 10 and 7
    }
    // The Stay on the last hand hands over to the dealer, who stands on 17.
    w.comStay.click();
    EXPECT_EQ(buttons(w), kBetweenRounds);
    EXPECT_EQ(st.TotalHands, p.hands);
    EXPECT_EQ(st.HandOutcomeTexts[1], "Hand Wins");
    for (int h = 2; h <= p.hands; ++h) EXPECT_EQ(st.HandOutcomeTexts[h], "Push") << h;
    // Hand 1 wins 5 with 20, and the other hands push with 17 against 17, so the result is 5 for
    // any number of hands.
    EXPECT_EQ(st.PlayerBankroll, 5);
}

INSTANTIATE_TEST_SUITE_P(Limits, InteractiveSplitLimit,
                         ::testing::Values(SplitLimit{1, 1}, SplitLimit{4, 4}, SplitLimit{11, 15}),
                         [](const auto& info) { return "limit" + std::to_string(info.param.splitsAllowed); });

TEST_F(InteractiveTest, SplitAcesTakeOneCardEachAndGoToTheDealer) {
    auto& w = open();
    // After the split hand 1 is ace and 5, hand 2 ace and 10. The split alone fills both hands and
    // ends the turn, with no Hit or Stay in between.
    stackDeal(1, 1, 10, 7, {5, 10, kAny});
    w.comDeal.click();
    EXPECT_EQ(buttons(w), kPlayingPair);
    w.comSplit.click();
    const bj::ProgramState& st = app.state();
    EXPECT_EQ(st.AcesSplit, 1);
    EXPECT_EQ(st.PlayerTurnOver, 1);
    EXPECT_EQ(st.HandsInPlay, 2);
    EXPECT_EQ(st.HandCardCounts[1], 2);
    EXPECT_EQ(st.HandCardCounts[2], 2);
    EXPECT_EQ(st.HandCards[2][1], 5);
    EXPECT_EQ(st.HandCards[2][2], 10);
    EXPECT_EQ(st.DealerCardCount, 2);
    // A split ace with a ten is 21, not a blackjack.
    EXPECT_EQ(st.HandBlackjackFlags[2], 0);
    EXPECT_EQ(st.HandOutcomeTexts[1], "Dealer Wins");
    EXPECT_EQ(st.HandOutcomeTexts[2], "Hand Wins");
    // Hand 1 loses with 16 against 17 and hand 2 wins with 21. The win pays the plain bet, so the
    // two cancel out; a blackjack's 7.5 would leave 2.5.
    EXPECT_EQ(st.PlayerBankroll, 0);
    EXPECT_EQ(buttons(w), kBetweenRounds);
}

// Split needs exactly two cards of the same value in the hand being played. It goes away after a
// Hit, comes back when a split deals hand 1 the same value again, and goes away when the next card
// differs.
TEST_F(InteractiveTest, SplitButtonFollowsThePairRule) {
    auto& w = open();
    stackDeal(8, 8, 10, 7, {3, kAny});
    w.comDeal.click();
    EXPECT_EQ(buttons(w), kPlayingPair);
    w.comHit.click();
    EXPECT_EQ(buttons(w), kPlaying);  // three cards
    w.comStay.click();

    // The first split gives hand 1 the 8, the second the 5. The test ends there, so the 4 and the
    // 6 are not reached.
    stackDeal(8, 8, 10, 7, {8, 5, 4, 6, kAny});
    w.comDeal.click();
    w.comSplit.click();  // hand 1: 8, 8 again
    EXPECT_EQ(buttons(w), kPlayingPair);
    w.comSplit.click();  // hand 1: 8, 5
    EXPECT_EQ(buttons(w), kPlaying);
    EXPECT_EQ(app.state().HandsInPlay, 3);
    EXPECT_EQ(w.lblSplit.caption(), "3 hand split");
}

TEST_F(InteractiveTest, DoubleDownOnThreeCards) {
    auto& w = open();
    // 5 and 3, then 2 from the Hit, make 10; the card of the double down makes 20. Double Down is
    // thus open on more than two cards, and the win over 17 pays twice the bet.
    stackDeal(5, 3, 10, 7, {2, 10, kAny});
    w.comDeal.click();
    w.comHit.click();  // 10
    EXPECT_EQ(buttons(w), kPlaying);
    w.comDD.click();  // 20, stands
    const bj::ProgramState& st = app.state();
    EXPECT_EQ(st.HandCardCounts[1], 4);
    EXPECT_EQ(st.HandDoubledFlags[1], 1);
    EXPECT_EQ(st.DealerCardCount, 2);
    EXPECT_EQ(st.HandOutcomeTexts[1], "Hand Wins");
    EXPECT_EQ(st.PlayerBankroll, 10);
    EXPECT_EQ(st.DoubleDownHands, 1);
    EXPECT_EQ(buttons(w), kBetweenRounds);
}

// The browser looks at a hand without changing whose turn it is. While it shows another hand than
// the one in play the play buttons are off, because a Hit would otherwise go to a hand the player
// does not see.
TEST_F(InteractiveTest, BrowserOffTheActiveHandAndBack) {
    auto& w = open();
    stackDeal(8, 8, 10, 7, {3, 2, 9, kAny});
    w.comDeal.click();
    w.comSplit.click();  // hand 1: 8, 3; hand 2: 8
    const bj::ProgramState& st = app.state();
    ASSERT_EQ(buttons(w), kPlaying);

    w.scrHandSplit.userScroll(2, false);
    EXPECT_EQ(buttons(w), kAllOff);
    EXPECT_EQ(w.lblHandSplit.caption(), "2");
    EXPECT_TRUE(w.Image1[1].visible());
    EXPECT_FALSE(w.Image1[2].visible());  // hand 2 holds one card

    // The bar reaches further than the hands in play, so its value is pulled back to the last
    // hand, here from 9 to 2.
    w.scrHandSplit.userScroll(9, false);  // above the hands: the last hand
    EXPECT_EQ(w.scrHandSplit.value(), 2);
    EXPECT_EQ(st.CurrentHand, 2);
    EXPECT_EQ(buttons(w), kAllOff);

    // Coming back has to restore the count and the cards of hand 1 as well as its buttons, since
    // the Hit below goes on from them.
    w.scrHandSplit.userScroll(1, false);
    EXPECT_EQ(buttons(w), kPlaying);
    EXPECT_EQ(st.CurrentHand, 1);
    EXPECT_EQ(st.PlayerCardCount, 2);
    EXPECT_EQ(w.txtHandCount.text(), "Count = 11");

    w.comHit.click();  // hand 1: 8, 3, 2
    EXPECT_EQ(st.HandCards[3][1], 2);
    EXPECT_EQ(st.HandCardCounts[1], 3);
    w.comStay.click();  // hand 2: 8, 9
    EXPECT_EQ(st.HandCards[2][2], 9);
    w.comStay.click();  // dealer 17: hand 1 (13) loses, hand 2 (17) pushes
    EXPECT_EQ(buttons(w), kBetweenRounds);

    // After the turn the browser shows each hand's outcome and leaves the buttons alone.
    w.scrHandSplit.userScroll(1, false);
    EXPECT_EQ(w.txtEvaluation.text(), "Dealer Wins");
    EXPECT_EQ(w.txtHandCount.text(), "Count = 13");
    EXPECT_EQ(buttons(w), kBetweenRounds);
    w.scrHandSplit.userScroll(2, false);
    EXPECT_EQ(w.txtEvaluation.text(), "Push");
    EXPECT_EQ(buttons(w), kBetweenRounds);
}

// The buttons are worked out anew from the hand when the browser returns to it. A fixed set of
// buttons would lose Split on the pair of eights.
TEST_F(InteractiveTest, BrowserBackOnAPairGivesSplitBack) {
    auto& w = open();
    stackDeal(8, 8, 10, 7, {8, kAny});
    w.comDeal.click();
    w.comSplit.click();  // hand 1: 8, 8
    w.scrHandSplit.userScroll(2, false);
    EXPECT_EQ(buttons(w), kAllOff);
    w.scrHandSplit.userScroll(1, false);
    EXPECT_EQ(buttons(w), kPlayingPair);
}

// At the casino's limit a pair is never offered a split: not after the split's new card, not when
// the hand browser comes back to it, not on the next split hand.
TEST_F(InteractiveTest, PairAtTheSplitLimitIsNotOffered) {
    // Four decks and a limit of two hands. Both cards after the deal are eights, so hand 1 and
    // hand 2 each become a pair at the limit.
    auto& w = open(4, 2);
    stackDeal(8, 8, 10, 7, {8, 8, kAny});
    w.comDeal.click();
    EXPECT_EQ(buttons(w), kPlayingPair);
    w.comSplit.click();  // two hands, the limit; hand 1: 8, 8
    const bj::ProgramState& st = app.state();
    ASSERT_EQ(st.HandsInPlay, 2);
    EXPECT_EQ(buttons(w), kPlaying);
    w.scrHandSplit.userScroll(2, false);
    EXPECT_EQ(buttons(w), kAllOff);
    w.scrHandSplit.userScroll(1, false);
    EXPECT_EQ(buttons(w), kPlaying);
    w.comStay.click();  // hand 2: 8, 8
    EXPECT_EQ(st.ActiveHand, 2);
    EXPECT_EQ(st.HandCards[2][2], 8);
    EXPECT_EQ(buttons(w), kPlaying);
}

// A casino's dealer rule and the number of cards the dealer should end with on ace and 6.
struct StopRule {
    int rule;
    int dealerCards;
};

class InteractiveStopRule : public InteractiveTest, public ::testing::WithParamInterface<StopRule> {};

TEST_P(InteractiveStopRule, DealerOnSoftSeventeen) {
    auto& w = open(4, 4, GetParam().rule);
    // The hole ace with a 6 makes a soft 17. Rule 1 skips the kAny and draws the 2, which gives 19
    // and three cards; the other rules stop at two.
    stackDeal(10, 9, 1, 6, {kAny, 2});
    w.comDeal.click();
    w.comStay.click();
    EXPECT_EQ(app.state().DealerCardCount, GetParam().dealerCards);
}

// 0 stands on soft 17, 1 draws to it; any other rule plays as 0.
INSTANTIATE_TEST_SUITE_P(Rules, InteractiveStopRule,
                         ::testing::Values(StopRule{0, 2}, StopRule{1, 3}, StopRule{2, 2}),
                         [](const auto& info) { return "rule" + std::to_string(info.param.rule); });

// A hand has room for 15 cards. Aces alone can fill it without a bust: fifteen of them count 15,
// and four decks hold sixteen.
TEST_F(InteractiveTest, HandOfFifteenCardsTakesNoMore) {
    auto& w = open();
    stackDeal(1, 1, 10, 7, std::vector<int>(13, 1));
    w.comDeal.click();
    for (int i = 0; i < 13; ++i) w.comHit.click();
    bj::ProgramState& st = app.state();
    ASSERT_EQ(st.PlayerCardCount, 15);
    ASSERT_EQ(st.HardTotal, 15);
    const int position = st.ShoePosition;
    // Both buttons are still enabled here, so the limit is kept when the click is handled. Neither
    // click may move the shoe or mark the hand as doubled.
    w.comHit.click();
    w.comDD.click();
    EXPECT_EQ(st.ShoePosition, position);
    EXPECT_EQ(st.PlayerCardCount, 15);
    EXPECT_EQ(st.HandDoubled, 0);
    EXPECT_EQ(buttons(w), kPlaying);
    w.comStay.click();
    // 15 loses to 17. The Stay shows that a full hand can still be finished.
    EXPECT_EQ(st.HandOutcomeTexts[1], "Dealer Wins");
    EXPECT_EQ(buttons(w), kBetweenRounds);
}

// The number of cards skipped at the deal depends on the number of decks: none at two, one at
// three, two at four.
struct SeatSkip {
    int decks;
    int skipped;
};

class InteractiveSeats : public InteractiveTest, public ::testing::WithParamInterface<SeatSkip> {};

TEST_P(InteractiveSeats, CardsSkippedForOtherSeats) {
    auto& w = open(GetParam().decks);
    // No aces or tens: no blackjack can end the round at the deal.
    stackShoe({5, 6, 7, 8, 5, 6, 7, 8});
    const int start = app.state().ShoePosition;
    w.comDeal.click();
    // Four cards are dealt and the rest of the move is skipped cards. The skipped ones go into the
    // tray at once, while the dealt ones stay on the table; the tray counts from 1.
    EXPECT_EQ(app.state().ShoePosition, start + 4 + GetParam().skipped);
    EXPECT_EQ(app.state().DiscardCount, 1 + GetParam().skipped);
}

INSTANTIATE_TEST_SUITE_P(Decks, InteractiveSeats,
                         ::testing::Values(SeatSkip{2, 0}, SeatSkip{3, 1}, SeatSkip{4, 2}),
                         [](const auto& info) { return "decks" + std::to_string(info.param.decks); });

TEST_F(InteractiveTest, FewerThanFourDecksReshuffleAfterEveryRound) {
    auto& w = open(2);
    for (int round = 1; round <= 3; ++round) {
        w.comDeal.click();
        // The shoe is not stacked, so a blackjack may end the round at the deal. Stay is then
        // disabled and not needed.
        if (w.comStay.enabled()) w.comStay.click();
        // The count stands at 1 after the opening shuffle and grows by one with each round. After
        // the shuffle, shoe and tray are back at 1, and 1 of 104 cards is 0.96 percent, shown as
        // 1.
        EXPECT_EQ(app.state().ReshuffleCount, 1 + round);
        EXPECT_EQ(app.state().ShoePosition, 1);
        EXPECT_EQ(app.state().DiscardCount, 1);
        EXPECT_EQ(w.lblPctShoe.caption(), "1");
    }
}

}  // namespace
