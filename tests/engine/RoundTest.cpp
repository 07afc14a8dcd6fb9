#include <gtest/gtest.h>

#include <algorithm>

#include "Fixtures.h"

namespace {

using bjtest::Table;

bool called(const Table& t, const std::string& call) {
    return std::find(t.sim.calls.begin(), t.sim.calls.end(), call) != t.sim.calls.end();
}

// Every card of the shoe in exactly one place once the round's cards are collected.
void expectWholeShoe(const bj::ProgramState& st) {
    const int n = 52 * st.ShoeDeckCount;
    ASSERT_LE(st.ShoePosition, n);
    ASSERT_EQ(st.ShoePosition, st.DiscardCount);
    std::array<int, 11> c{};
    for (int k = st.ShoePosition + 1; k <= n; ++k) ++c[st.Shoe[k]];
    for (int k = 1; k <= st.DiscardCount; ++k) ++c[st.DiscardTray[k]];
    ASSERT_EQ(c, bjtest::shoeCounts(st.ShoeDeckCount));
}

// Two decks: one seat, so positions 2, 3, 4, 5 are the player's first card, the dealer's hole
// card, the player's second card and the dealer's up card; the rest of the shoe starts with tens.
TEST(PlayRound, DealerPeekEndsTheHandButKeepsTheDecision) {
    for (auto dealer : {std::pair{1, 10}, std::pair{10, 1}}) {
        Table t(2);
        bjtest::stackShoe(t.st, 2, {6, dealer.first, 4, dealer.second});
        bj::PlayRound(t.st, t.ctx);
        EXPECT_EQ(t.st.HandCardCounts[1], 2);  // the double down was not carried out
        EXPECT_EQ(t.st.HandDoubledFlags[1], 1);
        EXPECT_EQ(t.st.DealerHasBlackjack, 1);
        EXPECT_EQ(t.st.DealerCardCount, 2);
        EXPECT_TRUE(t.st.ShoePosition == 6 || t.st.ShoePosition == 7);  // one pass's skip of 1 or 2
        EXPECT_EQ(t.st.HandOutcomeTexts[1], "Dealer Wins");
        EXPECT_EQ(t.st.PlayerBankroll, 395);  // one stake only against a dealer blackjack
        EXPECT_EQ(t.st.DoubleDownHands, 1);
        EXPECT_FALSE(called(t, "note Double Down"));
        expectWholeShoe(t.st);
    }
}

struct RoundCase {
    const char* name;
    int decks, rule;
    std::vector<int> stack;
    int dealerCards;
    std::vector<int> handCardCounts;
    std::vector<std::string> outcomes;
    double bankroll;
    int blackjack = 0;
};

TEST(PlayRound, StackedRounds) {
    const RoundCase cases[] = {
        {"player blackjack, dealer shows 16 and still draws", 2, 0, {1, 10, 10, 6}, 3, {2}, {"Hand Wins"}, 407.5, 1},
        {"the only hand busts: the dealer takes no card", 2, 0, {10, 10, 6, 6}, 2, {3}, {"Hand Busts"}, 395},
        {"split aces take one card each, no blackjack", 2, 0, {1, 10, 1, 7}, 2, {2, 2}, {"Hand Wins", "Hand Wins"}, 410},
        {"double down: one card, then it stands", 2, 0, {6, 10, 5, 7}, 2, {3}, {"Hand Wins"}, 410},
        {"rule 0: ace and six stands", 2, 0, {10, 1, 9, 6}, 2, {2}, {"Hand Wins"}, 405},
        {"rule 1: ace and six draws", 2, 1, {10, 1, 9, 6}, 3, {2}, {"Hand Wins"}, 405},
        {"another rule plays as rule 0", 2, 7, {10, 1, 9, 6}, 2, {2}, {"Hand Wins"}, 405},
        {"dealer busts", 2, 0, {10, 10, 7, 6}, 3, {2}, {"Dealer Busts"}, 405},
        {"push", 2, 0, {10, 10, 8, 8}, 2, {2}, {"Push"}, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table t(c.decks, c.rule);
        bjtest::stackShoe(t.st, c.decks, c.stack);
        bj::PlayRound(t.st, t.ctx);
        EXPECT_EQ(t.st.DealerCardCount, c.dealerCards);
        ASSERT_EQ(t.st.HandsInPlay, static_cast<int>(c.handCardCounts.size()));
        for (int h = 1; h <= t.st.HandsInPlay; ++h) {
            EXPECT_EQ(t.st.HandCardCounts[h], c.handCardCounts[h - 1]) << "hand " << h;
            EXPECT_EQ(t.st.HandOutcomeTexts[h], c.outcomes[h - 1]) << "hand " << h;
            EXPECT_EQ(t.st.HandBlackjackFlags[h], c.blackjack);
        }
        EXPECT_DOUBLE_EQ(t.st.PlayerBankroll, c.bankroll);
        EXPECT_EQ(t.st.TotalHands, t.st.HandsInPlay);
        expectWholeShoe(t.st);
    }
}

// A blackjack stands whatever its row says: a soft-21 row of "Y" (and, without a soft-21 row, the
// hard-11 row's "Y") would otherwise draw to it, and the drawn hand would still be paid as one.
TEST(PlayRound, BlackjackStandsWhateverItsRowSays) {
    for (const bool withoutSoftRow : {false, true}) {
        SCOPED_TRACE(withoutSoftRow ? "no soft-21 row" : "soft-21 row of Y");
        Table t(2);
        t.st.StrategyRowCells[50] = "YYYYYYYYYY";
        if (withoutSoftRow) t.st.StrategyRowKeys[50] = 99;
        bj::IndexStrategyRows(t.st);
        bjtest::stackShoe(t.st, 2, {1, 10, 10, 7, 5});
        bj::PlayRound(t.st, t.ctx);
        EXPECT_EQ(t.st.HandCardCounts[1], 2);
        EXPECT_EQ(t.st.HandBlackjackFlags[1], 1);
        EXPECT_EQ(t.st.HandSoftStandFlags[1], 0);
        EXPECT_EQ(t.st.HandOutcomeTexts[1], "Hand Wins");
        EXPECT_DOUBLE_EQ(t.st.PlayerBankroll, 407.5);
        EXPECT_EQ(t.st.StrategyCellHands[7][50], 1);
        expectWholeShoe(t.st);
    }
}

TEST(PlayRound, WhatTheWindowIsAskedToShow) {
    Table t(2);
    bjtest::stackShoe(t.st, 2, {6, 10, 5, 7});  // 11 doubles, draws a ten, dealer 17
    bj::PlayRound(t.st, t.ctx);
    EXPECT_EQ(t.display.actions, (std::vector<int>{1, 2, 3, 3, 4, 5, 7, 8}));
    EXPECT_EQ(t.sim.calls, (std::vector<std::string>{"refresh", "hide", "note Double Down"}));
    // The percent after the deal, after the drawn card and at the dealer's pass.
    ASSERT_EQ(t.display.percentPositions.size(), 3u);
    EXPECT_EQ(t.display.percentPositions[0], 5);
    EXPECT_EQ(t.display.percentPositions[1], 6);
    EXPECT_EQ(t.st.DoubleDownWins, 1);
}

TEST(PlayRound, SplitControlsWithTheCardDisplayOnAndOff) {
    for (int display : {1, 0}) {
        Table t(2);
        t.st.CardDisplayEnabled = display;
        bjtest::stackShoe(t.st, 2, {1, 10, 1, 7});
        bj::PlayRound(t.st, t.ctx);
        EXPECT_EQ(t.st.SplitHands, 2);
        EXPECT_EQ(t.st.AcesSplit, 1);
        if (display) {
            EXPECT_EQ(t.sim.calls, (std::vector<std::string>{"refresh", "hide", "handsplit 1",
                                                             "splitcount 2 hand split shown", "review"}));
        } else {
            EXPECT_EQ(t.sim.calls, (std::vector<std::string>{"refresh", "hide", "splitcount 2 hand split hidden"}));
            EXPECT_EQ(t.display.actions, (std::vector<int>{1, 8}));  // money only; the win skips the upgrade
        }
    }
}

// Pairs of eights split up to each limit; a pair at the limit is played on.
TEST(PlayRound, ResplitsUpToTheLimit) {
    struct Case { int splits, hands; };
    for (auto c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{10, 10}, Case{11, 11}}) {
        SCOPED_TRACE(c.splits);
        Table t(4, 0, c.splits);
        t.st.StrategyRowCells[8] = "YYYYYYYYYY";
        // Four decks: three seats, two cards skipped after each of the player's first two cards.
        std::vector<int> stack = {8, 2, 2, 10, 8, 2, 2, 7};
        for (int i = 0; i < 12; ++i) stack.push_back(8);
        bjtest::stackShoe(t.st, 4, stack);
        bj::PlayRound(t.st, t.ctx);
        EXPECT_EQ(t.st.HandsInPlay, c.hands);
        EXPECT_EQ(t.st.SplitHands, c.hands);
        for (int h = 1; h <= t.st.HandsInPlay; ++h) {
            EXPECT_EQ(t.st.HandCards[1][h], 8) << h;
            EXPECT_GE(t.st.HandCardCounts[h], 2) << h;
        }
        expectWholeShoe(t.st);
    }
}

// Hands are played in order 1, 2, 3: a second eight on hand 1 splits again before hand 2 draws.
TEST(PlayRound, SplitHandsArePlayedInOrder) {
    Table t(2, 0, 4);
    t.st.StrategyRowCells[8] = "YYYYYYYYYY";
    // Hand 1: 8, 8 -> split; new 8 -> split; new 3 -> 11 doubles with a 9 (20).
    // Hand 2: 8 + 10 = 18 stands. Hand 3: 8 + 2 = 10 doubles with a 10 (20).
    bjtest::stackShoe(t.st, 2, {8, 10, 8, 7, 8, 3, 9, 10, 2, 10});
    bj::PlayRound(t.st, t.ctx);
    ASSERT_EQ(t.st.HandsInPlay, 3);
    EXPECT_EQ((std::vector<int>{t.st.HandCards[1][1], t.st.HandCards[2][1], t.st.HandCards[3][1]}),
              (std::vector<int>{8, 3, 9}));
    EXPECT_EQ(t.st.HandCards[2][2], 10);
    EXPECT_EQ(t.st.HandCards[2][3], 2);
    EXPECT_EQ(t.st.HandCards[3][3], 10);
    EXPECT_EQ((std::vector<int>{t.st.HandHardTotals[1], t.st.HandHardTotals[2], t.st.HandHardTotals[3]}),
              (std::vector<int>{20, 18, 20}));
    EXPECT_EQ((std::vector<int>{t.st.HandDoubledFlags[1], t.st.HandDoubledFlags[2], t.st.HandDoubledFlags[3]}),
              (std::vector<int>{1, 0, 1}));
    // Dealer 17: 20 and 20 doubled win, 18 wins: 10 + 5 + 10.
    EXPECT_DOUBLE_EQ(t.st.PlayerBankroll, 425);
}

TEST(PlayRound, OtherSeatsSkipCardsAtTheDeal) {
    for (int decks = 2; decks <= 8; ++decks) {
        for (int round = 0; round < 20; ++round) {
            Table t(decks);
            t.rng.reseed(100 + round);
            bj::ResetRun(t.st, t.ctx);
            t.display.percentPositions.clear();
            const std::vector<int> shoe(t.st.Shoe.begin(), t.st.Shoe.end());
            bj::PlayRound(t.st, t.ctx);
            const int afterDeal = t.display.percentPositions.at(0);
            const int skipped = (afterDeal - 5) / 2;  // s - 1 cards, twice
            EXPECT_EQ((afterDeal - 5) % 2, 0);
            if (decks <= 4)
                EXPECT_EQ(skipped, decks - 2) << decks;
            else
                EXPECT_TRUE(skipped >= 0 && skipped <= 7) << decks;
            // The dealer's first card lies s positions after the player's first.
            EXPECT_EQ(t.st.DealerCards[1], shoe[2 + skipped + 1]);
            EXPECT_EQ(t.st.HandCards[1][1], shoe[2]);
            // The tray begins with the burn card and the first skip in shoe order.
            for (int k = 0; k < skipped; ++k) EXPECT_EQ(t.st.DiscardTray[2 + k], shoe[3 + k]);
        }
    }
}

// A hand of fifteen cards that has neither busted nor stood stands.
TEST(PlayRound, FifteenCardHandStands) {
    Table t(4);
    for (int r = 1; r <= 70; ++r) t.st.StrategyRowCells[r] = r <= 40 ? "NNNNNNNNNN" : "YYYYYYYYYY";
    std::vector<int> stack = {1, 2, 2, 10, 1, 2, 2, 7};
    for (int i = 0; i < 14; ++i) stack.push_back(1);  // 16 aces in four decks
    bjtest::stackShoe(t.st, 4, stack);
    bj::PlayRound(t.st, t.ctx);
    EXPECT_EQ(t.st.HandCardCounts[1], 15);
    EXPECT_EQ(t.st.HandHardTotals[1], 15);
    EXPECT_EQ(t.st.HandOutcomeTexts[1], "Dealer Wins");
    expectWholeShoe(t.st);
}

// A round begun at the end of the shoe goes on with the tray's cards placed behind the rest.
TEST(PlayRound, RoundPastTheEndOfTheShoe) {
    for (int decks : {2, 5, 8}) {
        Table t(decks);
        const int n = 52 * decks;
        bj::SkipCards(t.st, t.ctx, n - 3);
        ASSERT_EQ(t.st.ShoePosition, n - 2);
        bj::PlayRound(t.st, t.ctx);
        for (int p : t.display.percentPositions) EXPECT_LE(p, n);
        expectWholeShoe(t.st);
        EXPECT_LT(t.st.ShoePosition, n / 2);
    }
}

// Counts that describe no cards (a recall of "inter.dat" during a round brings back the counts,
// not the cards): rounds go on inside the shoe and the tray.
TEST(PlayRound, CountsWithoutTheirCardsStayInsideTheShoe) {
    struct Case { int decks, position, discards, hands, dealer; };
    for (auto c : {Case{4, 200, 200, 15, 15}, Case{8, 200, 416, 15, 15}, Case{8, 416, 0, 1, 2}, Case{2, 10, 60, 3, 4}}) {
        Table t(c.decks);
        t.st.ShoePosition = c.position;
        t.st.DiscardCount = c.discards;
        t.st.HandsInPlay = c.hands;
        t.st.DealerCardCount = c.dealer;
        for (int h = 1; h <= 15; ++h) t.st.HandCardCounts[h] = 15;
        t.st.CutCardPosition = 100000;
        bj::CollectDiscards(t.st, bj::DiscardSource::TableCards);
        const int n = 52 * c.decks;
        EXPECT_LE(t.st.DiscardCount, n);
        for (int r = 0; r < 200; ++r) {
            bj::PlayRound(t.st, t.ctx);
            ASSERT_GE(t.st.ShoePosition, 0);
            ASSERT_LE(t.st.ShoePosition, n);
            ASSERT_LE(t.st.DiscardCount, n);
            for (int p : t.display.percentPositions) ASSERT_LE(p, n);
            t.display.percentPositions.clear();
        }
    }
}

}  // namespace

namespace {

// The stop rule both windows play by: rule 0 ("Soft 17", and any rule but 1) stands on soft 17,
// rule 1 ("Hard 17") draws to it; both stand on hard 17 and on soft 18.
TEST(RoundSteps, DealerStandsByTheStopRule) {
    struct Case { int rule, hard, soft; bool stands; };
    const Case cases[] = {
        {0, 16, 0, false}, {0, 17, 0, true}, {0, 6, 16, false}, {0, 7, 17, true}, {0, 8, 18, true},
        {1, 16, 0, false}, {1, 17, 0, true}, {1, 6, 16, false}, {1, 7, 17, false}, {1, 8, 18, true},
        {3, 7, 17, true},  {3, 16, 0, false}, {1, 22, 0, true},
    };
    for (const Case& c : cases) {
        bj::ProgramState st;
        st.DealerStopRule = c.rule;
        st.HardTotal = c.hard;
        st.SoftTotal = c.soft;
        EXPECT_EQ(bj::DealerStands(st), c.stands) << "rule " << c.rule << ", hard " << c.hard << ", soft " << c.soft;
    }
}

// The opening deal with four decks (three seats): the simulation skips the other seats' two
// cards before the hole card and again before the up card, the interactive table only before the
// hole card.
TEST(RoundSteps, OpeningDealSkipsByWindow) {
    for (const bj::PlayWindow window : {bj::PlayWindow::Simulation, bj::PlayWindow::Interactive}) {
        const bool sim = window == bj::PlayWindow::Simulation;
        Table t(4);
        t.ctx.window = window;
        //                    p1 skip skip hole p2 (skip skip) up
        bjtest::stackShoe(t.st, 4, sim ? std::vector<int>{9, 2, 2, 7, 8, 3, 3, 6} : std::vector<int>{9, 2, 2, 7, 8, 6});
        t.st.HandIsBlackjack = 1;
        bj::DealOpeningCards(t.st, t.ctx);
        EXPECT_EQ(t.st.ShoePosition, sim ? 9 : 7);
        EXPECT_EQ(t.st.DiscardCount, sim ? 5 : 3);
        EXPECT_EQ(t.st.HandCards[1][1], 9);
        EXPECT_EQ(t.st.HandCards[2][1], 8);
        EXPECT_EQ(t.st.DealerCards[1], 7);
        EXPECT_EQ(t.st.DealerCards[2], 6);
        EXPECT_EQ(t.st.PlayerCardCount, 2);
        EXPECT_EQ(t.st.DealerCardCount, 2);
        EXPECT_EQ(t.st.HandsInPlay, 1);
        EXPECT_EQ(t.st.HandIsBlackjack, 0);  // the round's records start clear
        EXPECT_EQ(t.display.actions, std::vector<int>{bj::kShowPreviousMoney});
    }
}

}  // namespace

// One split limit, in its two forms: "Unlimited" is 11 hands for the simulation's strategy and 15
// at the interactive table, and a limit no loader lets through keeps what each form did with it.
TEST(RoundSteps, SplitLimitByWindow) {
    struct Case { int splitsAllowed, hands; bool simulation, interactive; };
    const Case cases[] = {
        {1, 1, false, false}, {4, 3, true, true},    {4, 4, false, false},   {10, 9, true, true},
        {11, 10, true, true}, {11, 11, false, true}, {11, 14, false, true},  {11, 15, false, false},
        {12, 12, false, true}, {20, 14, true, true},  {0, 1, true, false},    {-3, 14, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("limit " + std::to_string(c.splitsAllowed) + ", hands " + std::to_string(c.hands));
        bj::ProgramState st;
        st.SplitsAllowed = c.splitsAllowed;
        st.HandsInPlay = c.hands;
        EXPECT_EQ(bj::SplitAllowed(st, bj::PlayWindow::Simulation), c.simulation);
        EXPECT_EQ(bj::SplitAllowed(st, bj::PlayWindow::Interactive), c.interactive);
    }
}

// A pair may be split only while the round is below its split limit, in each window's form: 1
// never splits, 2..10 stop at that many hands, "Unlimited" at 11 hands for the strategy and 15 at
// the interactive table. Only a hand of exactly two cards of one value is a pair.
TEST(RoundSteps, CanSplitAPairBelowTheLimit) {
    struct Case { std::vector<int> cards; int splitsAllowed, hands; bool simulation, interactive; };
    const Case cases[] = {
        {{8, 8}, 1, 1, false, false},     {{8, 8}, 2, 1, true, true},      {{8, 8}, 2, 2, false, false},
        {{8, 8}, 4, 3, true, true},       {{8, 8}, 4, 4, false, false},    {{8, 8}, 10, 9, true, true},
        {{8, 8}, 10, 10, false, false},   {{8, 8}, 11, 10, true, true},    {{8, 8}, 11, 11, false, true},
        {{8, 8}, 11, 14, false, true},    {{8, 8}, 11, 15, false, false},  {{1, 1}, 4, 1, true, true},
        {{10, 10}, 4, 2, true, true},     {{8, 9}, 4, 1, false, false},    {{8, 8, 8}, 4, 1, false, false},
        {{8}, 4, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.cards) + ", limit " + std::to_string(c.splitsAllowed) + ", hands " +
                     std::to_string(c.hands));
        bj::ProgramState st;
        st.SplitsAllowed = c.splitsAllowed;
        st.HandsInPlay = c.hands;
        st.CurrentHand = 2;
        for (std::size_t k = 0; k < c.cards.size(); ++k) st.HandCards[k + 1][2] = c.cards[k];
        // A hand waiting for its second card may still hold an old one of the same value there.
        if (c.cards.size() == 1) st.HandCards[2][2] = c.cards[0];
        st.PlayerCardCount = static_cast<int>(c.cards.size());
        EXPECT_EQ(bj::CanSplit(st, bj::PlayWindow::Simulation), c.simulation);
        EXPECT_EQ(bj::CanSplit(st, bj::PlayWindow::Interactive), c.interactive);
    }
}

// A blackjack is two cards of 21, the dealer's always, a player's only in a round without a split.
TEST(RoundSteps, BlackjackIsTwoCardsOfTwentyOne) {
    struct Case { int cards, soft, splitHands; bool player, dealer; };
    const Case cases[] = {
        {2, 21, 1, true, true}, {2, 21, 2, false, true}, {3, 21, 1, false, false}, {2, 20, 1, false, false},
        {2, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards, soft " + std::to_string(c.soft) + ", " +
                     std::to_string(c.splitHands) + " hands");
        bj::ProgramState st;
        st.PlayerCardCount = st.DealerCardCount = c.cards;
        st.SoftTotal = c.soft;
        st.SplitHands = c.splitHands;
        EXPECT_EQ(bj::PlayerHoldsBlackjack(st), c.player);
        EXPECT_EQ(bj::DealerHoldsBlackjack(st), c.dealer);
    }
}

namespace {

// The dealer's hand as his turn left it, replayed card by card against DealerStands: he drew while
// it said he does not stand and stopped where it said he does, unless a blackjack of his or player
// hands that all busted ended his turn at his two cards. Returns whether his hand ever held soft 17
// (where the two rules part).
bool expectDealerStoppedByDealerStands(const bj::ProgramState& end) {
    bool allBusted = true;
    for (int h = 1; h <= end.HandsInPlay; ++h)
        if (end.HandHardTotals[h] <= 21) allBusted = false;
    const int n = end.DealerCardCount;
    if (end.DealerHasBlackjack == 1 || allBusted) {
        EXPECT_EQ(n, 2);
        return false;
    }
    bj::ProgramState st;
    st.DealerStopRule = end.DealerStopRule;
    st.DealerCards = end.DealerCards;
    bool soft17 = false;
    for (int k = 2; k <= n; ++k) {
        bj::ComputeHandTotals(st, bj::HandSide::Dealer, k);
        soft17 |= st.SoftTotal == 17;
        EXPECT_EQ(bj::DealerStands(st), k == n) << "rule " << end.DealerStopRule << ", " << k << " of " << n << " cards";
    }
    return soft17;
}

}  // namespace

// Both windows' dealers stop by the one public stop rule: the same seeds, each rule (7 plays as
// "Soft 17"), a few thousand rounds a window, each dealer's hand replayed against DealerStands.
TEST(RoundSteps, BothWindowsDealersStopByDealerStands) {
    for (const int rule : {bj::kSoftSeventeen, bj::kHardSeventeen, 7}) {
        for (const bj::PlayWindow window : {bj::PlayWindow::Simulation, bj::PlayWindow::Interactive}) {
            SCOPED_TRACE(std::string(window == bj::PlayWindow::Simulation ? "simulation" : "interactive") + ", rule " +
                         std::to_string(rule));
            Table t(6, rule, 4);
            t.ctx.simulation = nullptr;
            t.ctx.window = window;
            t.rng.reseed(2024);
            bj::ResetRun(t.st, t.ctx);
            int soft17 = 0;
            for (int round = 0; round < 3000; ++round) {
                if (window == bj::PlayWindow::Simulation) {
                    bj::PlayRound(t.st, t.ctx);
                } else {
                    // The user hits to 17 and stands.
                    bj::DealOpeningCards(t.st, t.ctx);
                    bj::StartPlayersTurn(t.st, t.ctx);
                    if (t.st.PlayerTurnOver == 0)
                        while (t.st.HardTotal < 17 && bj::HandTakesCard(t.st) && !bj::Hit(t.st, t.ctx)) {}
                    ASSERT_EQ(bj::Stay(t.st, t.ctx), bj::NextToPlay::Dealer);
                    bj::PlayDealersTurn(t.st, t.ctx);
                    bj::FinishRound(t.st, t.ctx);
                }
                soft17 += expectDealerStoppedByDealerStands(t.st) ? 1 : 0;
                bj::ReshuffleIfDue(t.st, t.ctx);
                t.display.actions.clear();
                t.display.percentPositions.clear();
                if (HasFailure()) return;
            }
            EXPECT_GT(soft17, 10);  // the rules' parting case was met
        }
    }
}
