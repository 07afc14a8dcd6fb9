/*
 * Drives what the engine does between rounds: clearing the state for a new run, riffling or
 * rebuilding the shoe, and noticing that a run has reached a limit. Each test takes a prepared
 * Table, writes the few state fields its rule depends on, makes the engine call and compares the
 * state with what the recording display and simulation collected. Those recordings grow from call
 * to call and are compared as whole lists, so a test that looks at a single step empties them
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Fixtures.h"

namespace {

using bjtest::Table;

// Every counter gets a stale non-zero value first, so a field the reset forgets shows up. The
// opening bet follows ScaledBaseBet (10 here), not the leftover UnitBet of 17, and the bankroll
// goes back to the buy-in.
TEST(ResetRun, SimulationForm) {
    Table t(6);
    bj::ProgramState& st = t.st;
    st.HandWins = st.Pushes = st.TotalHands = st.TotalWins = 9;
    st.MaxConsecutiveWins = st.ConsecutiveLosses = 4;
    st.Accumulator = st.MaxAccumulator = st.MaxNet = 33;
    st.StrategyCellWins[3][47] = st.StrategyCellHands[3][47] = 5;
    st.LossStreakCounts[10] = st.WinStreakCounts[1] = 2;
    st.StrategyCellRow = 47, st.StrategyCellUpCard = 3;
    st.LastConsecutiveWins = 6;
    st.UnitBet = 17;
    st.ScaledBaseBet = 10;
    st.ShoePosition = 200;
    st.ReshuffleCount = 50;
    bj::ResetRun(st, t.ctx);

    EXPECT_EQ(t.display.actions, (std::vector<int>{12, 13, 10}));
    EXPECT_EQ(st.ShoePosition, 1);
    EXPECT_EQ(st.DiscardCount, 1);
    EXPECT_EQ(st.DiscardTray[1], st.Shoe[1]);
    EXPECT_EQ(st.ReshuffleCount, 1);
    EXPECT_DOUBLE_EQ(st.PlayerBankroll, 400);
    EXPECT_DOUBLE_EQ(st.CurrentBet, 10);
    EXPECT_DOUBLE_EQ(st.PreviousUnitBet, 10);
    // One sum stands for many counters: the stale values were all positive, so a single survivor
    // makes it non-zero.
    EXPECT_EQ(st.HandWins + st.Pushes + st.TotalHands + st.TotalWins + st.MaxConsecutiveWins + st.ConsecutiveLosses, 0);
    EXPECT_EQ(st.Accumulator + st.MaxAccumulator + st.MaxNet, 0);
    EXPECT_EQ(st.StrategyCellWins[3][47] + st.StrategyCellHands[3][47], 0);
    EXPECT_EQ(st.LossStreakCounts[10] + st.WinStreakCounts[1], 0);
    EXPECT_EQ(st.SplitHands, 0);
    // Kept: the recorded cell, the last winning run and the betting working values.
    EXPECT_EQ(st.StrategyCellRow, 47);
    EXPECT_EQ(st.StrategyCellUpCard, 3);
    EXPECT_EQ(st.LastConsecutiveWins, 6);
    EXPECT_DOUBLE_EQ(st.UnitBet, 17);
    EXPECT_DOUBLE_EQ(st.BuyIn, 400);
}

// The interactive form seeds from the clock exactly once and, unlike the simulation form, also
// clears the buy-in, so the bankroll starts at 0 instead of 400.
TEST(ResetRun, InteractiveForm) {
    Table t(8);
    int seeded = 0;
    t.ctx.window = bj::PlayWindow::Interactive;
    t.ctx.seedFromClock = [&] { ++seeded; };
    t.st.RunResultsCount = 3;
    t.st.BankrollFloor = 7;
    bj::ResetRun(t.st, t.ctx);
    EXPECT_EQ(seeded, 1);
    EXPECT_EQ(t.st.RunResultsCount, 0);
    EXPECT_DOUBLE_EQ(t.st.BankrollFloor, 0);
    EXPECT_DOUBLE_EQ(t.st.BuyIn, 0);
    EXPECT_DOUBLE_EQ(t.st.PlayerBankroll, 0);
    EXPECT_DOUBLE_EQ(t.st.CurrentBet, 5);
    EXPECT_DOUBLE_EQ(t.st.PreviousUnitBet, 5);
}

// No loader lets such a deck count through: a checked build stops at it (see CheckTest.cpp), a
// release build holds it to the shoe's range.
#if !defined(BJ_CHECKED)
TEST(ResetRun, DecksOutsideTheShoesRangeAreHeldToIt) {
    // Too many decks become 8, too few become 2. Counting the cards as well shows that the shoe
    // was filled for the corrected number, not merely that the field was changed.
    for (auto c : {std::pair{12, 8}, std::pair{0, 2}, std::pair{-3, 2}}) {
        Table t(2);
        t.st.ShoeDeckCount = c.first;
        bj::ResetRun(t.st, t.ctx);
        EXPECT_EQ(t.st.ShoeDeckCount, c.second);
        std::array<int, 11> counts{};
        for (int k = 1; k <= 52 * c.second; ++k) ++counts[t.st.Shoe[k]];
        EXPECT_EQ(counts, bjtest::shoeCounts(c.second));
    }
}
#endif

// With fewer than four decks every end-of-hand step reshuffles; the 99th after a reset builds a
// new shoe.
TEST(Reshuffle, EveryStepWithTwoDecksAndANewShoeAtThe99th) {
    // The count stands at 1 after a new shoe, so new shoes come 99 steps apart, at 99 and 198,
    // which leaves 198 riffles in 200 steps.
    Table t(2);
    int newShoes = 0, riffles = 0;
    for (int step = 1; step <= 200; ++step) {
        t.display.actions.clear();
        bj::CheckLimitsAndReshuffle(t.st, t.ctx);
        const bool fresh = t.display.actions == std::vector<int>{13, 10};
        const bool riffle = t.display.actions == std::vector<int>{9, 10};
        ASSERT_TRUE(fresh || riffle) << step;
        if (fresh) {
            ++newShoes;
            EXPECT_TRUE(step == 99 || step == 198) << step;
            EXPECT_EQ(t.st.ReshuffleCount, 1);
        } else {
            ++riffles;
        }
        // Both kinds of reshuffle end alike: one card is burnt, and it is already in the tray.
        EXPECT_EQ(t.st.ShoePosition, 1);
        EXPECT_EQ(t.st.DiscardCount, 1);
        EXPECT_EQ(t.st.DiscardTray[1], t.st.Shoe[1]);
    }
    EXPECT_EQ(newShoes, 2);
    EXPECT_EQ(riffles, 198);
}

// Reaching the cut card is not enough; the shoe must be past it. From position 1, skipping cut - 1
// cards lands exactly on the cut and nothing happens, and one more card brings the riffle.
TEST(Reshuffle, SixDecksWaitForTheCutCard) {
    Table t(6);
    const int cut = t.st.CutCardPosition;
    EXPECT_GE(cut, 207);
    EXPECT_LE(cut, 216);
    bj::SkipCards(t.st, t.ctx, cut - 1);
    ASSERT_EQ(t.st.ShoePosition, cut);
    bj::CheckLimitsAndReshuffle(t.st, t.ctx);
    EXPECT_EQ(t.st.ShoePosition, cut);
    EXPECT_EQ(t.st.ReshuffleCount, 1);
    bj::SkipCards(t.st, t.ctx, 1);
    bj::CheckLimitsAndReshuffle(t.st, t.ctx);
    EXPECT_EQ(t.st.ShoePosition, 1);
    EXPECT_EQ(t.st.ReshuffleCount, 2);
}

TEST(Reshuffle, InteractiveFormSeedsOnlyBeforeANewShoeAndShowsThePercent) {
    Table t(3);
    int seeded = 0;
    t.ctx.window = bj::PlayWindow::Interactive;
    t.ctx.seedFromClock = [&] { ++seeded; };
    for (int step = 1; step <= 99; ++step) {
        t.display.percentPositions.clear();
        // Called directly, without the limit check, so the only percent shown is the one for the
        // fresh position 1.
        bj::ReshuffleIfDue(t.st, t.ctx);
        EXPECT_EQ(t.display.percentPositions, std::vector<int>{1});
        EXPECT_EQ(seeded, step == 99 ? 1 : 0);
    }
}

// Net is the bankroll less the buy-in of 400. Hands stop the run at the maximum or beyond, since a
// split can jump over it; the goal must be exceeded, and counts only while a losing run is under
// way.
TEST(Limits, WhenTheyHoldAndWhatTheyDo) {
    struct Case { const char* name; double net; std::int64_t hands, losses; bool limit; };
    const Case cases[] = {
        {"bankroll exactly used up", -400, 10, 0, true},
        {"bankroll left", -399.5, 10, 0, false},
        {"maximum hands reached", 0, 100, 0, true},
        {"maximum hands passed by a split", 0, 101, 0, true},
        {"one hand below the maximum", 0, 99, 0, false},
        {"net above the goal after a winning round", 410, 10, 0, false},
        {"net above the goal in a losing run", 410, 10, 1, true},
        {"net at the goal in a losing run", 400, 10, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table t(6);
        t.st.MaxHands = 100;
        t.st.PlayerBankroll = t.st.BuyIn + c.net;
        t.st.TotalHands = c.hands;
        t.st.ConsecutiveLosses = c.losses;
        t.sim.calls.clear();
        EXPECT_EQ(bj::CheckLimitsAndReshuffle(t.st, t.ctx), c.limit);
        EXPECT_EQ(t.sim.calls, c.limit ? std::vector<std::string>{"limits"} : std::vector<std::string>{});
        // Reporting a limit leaves the money alone.
        EXPECT_DOUBLE_EQ(t.st.PlayerBankroll, t.st.BuyIn + c.net);
    }
    // At a limit the reshuffle rule still runs.
    Table two(2);
    two.st.PlayerBankroll = 0;
    two.st.ReshuffleCount = 5;
    EXPECT_TRUE(bj::CheckLimitsAndReshuffle(two.st, two.ctx));
    EXPECT_EQ(two.st.ReshuffleCount, 6);
}

}  // namespace
