// Values that no loader lets through stop a checked build (tests, fuzzing, sanitizers) where they
// reach the engine, instead of being held quietly to what the engine can play.

#include <gtest/gtest.h>

#include <functional>

#include "Fixtures.h"

namespace {

using bjtest::Table;

#if defined(BJ_CHECKED)

struct OutOfRange {
    const char* what;
    // The closure makes its own bad change and the engine call that must catch it; the table it
    // gets is a fresh two-deck one, already reset.
    std::function<void(Table&)> run;
};

// One hand of 20 against a dealer's hard 18. DetermineOutcomes then has a finished hand to settle,
// so the strategy cell is the one value out of range.
void winAgainstEighteen(Table& t) {
    t.st.HandsInPlay = 1;
    t.st.SplitHands = 1;
    t.st.HandHardTotals[1] = 20;
    t.st.HardTotal = 18;
    t.st.SoftTotal = 0;
}

const OutOfRange kCases[] = {
    {"a run with 12 decks", [](Table& t) { t.st.ShoeDeckCount = 12; bj::ResetRun(t.st, t.ctx); }},
    {"a run with no deck", [](Table& t) { t.st.ShoeDeckCount = 0; bj::ResetRun(t.st, t.ctx); }},
    {"a new shoe of 9 decks", [](Table& t) { bj::ShuffleShoe(t.st, t.ctx, bj::ShuffleKind::NewShoe, 9); }},
    {"a riffle of 1 deck", [](Table& t) { bj::ShuffleShoe(t.st, t.ctx, bj::ShuffleKind::Riffle, 1); }},
    {"a card taken past the shoe", [](Table& t) { t.st.ShoePosition = 52 * 2 + 1; bj::TakeCard(t.st, t.ctx); }},
    {"a card taken before the shoe", [](Table& t) { t.st.ShoePosition = -1; bj::TakeCard(t.st, t.ctx); }},
    {"a refill of a negative tray", [](Table& t) {
         // Position 104 is the last card of two decks, so taking another card has to refill from
         // the tray, and that is where the count of -1 is met.
         t.st.ShoePosition = 52 * 2;
         t.st.DiscardCount = -1;
         bj::TakeCard(t.st, t.ctx);
     }},
    {"a tray fuller than the shoe", [](Table& t) {
         t.st.DiscardCount = 52 * 2 + 1;
         bj::CollectDiscards(t.st, bj::DiscardSource::RestOfShoe);
     }},
    {"table cards collected with 9 decks", [](Table& t) {
         t.st.ShoeDeckCount = 9;
         bj::CollectDiscards(t.st, bj::DiscardSource::TableCards);
     }},
    {"a strategy cell past the table", [](Table& t) {
         // The table's rows run from 1 to 70, so 71 is the first row past its end.
         winAgainstEighteen(t);
         t.st.StrategyCellRow = 71;
         bj::DetermineOutcomes(t.st, t.ctx);
     }},
    {"a strategy cell of no up card", [](Table& t) {
         winAgainstEighteen(t);
         t.st.StrategyCellUpCard = -1;
         bj::DetermineOutcomes(t.st, t.ctx);
     }},
};

TEST(EngineCheckDeathTest, ValuesNoLoaderLetsThroughStopTheRun) {
    // In this style the child process runs the test again from its start, so the set-up before
    // each EXPECT_DEATH must come out the same every time.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const OutOfRange& c : kCases) {
        Table t(2);
        bj::ResetRun(t.st, t.ctx);
        EXPECT_DEATH(c.run(t), "engine check failed") << c.what;
    }
}

// The same operations with the nearest values in range run through.
TEST(EngineCheck, TheEdgesOfTheRangesPass) {
    Table t(8);
    bj::ResetRun(t.st, t.ctx);
    t.st.ShoePosition = 52 * 8;
    bj::TakeCard(t.st, t.ctx);
    winAgainstEighteen(t);
    t.st.StrategyCellRow = 70;
    // The cell counts are indexed by up card first, then row.
    t.st.StrategyCellUpCard = 10;
    bj::DetermineOutcomes(t.st, t.ctx);
    EXPECT_EQ(t.st.StrategyCellHands[10][70], 1);
    t.st.ShoeDeckCount = 2;
    bj::ResetRun(t.st, t.ctx);
    EXPECT_EQ(t.st.ShoeDeckCount, 2);
}

#endif

}  // namespace
