#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "Fixtures.h"

namespace {

using bjtest::shoeCounts;

struct Ctx {
    bj::ProgramState st;
    bj::Random rng;
    bj::NullTableDisplay display;
    bj::EngineContext ctx{rng, display};
    explicit Ctx(std::uint64_t seed) : rng(seed) {}
};

std::array<int, 11> countValues(const bj::ProgramState& st, int n) {
    std::array<int, 11> c{};
    for (int k = 1; k <= n; ++k) {
        EXPECT_GE(st.Shoe[k], 1);
        EXPECT_LE(st.Shoe[k], 10);
        if (st.Shoe[k] >= 1 && st.Shoe[k] <= 10) ++c[st.Shoe[k]];
    }
    return c;
}

TEST(Shoe, NewShoeHoldsTheOrderedCountsWhateverTheTrayHeld) {
    for (int decks = 2; decks <= 8; ++decks) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Ctx c(seed);
            c.st.DiscardTray.fill(7);  // junk that must not leak into the shoe
            bj::ShuffleShoe(c.st, c.ctx, bj::ShuffleKind::NewShoe, decks);
            const int n = 52 * decks;
            EXPECT_EQ(countValues(c.st, n), shoeCounts(decks)) << decks << " decks, seed " << seed;
            for (int k = 1; k <= n; ++k) ASSERT_EQ(c.st.DiscardTray[k], bjtest::orderedCard(k));
            EXPECT_GE(c.st.CutCardPosition, 36 * decks - 9);
            EXPECT_LE(c.st.CutCardPosition, 36 * decks);
        }
    }
}

// Labels 1..N in the tray show every card's fate: a riffle and its final cut must give back a
// permutation of exactly the tray's N cards and touch no position beyond N.
TEST(Shoe, RiffleKeepsExactlyTheTraysCards) {
    for (int decks = 2; decks <= 8; ++decks) {
        const int n = 52 * decks;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            Ctx c(seed);
            std::iota(c.st.DiscardTray.begin() + 1, c.st.DiscardTray.begin() + 1 + n, 1);
            c.st.DiscardCount = 3;  // the riffle reads 1..N whatever the count says
            c.st.Shoe[n + 1] = -1;
            c.st.Shoe[0] = -2;
            c.st.ShoePosition = 77;
            c.st.ReshuffleCount = 42;
            bj::ShuffleShoe(c.st, c.ctx, bj::ShuffleKind::Riffle, decks);
            std::vector<int> got(c.st.Shoe.begin() + 1, c.st.Shoe.begin() + 1 + n);
            std::sort(got.begin(), got.end());
            std::vector<int> want(n);
            std::iota(want.begin(), want.end(), 1);
            ASSERT_EQ(got, want) << decks << " decks, seed " << seed;
            EXPECT_EQ(c.st.Shoe[n + 1], -1);
            EXPECT_EQ(c.st.Shoe[0], -2);
            EXPECT_EQ(c.st.ShoePosition, 77);
            EXPECT_EQ(c.st.DiscardCount, 3);
            EXPECT_EQ(c.st.ReshuffleCount, 42);
            EXPECT_GE(c.st.CutCardPosition, 36 * decks - 9);
            EXPECT_LE(c.st.CutCardPosition, 36 * decks);
        }
    }
}

// Two decks: when both first grabs take their whole piles, the shoe is one riffle of the two
// halves of the tray turned over, cut once and then cut again, so it is a rotation of the sequence
// a1 b1 a2 b2 ... of the last collected card first. That happens for about half of all draws.
TEST(Shoe, TwoDeckRiffleOfWholePilesIsARotationOfThePerfectRiffle) {
    const int n = 104;
    int perfect = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Ctx c(seed);
        std::iota(c.st.DiscardTray.begin() + 1, c.st.DiscardTray.begin() + 1 + n, 1);
        bj::ShuffleShoe(c.st, c.ctx, bj::ShuffleKind::Riffle, 2);
        // Turned over, pile A is labels 104 .. 53 and pile B 52 .. 1: after label x of A comes
        // x - 52 of B, after y of B comes y + 51 of A, and after the last (1) the first (104).
        auto follows = [](int x) { return x > 52 ? x - 52 : (x == 1 ? 104 : x + 51); };
        bool rotation = true;
        for (int k = 1; k <= n && rotation; ++k) rotation = follows(c.st.Shoe[k]) == c.st.Shoe[k % n + 1];
        perfect += rotation;
    }
    EXPECT_GT(perfect, 90);
    EXPECT_LT(perfect, 210);
}

TEST(Shoe, CollectTableCardsInTheirOrder) {
    bj::ProgramState st;
    st.ShoeDeckCount = 2;
    st.HandsInPlay = 2;
    st.HandCardCounts[1] = 3;
    st.HandCards[1][1] = 1, st.HandCards[2][1] = 2, st.HandCards[3][1] = 3;   // a1 a2 a3
    st.HandCardCounts[2] = 2;
    st.HandCards[1][2] = 4, st.HandCards[2][2] = 5;                           // b1 b2
    st.DealerCardCount = 3;
    st.DealerCards[1] = 6, st.DealerCards[2] = 7, st.DealerCards[3] = 8;      // d1 d2 d3
    st.DiscardCount = 1;
    st.DiscardTray[1] = 9;
    st.ShoePosition = 20;
    bj::CollectDiscards(st, bj::DiscardSource::TableCards);
    const std::vector<int> want = {9, 5, 4, 3, 2, 1, 8, 7, 6};
    EXPECT_EQ(std::vector<int>(st.DiscardTray.begin() + 1, st.DiscardTray.begin() + 10), want);
    EXPECT_EQ(st.DiscardCount, 9);
    EXPECT_EQ(st.CurrentHand, 0);
    EXPECT_EQ(st.PlayerCardCount, 3);
    EXPECT_EQ(st.ShoePosition, 20);
}

TEST(Shoe, CollectSkippedCardsAndTheRestOfTheShoe) {
    bj::ProgramState st;
    st.ShoeDeckCount = 2;
    for (int k = 1; k <= 104; ++k) st.Shoe[k] = bjtest::orderedCard(k);
    st.ShoePosition = 10;
    st.DiscardCount = 4;

    st.BurnEndPosition = 10;  // a single seat skips nothing
    bj::CollectDiscards(st, bj::DiscardSource::SkippedCards);
    EXPECT_EQ(st.DiscardCount, 4);
    st.BurnEndPosition = 7;
    bj::CollectDiscards(st, bj::DiscardSource::SkippedCards);
    EXPECT_EQ(st.DiscardCount, 4);

    st.BurnEndPosition = 13;
    bj::CollectDiscards(st, bj::DiscardSource::SkippedCards);
    EXPECT_EQ(st.DiscardCount, 7);
    EXPECT_EQ(st.DiscardTray[5], st.Shoe[11]);
    EXPECT_EQ(st.DiscardTray[7], st.Shoe[13]);
    EXPECT_EQ(st.ShoePosition, 10);

    bj::CollectDiscards(st, bj::DiscardSource::RestOfShoe);
    EXPECT_EQ(st.DiscardCount, 7 + 94);
    EXPECT_EQ(st.DiscardTray[8], st.Shoe[11]);
    EXPECT_EQ(st.DiscardTray[101], st.Shoe[104]);
}

TEST(Shoe, PercentOfShoeUsed) {
    struct Case { int decks, position; const char* text; };
    const Case cases[] = {
        {2, 1, "1"}, {6, 1, "0"}, {2, 13, "13"}, {2, 0, "0"}, {2, 104, "100"}, {8, 208, "50"}, {8, 2, "0"}, {8, 3, "1"},
    };
    for (const auto& c : cases) {
        bj::ProgramState st;
        st.ShoeDeckCount = c.decks;
        st.ShoePosition = c.position;
        EXPECT_EQ(bj::PercentOfShoeUsedText(st), c.text) << c.decks << " decks at " << c.position;
    }
}

TEST(Shoe, SeatCountByDecks) {
    for (int decks = 2; decks <= 8; ++decks) {
        Ctx c(decks);
        c.st.ShoeDeckCount = decks;
        std::array<int, 9> seen{};
        for (int i = 0; i < 400; ++i) {
            const int s = bj::DrawSeatCount(c.st, c.ctx);
            ASSERT_GE(s, 1);
            ASSERT_LE(s, 8);
            ++seen[s];
        }
        if (decks <= 4) {
            EXPECT_EQ(seen[decks - 1], 400) << decks;
        } else {
            for (int s = 1; s <= 8; ++s) EXPECT_GT(seen[s], 0) << decks << " decks, seats " << s;
        }
    }
}

// When the shoe runs out the tray's cards go back behind the cards not yet dealt; the cards on
// the table stay where they are and nothing beyond the shoe is taken.
TEST(Shoe, EmptyShoeTakesTheTrayBack) {
    Ctx c(3);
    bj::ProgramState& st = c.st;
    st.ShoeDeckCount = 2;
    bj::ShuffleShoe(st, c.ctx, bj::ShuffleKind::NewShoe, 2);
    bj::BurnCard(st);
    // Deal out the shoe: all but 3 cards to the tray, 2 to the table.
    bj::SkipCards(st, c.ctx, 100);
    EXPECT_EQ(st.ShoePosition, 101);
    const int table1 = bj::TakeCard(st, c.ctx), table2 = bj::TakeCard(st, c.ctx);
    EXPECT_EQ(st.ShoePosition, 103);
    const int last = bj::TakeCard(st, c.ctx);
    EXPECT_EQ(st.ShoePosition, 104);
    // Now the shoe is empty: 101 cards in the tray, 3 on the table.
    const int next = bj::TakeCard(st, c.ctx);
    EXPECT_EQ(st.ShoePosition, 4);  // the 3 table cards' worth of positions, then this card
    EXPECT_EQ(st.DiscardCount, 0);
    auto counts = countValues(st, 0);
    for (int k = st.ShoePosition + 1; k <= 104; ++k) ++counts[st.Shoe[k]];
    ++counts[table1], ++counts[table2], ++counts[last], ++counts[next];
    EXPECT_EQ(counts, shoeCounts(2));
    // A skip longer than what is left is cut at the end of the shoe.
    bj::SkipCards(st, c.ctx, 200);
    EXPECT_EQ(st.ShoePosition, 104);
    EXPECT_LE(st.BurnEndPosition, 104);
}

}  // namespace
