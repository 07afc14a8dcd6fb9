// The table display on a window's own controls: action codes, card boxes, pictures and counts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/PictureIds.h"
#include "simulation/TableDisplay.h"
#include "simulation/frmCards.h"
#include "toolkit/toolkit.h"

namespace {

// A play window reduced to the table's controls.
class TableWindowForm : public tk::Form {
public:
    static constexpr const char* kName = "frmTableTest";
    // Gives each row 15 boxes, elements 0 to 14. As element 0 is never drawn, a row has room for
    // 14 cards.
    explicit TableWindowForm(tk::Application& app) : tk::Form(app, kName) {
        for (int i = 0; i < 15; ++i) {
            Image1.add(*this, "Image1");
            Image2.add(*this, "Image2");
        }
    }
    // Both arrays start empty and are filled in the constructor body, whereas the controls below
    // attach themselves to the form as they are built.
    tk::ControlArray<tk::PictureBox> Image1, Image2;
    tk::TextBox txtHandCount{*this, "txtHandCount"}, txtDealerCount{*this, "txtDealerCount"},
        txtEvaluation{*this, "txtEvaluation"};
    tk::Label GcumPrevious{*this, "GcumPrevious"}, GnetPrevious{*this, "GnetPrevious"},
        GbetCurrent{*this, "GbetCurrent"}, GcumCurrent{*this, "GcumCurrent"}, GnetCurrent{*this, "GnetCurrent"},
        GbetNext{*this, "GbetNext"}, ConLoss{*this, "ConLoss"}, ConWin{*this, "ConWin"},
        ReshufInd{*this, "ReshufInd"}, lblPctShoe{*this, "lblPctShoe"};

    // The order of this list is what ties a control to its role. The ten labels share one type, so
    // swapping two of them still compiles and shows up only as a wrong caption.
    bj::TableControls table() {
        return {Image1, Image2, txtHandCount, txtDealerCount, txtEvaluation, GcumPrevious, GnetPrevious,
                GbetCurrent, GcumCurrent, GnetCurrent, GbetNext, ConLoss, ConWin, ReshufInd, lblPctShoe};
    }
};

class TableDisplayTest : public ::testing::Test {
protected:
    // Has to stay the first member: w and st are taken from the application, and members are built
    // in the order they are declared.
    tk::Application app;
    TableWindowForm& w = app.form<TableWindowForm>();
    bj::ProgramState& st = app.state();

    // The action codes used below: 1 writes the previous row and the current bet, 2 hides the
    // cards, 3 draws the player's hand, 5 the dealer's, 7 the outcome, 8 the current row and the
    // next bet, while 9 and 10 set and clear the reshuffle mark.
    void draw(int action, bj::PlayWindow kind = bj::PlayWindow::Simulation) {
        bj::UpdateTableDisplay(app, w.table(), kind, action);
    }
    // Player hand 1 from (value, suit, ten picture) triples.
    void playerHand(std::vector<std::array<int, 3>> cards, int hard, int soft, int hand = 1) {
        // Cards go in from index 1, with the card number before the hand number. The totals come
        // from the caller and are not added up here; a soft total of 0 means that there is only
        // one count.
        st.CurrentHand = hand;
        st.PlayerCardCount = static_cast<int>(cards.size());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            st.HandCards[i + 1][hand] = cards[i][0];
            st.HandCardSuits[i + 1][hand] = cards[i][1];
            st.HandCardPictures[i + 1][hand] = cards[i][2];
        }
        st.HardTotal = hard;
        st.SoftTotal = soft;
    }
    // Writes the same HardTotal and SoftTotal as playerHand, so the hand set last owns them. Draw
    // the player's hand before setting the dealer's if its count text matters.
    void dealerHand(std::vector<std::array<int, 3>> cards, int hard, int soft) {
        st.DealerCardCount = static_cast<int>(cards.size());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            st.DealerCards[i + 1] = cards[i][0];
            st.DealerCardSuits[i + 1] = cards[i][1];
            st.DealerCardPictures[i + 1] = cards[i][2];
        }
        st.HardTotal = hard;
        st.SoftTotal = soft;
    }
    // Turns twips into units of 120, starting at box 1. The division drops any remainder, so an
    // offset of less than one unit would not be seen.
    std::vector<int> lefts(tk::ControlArray<tk::PictureBox>& row, int n) {
        std::vector<int> v;
        for (int k = 1; k <= n; ++k) v.push_back(row[k].left() / 120);
        return v;
    }
    // Every property revision of the window, to see that an action changed nothing.
    std::vector<std::uint64_t> revisions() {
        std::vector<std::uint64_t> v;
        for (tk::Control* c : w.controls()) v.push_back(c->revision());
        return v;
    }
};

TEST_F(TableDisplayTest, CardBoxesSideBySideThenFan) {
    // One hand in the round, which means no split yet.
    st.SplitHands = 1;
    playerHand({{2, 1, 0}, {3, 2, 0}, {4, 3, 0}}, 9, 0);
    draw(3);
    // Up to three cards lie side by side, 12 units apart: card k starts at 12 * k + 1, giving 13,
    // 25 and 37.
    EXPECT_EQ(lefts(w.Image1, 3), (std::vector<int>{13, 25, 37}));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(w.Image1[k].visible());
        EXPECT_EQ(w.Image1[k].top(), 600);  // 2.5 units
        EXPECT_EQ(w.Image1[k].width(), 1335);
        EXPECT_EQ(w.Image1[k].height(), 1815);
    }
    // The index ends one past the last card, so three cards leave it at 4.
    EXPECT_EQ(st.DisplayCardIndex, 4);
    playerHand({{2, 1, 0}, {3, 2, 0}, {4, 3, 0}, {5, 4, 0}}, 14, 0);
    draw(3);
    // The fourth card changes the whole row to a fan with steps of 3 units: card k starts at 3 * k
    // + 10, and the cards already drawn move too.
    EXPECT_EQ(lefts(w.Image1, 4), (std::vector<int>{13, 16, 19, 22}));
    EXPECT_TRUE(w.Image1[0].picture().empty());  // element 0 is never drawn

    dealerHand({{10, 1, 1}, {6, 2, 0}}, 16, 0);
    draw(5);
    EXPECT_EQ(lefts(w.Image2, 2), (std::vector<int>{13, 25}));
    EXPECT_EQ(w.Image2[1].top(), 12 * 240);
}

// Below ten the rank is the card's value. A ten takes its rank from the third number, 9 + 1 = 10
// up to 9 + 4 = 13, since all four ranks count ten.
TEST_F(TableDisplayTest, PictureBySuitValueAndTenFace) {
    struct Case { int value, suit, ten, rank; };
    const Case cases[] = {{1, 1, 0, 1}, {9, 2, 0, 9}, {10, 3, 1, 10}, {10, 4, 2, 11}, {10, 1, 3, 12}, {10, 2, 4, 13}};
    st.SplitHands = 1;
    for (const Case& c : cases) {
        playerHand({{c.value, c.suit, c.ten}}, c.value, 0);
        draw(3);
        EXPECT_EQ(w.Image1[1].picture().id, bj::assets::cardPictureId(c.suit, c.rank)) << c.value << "/" << c.suit;
        // The picture is the store's own.
        EXPECT_EQ(w.Image1[1].picture(), (*app.find<bj::frmCards>()->suitArray(c.suit))[c.rank - 1].picture());
    }
}

TEST_F(TableDisplayTest, PlayerCountTexts) {
    struct Case { std::vector<std::array<int, 3>> cards; int hard, soft, splitHands; const char* text; };
    // The word "BlackJack" needs exactly two cards, a soft 21 and a round without a split. The
    // last three rows have equal totals and differ only in one of these conditions.
    const Case cases[] = {
        {{{1, 1, 0}, {6, 2, 0}}, 7, 17, 1, "Count = 7 or 17"},
        {{{10, 1, 1}, {5, 2, 0}}, 15, 0, 1, "Count = 15"},
        {{{1, 1, 0}, {10, 2, 4}}, 11, 21, 1, "BlackJack"},
        {{{1, 1, 0}, {10, 2, 4}}, 11, 21, 2, "Count = 11 or 21"},  // made by a split
        {{{1, 1, 0}, {4, 2, 0}, {6, 3, 0}}, 11, 21, 1, "Count = 11 or 21"},
    };
    for (const Case& c : cases) {
        st.SplitHands = c.splitHands;
        playerHand(c.cards, c.hard, c.soft);
        draw(3);
        EXPECT_EQ(w.txtHandCount.text(), c.text);
        EXPECT_TRUE(w.txtHandCount.visible());
    }
}

// Both windows read "no split yet" from the round's hand count alone: the interactive table's
// HandWasSplit, which the simulation clears at each next hand, says nothing to the count.
TEST_F(TableDisplayTest, BothWindowsTellABlackjackByTheRoundsSplits) {
    for (const bj::PlayWindow window : {bj::PlayWindow::Simulation, bj::PlayWindow::Interactive}) {
        // The hand is set once for each window, and the inner loop then changes the two split
        // fields alone, so a different text can come only from them.
        playerHand({{1, 1, 0}, {10, 2, 4}}, 11, 21);
        for (const int wasSplit : {0, 1}) {
            st.HandWasSplit = wasSplit;
            st.SplitHands = 1;
            draw(3, window);
            EXPECT_EQ(w.txtHandCount.text(), "BlackJack");
            st.SplitHands = 2;
            draw(3, window);
            EXPECT_EQ(w.txtHandCount.text(), "Count = 11 or 21");
        }
    }
}

TEST_F(TableDisplayTest, OneCardHandLeavesCountText) {
    // Marker text in a hidden box, so that both writing the text and showing the box would be
    // noticed.
    w.txtHandCount.setText("before");
    w.txtHandCount.setVisible(false);
    playerHand({{8, 1, 0}}, 8, 0);
    draw(3);
    EXPECT_TRUE(w.Image1[1].visible());
    EXPECT_EQ(w.txtHandCount.text(), "before");
    EXPECT_FALSE(w.txtHandCount.visible());
}

TEST_F(TableDisplayTest, DealerCountTexts) {
    dealerHand({{1, 1, 0}, {10, 2, 1}}, 11, 21);
    draw(5);
    EXPECT_EQ(w.txtDealerCount.text(), "BlackJack");
    // The same totals as the blackjack above, but made with three cards, so the count is shown
    // instead.
    dealerHand({{1, 1, 0}, {4, 2, 0}, {6, 3, 0}}, 11, 21);
    draw(5);
    EXPECT_EQ(w.txtDealerCount.text(), "Count = 11 or 21");
    dealerHand({{9, 1, 0}}, 9, 0);  // no one-card exception for the dealer
    draw(5);
    EXPECT_EQ(w.txtDealerCount.text(), "Count = 9");
    EXPECT_TRUE(w.txtDealerCount.visible());
}

TEST_F(TableDisplayTest, InteractiveHoleCardFaceDownUntilTurnIsOver) {
    // Marker text: while the hole card is face down the count must not be written, as 16 beside an
    // open 6 would give the card away.
    w.txtDealerCount.setText("previous");
    st.PlayerTurnOver = 0;
    dealerHand({{10, 1, 2}, {6, 2, 0}}, 16, 0);
    draw(5, bj::PlayWindow::Interactive);
    EXPECT_EQ(w.Image2[1].picture().id, bj::assets::kLogoPictureId);
    EXPECT_EQ(w.Image2[2].picture().id, bj::assets::cardPictureId(2, 6));
    EXPECT_EQ(w.txtDealerCount.text(), "previous");
    st.PlayerTurnOver = 1;
    draw(5, bj::PlayWindow::Interactive);
    // A ten with picture number 2 has rank 11.
    EXPECT_EQ(w.Image2[1].picture().id, bj::assets::cardPictureId(1, 11));
    EXPECT_EQ(w.txtDealerCount.text(), "Count = 16");
    // The simulation never lays a card face down.
    st.PlayerTurnOver = 0;
    draw(5, bj::PlayWindow::Simulation);
    EXPECT_EQ(w.Image2[1].picture().id, bj::assets::cardPictureId(1, 11));
}

TEST_F(TableDisplayTest, MoneyAndRunLabels) {
    st.Accumulator = 12.5;
    st.PlayerBankroll = 380;
    st.BuyIn = 400;
    st.CurrentBet = 7.25;
    st.ConsecutiveLosses = 3;
    st.ConsecutiveWins = 0;
    draw(1);
    EXPECT_EQ(w.GcumPrevious.caption(), "12.5");
    // The net is the bankroll less the buy-in: 380 - 400 = -20.0.
    EXPECT_EQ(w.GnetPrevious.caption(), "-20.0");
    // 7.25 is exactly halfway and is rounded up to 7.3; printf with "%.1f" would normally give 7.2
    // here, as it rounds such halves to even.
    EXPECT_EQ(w.GbetCurrent.caption(), "7.3");
    EXPECT_EQ(w.GcumCurrent.caption(), "");  // action 1 writes the previous row only
    st.PlayerBankroll = 415;
    st.CurrentBet = 10;
    draw(8);
    EXPECT_EQ(w.GcumCurrent.caption(), "12.5");
    EXPECT_EQ(w.GnetCurrent.caption(), "15.0");
    EXPECT_EQ(w.GbetNext.caption(), "10.0");
    EXPECT_EQ(w.ConLoss.caption(), "3");
    EXPECT_EQ(w.ConWin.caption(), "0");
    // Action 8 worked out 415 - 400 = 15.0 for the current row and left the previous row as action
    // 1 wrote it.
    EXPECT_EQ(w.GnetPrevious.caption(), "-20.0");
}

TEST_F(TableDisplayTest, ReshuffleIndicatorAndSilentActions) {
    draw(9);
    EXPECT_EQ(w.ReshufInd.caption(), "RS");
    draw(10);
    EXPECT_EQ(w.ReshufInd.caption(), "");
    for (int code : {0, 13, 99, -1}) {
        // Clears the mark first, so the "RR" checked below was written by this code and is not
        // left over from the one before.
        draw(10);
        draw(code);
        EXPECT_EQ(w.ReshufInd.caption(), "RR") << code;
    }
    // Both hands are filled in so that an action which did draw something would have something to
    // change.
    st.SplitHands = 1;
    playerHand({{2, 1, 0}, {3, 2, 0}}, 5, 0);
    dealerHand({{4, 1, 0}, {5, 2, 0}}, 9, 0);
    const auto before = revisions();
    // These four codes are known but do nothing, unlike the codes above, which leave "RR" behind.
    for (int code : {4, 6, 11, 12}) draw(code);
    EXPECT_EQ(revisions(), before);
}

TEST_F(TableDisplayTest, HideCardsAndOutcome) {
    st.SplitHands = 1;
    playerHand({{2, 1, 0}, {3, 2, 0}}, 5, 0);
    // Shows two boxes first, so that hiding has something to do.
    draw(3);
    w.txtHandCount.setText("kept");
    draw(2);
    for (int i = 0; i < 15; ++i) {
        EXPECT_FALSE(w.Image1[i].visible());
        EXPECT_FALSE(w.Image2[i].visible());
    }
    EXPECT_EQ(w.txtHandCount.text(), "kept");
    st.CurrentHand = 2;
    // The outcome text is looked up by the current hand, here the second.
    st.HandOutcomeTexts[2] = "Dealer Busts";
    // Hidden first, to show that action 7 makes the box visible as well as filling it.
    w.txtEvaluation.setVisible(false);
    draw(7);
    EXPECT_TRUE(w.txtEvaluation.visible());
    EXPECT_EQ(w.txtEvaluation.text(), "Dealer Busts");
}

TEST_F(TableDisplayTest, FifteenthCardIsLeftUndrawn) {
    // Fifteen aces, one more card than the row has boxes for. The soft total is passed as 0, so
    // the text shows the hard count alone.
    std::vector<std::array<int, 3>> cards(15, {1, 1, 0});
    st.SplitHands = 1;
    playerHand(cards, 15, 0);
    draw(2);
    draw(3);
    for (int k = 1; k <= 14; ++k) EXPECT_TRUE(w.Image1[k].visible()) << k;
    // The last box of the fan: 3 * 14 + 10 = 52 units, or 6240 twips.
    EXPECT_EQ(w.Image1[14].left(), (3 * 14 + 10) * 120);
    // The index still counts the card that was not drawn: 15 + 1 = 16.
    EXPECT_EQ(st.DisplayCardIndex, 16);
    EXPECT_EQ(w.txtHandCount.text(), "Count = 15");
}

TEST_F(TableDisplayTest, CardStoreLoadedOnFirstPictureOnly) {
    EXPECT_EQ(app.find<bj::frmCards>(), nullptr);
    // The two money actions set captions only and need no picture, so the card store stays
    // unloaded.
    draw(1);
    draw(8);
    EXPECT_EQ(app.find<bj::frmCards>(), nullptr);
    playerHand({{5, 3, 0}}, 5, 0);
    draw(3);
    ASSERT_NE(app.find<bj::frmCards>(), nullptr);
    // The store serves as a source of pictures and is loaded without being shown.
    EXPECT_FALSE(app.find<bj::frmCards>()->visible());
}

TEST_F(TableDisplayTest, PercentOfShoeUsed) {
    // Built directly because the percentage is drawn by a method of its own and not through an
    // action code.
    bj::WindowTableDisplay display(app, w.table(), bj::PlayWindow::Simulation);
    st.ShoeDeckCount = 8;
    // One card of 8 * 52 = 416 is well under one percent and shows as "0".
    st.ShoePosition = 1;
    display.DrawPercentOfShoeUsed();
    EXPECT_EQ(w.lblPctShoe.caption(), "0");
    // Half of the 416 cards: 208 / 416 gives "50".
    st.ShoePosition = 208;
    display.DrawPercentOfShoeUsed();
    EXPECT_EQ(w.lblPctShoe.caption(), "50");
}

TEST(CardStore, FourSuitsOfThirteenAndTheLogo) {
    tk::Application app;
    auto& cards = app.form<bj::frmCards>();
    EXPECT_FALSE(cards.visible());
    for (int s = 1; s <= 4; ++s) {
        // An ASSERT, since the loop below indexes all 13 elements. Suits count from 1 and elements
        // from 0, so element i holds rank i + 1.
        ASSERT_EQ(cards.suitArray(s)->size(), 13);
        for (int i = 0; i < 13; ++i) EXPECT_EQ((*cards.suitArray(s))[i].picture().id, bj::assets::cardPictureId(s, i + 1));
    }
    // Suit numbers start at 1, so 0 gives a null pointer and not the first suit.
    EXPECT_EQ(cards.suitArray(0), nullptr);
    EXPECT_EQ(cards.Hearts[0].name(), "Hearts");
    EXPECT_EQ(cards.Spades[12].index(), 12);
    EXPECT_EQ(cards.Kestrin.picture().id, bj::assets::kLogoPictureId);
}

}  // namespace
