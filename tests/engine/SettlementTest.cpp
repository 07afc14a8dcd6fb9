/*
 * Checks how a finished round is judged and paid and how the next bet is chosen, by filling a
 * ProgramState by hand and calling the engine directly, with no cards dealt. DetermineOutcomes
 * turns totals and flags into result codes and texts; SettleHands turns those codes into money,
 * counters and streaks. The streak test skips the first step and writes the codes itself. The
 * betting tests start from the default scenario and call ComputeNextBet on bankroll, accumulator
 * and streak values set in advance. The engine works in place on the state, so tests that reuse
 * one object depend on the order of their steps.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"

namespace {

// Totals as the engine stores them: hard counts an ace as 1, soft counts it as 11, and soft is 0
// where there is no such total. An ace and a 7 are {8, 18}. The initialisers go by position, so a
// doubled hand needs the blackjack 0 written out: {20, 0, 0, 1}.
struct HandSpec {
    int hard, soft, blackjack = 0, doubled = 0, softStand = 0;
};

// One round ready to be judged. The context is built from rng and display, so both must stay
// declared before it.
struct Judge {
    bj::ProgramState st;
    bj::Random rng{1};
    bjtest::RecordingDisplay display;
    bj::EngineContext ctx{rng, display};

    Judge(std::vector<HandSpec> hands, int dealerHard, int dealerSoft, int dealerBlackjack = 0) {
        st.HandsInPlay = static_cast<int>(hands.size());
        st.SplitHands = st.HandsInPlay;
        for (int h = 1; h <= st.HandsInPlay; ++h) {
            // The engine numbers hands from 1, the vector from 0.
            const auto& s = hands[h - 1];
            st.HandHardTotals[h] = s.hard;
            st.HandSoftTotals[h] = s.soft;
            st.HandBlackjackFlags[h] = s.blackjack;
            st.HandDoubledFlags[h] = s.doubled;
            st.HandSoftStandFlags[h] = s.softStand;
        }
        st.HardTotal = dealerHard;
        st.SoftTotal = dealerSoft;
        st.DealerHasBlackjack = dealerBlackjack;
        // Bankroll and accumulator start at different values, so a result written to the wrong one
        // shows up.
        st.CurrentBet = 10;
        st.PlayerBankroll = 100;
        st.Accumulator = 50;
        // The strategy cell that the round is credited to. The tables take the up card first and
        // the row second, hence [6][47] below.
        st.StrategyCellRow = 47;
        st.StrategyCellUpCard = 6;
    }
    void run() {
        // Must come first: SettleHands reads the result codes that this call writes.
        bj::DetermineOutcomes(st, ctx);
        bj::SettleHands(st);
    }
    std::int64_t cellWins() const { return st.StrategyCellWins[6][47]; }
    std::int64_t cellHands() const { return st.StrategyCellHands[6][47]; }
};

TEST(Outcomes, OneHandAgainstTheDealer) {
    struct Case {
        const char* name;
        HandSpec hand;
        int dHard, dSoft, dBlackjack;
        const char* text;
        // 0 is a loss, 1 a win, 2 a push.
        int result;
        // Change in money at a bet of 10: a blackjack pays 15, a doubled win 20. A doubled hand
        // loses 20 by busting, but just 10 to a dealer blackjack.
        double money;
        // A push adds to none of these six. A bust stays out of the cell too, yet a doubled bust
        // still counts as a double down hand.
        int cellWins, cellHands, ddHands, ddWins, ssHands, ssWins;
    };
    const Case cases[] = {
        {"blackjack against no dealer blackjack", {11, 21, 1}, 20, 0, 0, "Hand Wins", 1, 15, 1, 1, 0, 0, 0, 0},
        {"blackjack against a dealer blackjack is a push", {11, 21, 1}, 11, 21, 1, "Push", 2, 0, 0, 0, 0, 0, 0, 0},
        {"doubled hand against a dealer blackjack", {10, 0, 0, 1}, 11, 21, 1, "Dealer Wins", 0, -10, 0, 1, 1, 0, 0, 0},
        {"23 against 24: the hand busts first", {23, 0}, 24, 0, 0, "Hand Busts", 0, -10, 0, 0, 0, 0, 0, 0},
        {"hard 8 against ace and 7", {8, 0}, 8, 18, 0, "Dealer Wins", 0, -10, 0, 1, 0, 0, 0, 0},
        {"soft 18 against hard 18", {8, 18}, 18, 0, 0, "Push", 2, 0, 0, 0, 0, 0, 0, 0},
        {"hard 20 against soft 19", {20, 0}, 9, 19, 0, "Hand Wins", 1, 10, 1, 1, 0, 0, 0, 0},
        {"dealer busts", {15, 0}, 25, 0, 0, "Dealer Busts", 1, 10, 1, 1, 0, 0, 0, 0},
        {"doubled win", {20, 0, 0, 1}, 19, 0, 0, "Hand Wins", 1, 20, 1, 1, 1, 1, 0, 0},
        {"doubled bust", {25, 0, 0, 1}, 19, 0, 0, "Hand Busts", 0, -20, 0, 0, 1, 0, 0, 0},
        {"doubled push", {19, 0, 0, 1}, 19, 0, 0, "Push", 2, 0, 0, 0, 0, 0, 0, 0},
        {"soft stand that wins", {8, 18, 0, 0, 1}, 17, 0, 0, "Hand Wins", 1, 10, 1, 1, 0, 0, 1, 1},
        {"soft stand that loses", {8, 18, 0, 0, 1}, 9, 19, 0, "Dealer Wins", 0, -10, 0, 1, 0, 0, 1, 0},
        {"soft stand that pushes", {8, 18, 0, 0, 1}, 18, 0, 0, "Push", 2, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Judge j({c.hand}, c.dHard, c.dSoft, c.dBlackjack);
        j.st.SplitHands = 1;
        j.run();
        EXPECT_EQ(j.st.HandOutcomeTexts[1], c.text);
        EXPECT_EQ(j.st.HandResultCodes[1], c.result);
        EXPECT_DOUBLE_EQ(j.st.PlayerBankroll, 100 + c.money);
        // Bankroll and accumulator move by the same amount: a blackjack takes them to 115 and 65.
        EXPECT_DOUBLE_EQ(j.st.Accumulator, 50 + c.money);
        EXPECT_EQ(j.cellWins(), c.cellWins);
        EXPECT_EQ(j.cellHands(), c.cellHands);
        EXPECT_EQ(j.st.DoubleDownHands, c.ddHands);
        EXPECT_EQ(j.st.DoubleDownWins, c.ddWins);
        EXPECT_EQ(j.st.SoftStandHands, c.ssHands);
        EXPECT_EQ(j.st.SoftStandWins, c.ssWins);
        // The overall total includes pushes and busts, unlike the cell's count.
        EXPECT_EQ(j.st.TotalHands, 1);
        // A std::string makes the comparisons below go by characters, not by pointer.
        const std::string text = c.text;
        EXPECT_EQ(j.st.HandWins, text == "Hand Wins" ? 1 : 0);
        EXPECT_EQ(j.st.DealerBusts, text == "Dealer Busts" ? 1 : 0);
        EXPECT_EQ(j.st.Pushes, text == "Push" ? 1 : 0);
        EXPECT_EQ(j.st.DealerWins, text == "Dealer Wins" ? 1 : 0);
        EXPECT_EQ(j.st.HandBusts, text == "Hand Busts" ? 1 : 0);
        // Wins by a dealer bust count here as well, though HandWins leaves them out.
        EXPECT_EQ(j.st.TotalWins, c.result == 1 ? 1 : 0);
        // A push neither extends nor ends a run.
        EXPECT_EQ(j.st.ConsecutiveWins, c.result == 1 ? 1 : 0);
        EXPECT_EQ(j.st.ConsecutiveLosses, c.result == 0 ? 1 : 0);
    }
}

TEST(Outcomes, SplitHandsAndTheOutcomeDisplay) {
    // After a split an ace and a ten are an ordinary 21; every hand counts in the one cell recorded last.
    Judge j({{11, 21}, {20, 0}, {12, 0}}, 19, 0);
    j.run();
    EXPECT_EQ(j.st.HandOutcomeTexts[1], "Hand Wins");
    EXPECT_EQ(j.st.HandOutcomeTexts[2], "Hand Wins");
    EXPECT_EQ(j.st.HandOutcomeTexts[3], "Dealer Wins");
    // Two wins and one loss at 10 each: 100 + 10 + 10 - 10.
    EXPECT_DOUBLE_EQ(j.st.PlayerBankroll, 110);
    EXPECT_EQ(j.cellHands(), 3);
    EXPECT_EQ(j.cellWins(), 2);
    EXPECT_TRUE(j.display.actions.empty());  // simulation, card display off

    // Without the blackjack flag, an ace and a ten merely tie a dealer's 21.
    Judge against21({{11, 21}}, 21, 0);
    against21.st.SplitHands = 2;
    against21.st.CardDisplayEnabled = 1;
    against21.run();
    EXPECT_EQ(against21.st.HandOutcomeTexts[1], "Push");
    EXPECT_EQ(against21.display.actions, std::vector<int>{7});

    Judge interactive({{20, 0}, {18, 0}}, 19, 0);
    // The interactive window reports outcomes without the card display being switched on, one
    // action for each of the two hands.
    interactive.ctx.window = bj::PlayWindow::Interactive;
    interactive.run();
    EXPECT_EQ(interactive.display.actions, (std::vector<int>{7, 7}));
}

TEST(Runs, StreaksMaximaAndHistograms) {
    bj::ProgramState st;
    st.CurrentBet = 1;
    // Sets the fields of a one-hand round and settles it. The state outlives the call, so streaks
    // and bankroll build up from one play to the next.
    auto play = [&](int result, int doubled = 0) {
        st.HandsInPlay = 1;
        st.DealerHasBlackjack = 0;
        st.HandResultCodes[1] = result;
        st.HandDoubledFlags[1] = doubled;
        st.HandBlackjackFlags[1] = 0;
        bj::SettleHands(st);
    };
    for (int i = 0; i < 12; ++i) play(bj::kLoss);
    EXPECT_EQ(st.MaxConsecutiveLosses, 12);
    play(bj::kWin, 1);
    // A run enters the histogram when the opposite result ends it, and lengths above 10 share the
    // last slot: 12 losses land in slot 10.
    EXPECT_EQ(st.LossStreakCounts[10], 1);
    EXPECT_EQ(st.ConsecutiveLosses, 0);
    EXPECT_EQ(st.ConsecutiveWins, 1);
    EXPECT_EQ(st.LastConsecutiveWins, 1);
    EXPECT_EQ(st.LastWinDoubled, 1);
    // The push between two wins leaves the run alive, so the next win makes it 2.
    play(bj::kPush);
    play(bj::kWin);
    EXPECT_EQ(st.ConsecutiveWins, 2);
    EXPECT_EQ(st.LastWinDoubled, 0);
    EXPECT_EQ(st.LossStreakCounts[1], 0);
    play(bj::kLoss);
    play(bj::kPush);
    play(bj::kLoss);
    // The first loss closed the winning run of 2; the push after it did not split the two losses.
    EXPECT_EQ(st.WinStreakCounts[2], 1);
    EXPECT_EQ(st.ConsecutiveLosses, 2);
    EXPECT_EQ(st.MaxConsecutiveWins, 2);
    // From 0 at a bet of 1: twelve losses, a doubled win, a plain win and two losses make -11.
    EXPECT_DOUBLE_EQ(st.PlayerBankroll, -12 + 2 + 1 - 2);
}

// Counts and runs hold at 2^53, where a double still tells them apart and the dump writes them
// back exactly: a win and a loss from there change no count but the ones that end.
TEST(Runs, CountsHoldAtTwoToThe53) {
    constexpr std::int64_t top = bj::kMaxCount;
    for (const int result : {bj::kWin, bj::kLoss}) {
        // Doubled and stood on soft, so that one round touches both of those groups of counters.
        Judge j({{20, 0, 0, 1, 1}}, 18, 0);
        // 17 against 18 loses without busting, so the strategy cell still counts the hand.
        if (result == bj::kLoss) j.st.HandHardTotals[1] = 17;
        auto& st = j.st;
        // Pointers, so that the loop writes to the state itself and not to copies.
        for (std::int64_t* count : {&st.TotalHands, &st.TotalWins, &st.HandWins, &st.DealerWins, &st.SoftStandHands,
                                    &st.SoftStandWins, &st.DoubleDownHands, &st.DoubleDownWins, &st.ConsecutiveWins,
                                    &st.ConsecutiveLosses, &st.MaxConsecutiveWins, &st.MaxConsecutiveLosses,
                                    &st.WinStreakCounts[10], &st.LossStreakCounts[10], &st.StrategyCellWins[6][47],
                                    &st.StrategyCellHands[6][47]})
            *count = top;
        j.run();
        const bool won = result == bj::kWin;
        EXPECT_EQ(st.HandResultCodes[1], result);
        // The counters this result would raise. The opposite run, itself 2^53 long, ends here and
        // falls into slot 10, which is also full already.
        for (const std::int64_t count : {st.TotalHands, won ? st.TotalWins : st.DealerWins, st.SoftStandHands,
                                         st.DoubleDownHands, won ? st.ConsecutiveWins : st.ConsecutiveLosses,
                                         won ? st.MaxConsecutiveWins : st.MaxConsecutiveLosses,
                                         won ? st.LossStreakCounts[10] : st.WinStreakCounts[10], j.cellHands()})
            EXPECT_EQ(count, top) << (won ? "win" : "loss");
        EXPECT_EQ(won ? st.ConsecutiveLosses : st.ConsecutiveWins, 0);
    }
}

TEST(Settlement, OnlyTheFirstHandAgainstADealerBlackjack) {
    Judge j({{20, 0}, {20, 0}}, 11, 21, 1);
    j.run();
    EXPECT_EQ(j.st.HandOutcomeTexts[2], "Dealer Wins");
    // Both hands are judged as lost, but one bet is taken: 100 - 10, not 100 - 20. The losing
    // streak likewise grows by one.
    EXPECT_DOUBLE_EQ(j.st.PlayerBankroll, 90);
    EXPECT_EQ(j.st.ConsecutiveLosses, 1);
}

// ---- Betting progression ----------------------------------------------------------------------

struct Bets {
    bj::ProgramState st;
    bj::Random rng{1};
    bjtest::RecordingDisplay display;
    bj::EngineContext ctx{rng, display};
    // Starts with a net of 0 and the base bet as both current and previous unit bet.
    Bets() {
        bjtest::setDefaultScenario(st);
        st.PlayerBankroll = st.BuyIn;
        st.CurrentBet = st.PreviousUnitBet = st.ScaledBaseBet;
    }
    void next() { bj::ComputeNextBet(st, ctx); }
};

TEST(Betting, UpgradeMultiplier) {
    struct Case { double net; double multiplier; int factor; };
    // A net of exactly 500 does not upgrade, 501 does. Past that point the multiplier is one plus
    // the whole 500s in the net: 1500 gives 4. The factor stays 0 while there is no upgrade.
    for (auto c : {Case{500, 1, 0}, Case{501, 2, 2}, Case{1500, 4, 4}, Case{-20, 1, 0}}) {
        Bets b;
        // With the other two steps off, the bet is simply the base bet of 5 times the multiplier.
        b.st.AccumulatorEnabled = 0;
        b.st.ConsecutiveEnabled = 0;
        b.st.PlayerBankroll = b.st.BuyIn + c.net;
        b.next();
        EXPECT_DOUBLE_EQ(b.st.BetMultiplier, c.multiplier) << c.net;
        EXPECT_EQ(b.st.UpgradeFactor, c.factor) << c.net;
        EXPECT_DOUBLE_EQ(b.st.UpgradeNet, c.net);
        EXPECT_DOUBLE_EQ(b.st.CurrentBet, 5 * c.multiplier);
        // The display is told once per call, even when the multiplier stays at 1.
        EXPECT_EQ(b.display.actions, std::vector<int>{12});
    }
    // Multiplier 3 scales every bet and level, the fifth included.
    Bets b;
    b.st.AccumulatorEnabled = 0;
    b.st.PlayerBankroll = b.st.BuyIn + 1200;
    b.next();
    EXPECT_EQ((std::vector<double>{b.st.ScaledAccumulatorBet1, b.st.ScaledAccumulatorBet2, b.st.ScaledAccumulatorBet3,
                                   b.st.ScaledAccumulatorBet4, b.st.ScaledAccumulatorBet5}),
              (std::vector<double>{15, 15, 30, 60, 90}));
    EXPECT_DOUBLE_EQ(b.st.ScaledAccumulatorLevel5, 1200);
    // An upgrade amount of 0 with the upgrade on: the multiplier stays 1.
    Bets zero;
    zero.st.AccumulatorEnabled = 0;
    zero.st.UpgradeAmount = 0;
    zero.st.PlayerBankroll = zero.st.BuyIn + 100;
    zero.next();
    EXPECT_DOUBLE_EQ(zero.st.BetMultiplier, 1);
    EXPECT_DOUBLE_EQ(zero.st.CurrentBet, 5);
    // With the upgrade off the multiplier keeps what the load put there (the base bet).
    Bets off;
    off.st.UpgradeEnabled = 0;
    // A net that would raise the multiplier if the upgrade were on.
    off.st.PlayerBankroll = off.st.BuyIn + 5000;
    off.next();
    EXPECT_DOUBLE_EQ(off.st.BetMultiplier, 5);
    EXPECT_TRUE(off.display.actions.empty());
}

TEST(Betting, AccumulatorLevels) {
    struct Case { std::vector<double> levels; double acc; double unit; };
    // The highest-numbered level reached decides, and equality reaches it: 99 picks bet 1, 100
    // picks bet 2. Below all levels the base bet of 5 stands. Levels need not ascend: in the last
    // row 75 misses level 1 at 100 but reaches level 4 at 70, giving 14.
    const Case cases[] = {
        {{20, 100, 200, 300, 400}, 10, 5},   {{20, 100, 200, 300, 400}, 99, 11},
        {{20, 100, 200, 300, 400}, 100, 12}, {{20, 100, 200, 300, 400}, 400, 15},
        {{100, 50, 60, 70, 80}, 75, 14},
    };
    for (const auto& c : cases) {
        Bets b;
        b.st.ConsecutiveEnabled = 0;
        // An active upgrade would rescale the bets and levels set below.
        b.st.UpgradeEnabled = 0;
        // Five different bets, so the unit bet shows which level was chosen.
        b.st.ScaledAccumulatorBet1 = 11, b.st.ScaledAccumulatorBet2 = 12, b.st.ScaledAccumulatorBet3 = 13;
        b.st.ScaledAccumulatorBet4 = 14, b.st.ScaledAccumulatorBet5 = 15;
        b.st.ScaledAccumulatorLevel1 = c.levels[0], b.st.ScaledAccumulatorLevel2 = c.levels[1];
        b.st.ScaledAccumulatorLevel3 = c.levels[2], b.st.ScaledAccumulatorLevel4 = c.levels[3];
        b.st.ScaledAccumulatorLevel5 = c.levels[4];
        b.st.Accumulator = c.acc;
        b.next();
        EXPECT_DOUBLE_EQ(b.st.UnitBet, c.unit) << c.acc;
        EXPECT_DOUBLE_EQ(b.st.CurrentBet, c.unit) << c.acc;
    }
}

TEST(Betting, ConsecutiveIncrementsWithTheDefaultScenario) {
    Bets b;
    b.st.ConsecutiveLosses = 1;
    b.st.PlayerBankroll = b.st.BuyIn - 5;
    b.next();
    EXPECT_DOUBLE_EQ(b.st.CurrentBet, 10);
    // What is remembered is the unit bet before the streak increment, not the 10 actually staked.
    EXPECT_DOUBLE_EQ(b.st.PreviousUnitBet, 5);
    // A winning run keeps the unit bet chosen before it: the accumulator step does not run.
    b.st.ConsecutiveLosses = 0;
    b.st.ConsecutiveWins = 3;
    b.st.Accumulator = 150;  // would select bet 10 of level 2
    b.next();
    EXPECT_DOUBLE_EQ(b.st.UnitBet, 5);
    EXPECT_DOUBLE_EQ(b.st.CurrentBet, 10);
    // A losing run of 12 uses the tenth increment.
    b.st.ConsecutiveWins = 0;
    b.st.ConsecutiveLosses = 12;
    // Increments stop at index 10, so a longer run reuses this one.
    b.st.LossIncrements[10] = 3;
    b.st.AccumulatorEnabled = 0;
    b.next();
    EXPECT_DOUBLE_EQ(b.st.CurrentBet, b.st.UnitBet * 3);
}

TEST(Betting, MaximaAndTheSequentialLossReset) {
    Bets b;
    b.st.Accumulator = 60;
    b.st.ConsecutiveLosses = 8;
    b.st.PlayerBankroll = b.st.BuyIn + 30;
    b.next();
    // The maximum is taken before the run of 8 losses clears the accumulator; the other way round,
    // the 60 would be lost.
    EXPECT_DOUBLE_EQ(b.st.MaxAccumulator, 60);
    EXPECT_DOUBLE_EQ(b.st.Accumulator, 0);
    EXPECT_DOUBLE_EQ(b.st.MaxNet, 30);

    Bets negative;
    // No losing run here: a negative accumulator is lifted to 0 by itself and leaves the maximum
    // alone.
    negative.st.Accumulator = -25;
    negative.next();
    EXPECT_DOUBLE_EQ(negative.st.Accumulator, 0);
    EXPECT_DOUBLE_EQ(negative.st.MaxAccumulator, 0);

    Bets allOff;
    allOff.st.UpgradeEnabled = allOff.st.AccumulatorEnabled = allOff.st.ConsecutiveEnabled = 0;
    // A value unlike the base bet, to show that with all three steps off the previous unit bet is
    // left untouched and the three losses do not raise the bet.
    allOff.st.PreviousUnitBet = 7;
    allOff.st.ConsecutiveLosses = 3;
    allOff.next();
    EXPECT_DOUBLE_EQ(allOff.st.CurrentBet, 5);
    EXPECT_DOUBLE_EQ(allOff.st.PreviousUnitBet, 7);
}

}  // namespace
