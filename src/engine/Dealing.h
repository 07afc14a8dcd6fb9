#pragma once
// Dealing from the shoe: a draw of the generator, taking and skipping cards, the faces of a
// dealt card, the seats at the table. Inline, for a round deals many cards. Internal to the
// engine; the public forms are in Engine.h.

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "engine/Check.h"
#include "engine/Engine.h"

namespace bj::detail {

// The shoe's arrays hold 2 to 8 decks.
inline int playableDecks(int decks) {
    BJ_CHECK(kDeckRange.contains(decks));
    return std::clamp(decks, kMinDecks, kMaxDecks);
}

// floor(n x u) of a fresh draw u = b / 2^53 (the generator's fraction): 0 .. n - 1, worked out
// exactly in whole numbers as (n x b) / 2^53, for n up to 1024.
inline int below(std::uint64_t bits, int n) {
    return static_cast<int>((static_cast<std::uint64_t>(n) * (bits >> 11)) >> 53);
}
inline int drawBelow(Random& rng, int n) { return below(rng.nextBits(), n); }

// The faces of a dealt card of value v: for a ten first its picture, then its suit, each
// 1 + floor(4u) of a fresh draw. `picture` keeps its value for a card other than a ten.
inline void drawFaces(Random& rng, int v, int& picture, int& suit) {
    if (v == 10) picture = 1 + drawBelow(rng, 4);
    suit = 1 + drawBelow(rng, 4);
}

// Puts the discard tray's cards back into the end of the shoe (see TakeCard); the generator goes
// in and comes back by value.
[[nodiscard]] Random refillFromTray(ProgramState& st, Random rng);

// The shoe as a round deals from it: the position, the tray's count and the generator, written
// back to the state by sync() before anything else may look at them (nothing the round calls
// changes them).
struct Dealing {
    ProgramState& st;
    Random rng;
    const int n;  // the shoe's size, 52 x decks
    int position;
    int discards;

    Dealing(ProgramState& state, const Random& random)
        : st(state), rng(random), n(52 * state.ShoeDeckCount), position(state.ShoePosition), discards(state.DiscardCount) {
        BJ_CHECK(kDeckRange.contains(state.ShoeDeckCount));
        BJ_CHECK(position >= 0 && position <= n);
    }

    void sync() {
        st.ShoePosition = position;
        st.DiscardCount = discards;
    }

    void refill() {
        sync();
        rng = refillFromTray(st, rng);
        position = st.ShoePosition;
        discards = st.DiscardCount;
    }

    // Take a card.
    int take() {
        if (position >= n) refill();
        return st.Shoe[++position];
    }

    // Shoe(position + 1 .. last) onto the tray. Never more than the tray has room for: a recall
    // of "inter.dat" during a round brings back counts without the cards they count.
    void collect(int last) {
        BJ_CHECK(discards <= n);
        const int base = std::min(discards, n);
        const int count = std::clamp(last - position, 0, n - base);
        const int* from = st.Shoe.data() + position + 1;
        std::copy(from, from + count, st.DiscardTray.data() + base + 1);
        discards += count;
    }

    // Skip count cards into the tray (no further than the shoe's end), BurnEndPosition at the last
    // of them.
    void skip(int count) {
        if (position + count > n) refill();
        const int end = std::min(position + count, n);
        st.BurnEndPosition = end;
        collect(end);
        position = end;
    }

    int player(int card, int hand) {
        const int v = take();
        st.HandCards[card][hand] = v;
        drawFaces(rng, v, st.HandCardPictures[card][hand], st.HandCardSuits[card][hand]);
        return v;
    }

    // A dealer card, its faces drawn in the window's order.
    int dealer(int card, PlayWindow window) {
        const int v = take();
        st.DealerCards[card] = v;
        if (formOf(window).dealerSuitFirst) {
            st.DealerCardSuits[card] = 1 + drawBelow(rng, 4);
            if (v == 10) st.DealerCardPictures[card] = 1 + drawBelow(rng, 4);
        } else {
            drawFaces(rng, v, st.DealerCardPictures[card], st.DealerCardSuits[card]);
        }
        return v;
    }
};

// Runs f(deal) on a Dealing of the state and the context's generator, then writes both back: a
// single step of the interactive table.
template <class F>
inline decltype(auto) withDealing(ProgramState& st, EngineContext& ctx, F f) {
    Dealing deal(st, ctx.rng);
    auto done = [&] {
        deal.sync();
        ctx.rng = deal.rng;
    };
    if constexpr (std::is_void_v<decltype(f(deal))>) {
        f(deal);
        done();
    } else {
        const auto result = f(deal);
        done();
        return result;
    }
}

inline int drawSeatCount(const ProgramState& st, Random& rng) {
    int s = 1 + drawBelow(rng, 8);
    if (st.ShoeDeckCount == 2) s = 1;
    if (st.ShoeDeckCount == 3) s = 2;
    if (st.ShoeDeckCount == 4) s = 3;
    return s;
}

}  // namespace bj::detail
