#include <gtest/gtest.h>

#include <array>

#include "Fixtures.h"

namespace {

// Watches every card the round takes: at each percent shown the shoe position must lie within
// the shoe.
struct WatchingDisplay : bj::TableDisplay {
    const bj::ProgramState* st = nullptr;
    int maxPosition = 0;
    void UpdateTableDisplay(int) override {}
    void DrawPercentOfShoeUsed() override { maxPosition = std::max(maxPosition, st->ShoePosition); }
};

// Strategy tables the soak plays with: the default, and ones of random marks that split, double
// and hit far more often.
void randomStrategy(bj::ProgramState& st, bj::Random& rng, double yes) {
    bjtest::setDefaultStrategy(st);
    for (int r = 1; r <= 70; ++r)
        for (auto& ch : st.StrategyRowCells[r]) ch = rng.next() < yes ? 'Y' : 'N';
}

// Many rounds over every deck count, both dealer rules (and one played as rule 0), several split
// limits and strategies; sometimes without the end-of-hand step, as a run of "Single  Hand"
// rounds plays, so the shoe runs out. After every round each card of the shoe is in exactly one
// place and no card beyond the shoe was ever taken.
TEST(Soak, EveryCardStaysInOnePlace) {
    bj::Random strategyRng(2024);
    std::array<int, 5> suits{};
    std::array<int, 5> faces{};
    long rounds = 0, splits = 0, refills = 0;
    for (int decks = 2; decks <= 8; ++decks) {
        for (int rule : {0, 1, 3}) {
            for (int limit : {1, 2, 4, 11}) {
                for (int variant = 0; variant < 3; ++variant) {
                    bj::ProgramState st;
                    bj::Random rng(1000 * decks + 100 * rule + 10 * limit + variant);
                    WatchingDisplay display;
                    display.st = &st;
                    bj::EngineContext ctx{rng, display};
                    if (variant == 0)
                        bjtest::setDefaultStrategy(st);
                    else
                        randomStrategy(st, strategyRng, variant == 1 ? 0.5 : 0.85);
                    bjtest::setDefaultScenario(st);
                    bjtest::setCasino(st, rule, limit, decks);
                    st.CardDisplayEnabled = variant == 2 ? 1 : 0;
                    bj::ResetRun(st, ctx);
                    const int n = 52 * decks;
                    for (int r = 0; r < 400; ++r) {
                        const int before = st.ShoePosition;
                        bj::PlayRound(st, ctx);
                        ++rounds;
                        if (st.SplitHands > 1) ++splits;
                        if (st.ShoePosition < before) ++refills;
                        ASSERT_LE(display.maxPosition, n);
                        ASSERT_LE(st.HandsInPlay, std::min(limit == 11 ? 11 : limit, 15));
                        for (int h = 1; h <= st.HandsInPlay; ++h)
                            for (int k = 1; k <= st.HandCardCounts[h]; ++k) {
                                ++suits[st.HandCardSuits[k][h]];
                                if (st.HandCards[k][h] == 10) ++faces[st.HandCardPictures[k][h]];
                            }
                        // The whole shoe: after the position, or in the tray.
                        ASSERT_EQ(st.ShoePosition, st.DiscardCount);
                        std::array<int, 11> counts{};
                        for (int k = st.ShoePosition + 1; k <= n; ++k) ++counts[st.Shoe[k]];
                        for (int k = 1; k <= st.DiscardCount; ++k) ++counts[st.DiscardTray[k]];
                        ASSERT_EQ(counts, bjtest::shoeCounts(decks))
                            << decks << " decks, rule " << rule << ", limit " << limit << ", round " << r;
                        // Variant 1 never runs the end-of-hand step, so its shoe runs out.
                        if (variant != 1 || r % 50 == 49) bj::CheckLimitsAndReshuffle(st, ctx);
                    }
                }
            }
        }
    }
    EXPECT_GT(splits, 1000);
    EXPECT_GT(refills, 100);
    for (int s = 1; s <= 4; ++s) EXPECT_GT(suits[s], 0) << "suit " << s;
    for (int f = 1; f <= 4; ++f) EXPECT_GT(faces[f], 0) << "face " << f;
    EXPECT_EQ(suits[0], 0);
    RecordProperty("rounds", static_cast<int>(rounds));
}

}  // namespace
