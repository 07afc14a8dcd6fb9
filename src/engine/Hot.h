#pragma once
// The engine's small steps that a round repeats many times, inline so that a round is one piece
// of straight code: a draw, taking and skipping cards, the faces of a dealt card, hand totals.
// Internal to the engine; the public forms are in Engine.h.

#include <algorithm>
#include <cstring>

#include "engine/Engine.h"

namespace bj::detail {

// floor(n x u) of a fresh draw: 0 .. n - 1.
inline int drawBelow(Random& rng, int n) { return static_cast<int>(n * rng.next()); }

// Puts the discard tray's cards back into the end of the shoe (see TakeCard). The generator goes
// in and comes back by value, so a round can keep its copy of it in registers.
[[nodiscard]] Random refillFromTray(ProgramState& st, Random rng);

inline int takeCard(ProgramState& st, Random& rng) {
    if (st.ShoePosition >= 52 * st.ShoeDeckCount) [[unlikely]]
        rng = refillFromTray(st, rng);
    return st.Shoe[++st.ShoePosition];
}

// Shoe(ShoePosition + 1 .. last) onto the tray.
inline void collectShoeCards(ProgramState& st, int last) {
    const int first = st.ShoePosition + 1;
    const int count = last - first + 1;
    if (count <= 0) return;
    int* to = st.DiscardTray.data() + st.DiscardCount + 1;
    const int* from = st.Shoe.data() + first;
    if (count <= 16) {
        // A skip holds at most 16 cards (two per other seat): one fixed-size copy. The cards copied
        // past the skip land beyond the tray's count, where nothing is read.
        std::memcpy(to, from, 16 * sizeof(int));
    } else {
        std::memcpy(to, from, sizeof(int) * static_cast<std::size_t>(count));
    }
    st.DiscardCount += count;
}

inline void skipCards(ProgramState& st, Random& rng, int count) {
    const int n = 52 * st.ShoeDeckCount;
    if (st.ShoePosition + count > n) [[unlikely]]
        rng = refillFromTray(st, rng);
    st.BurnEndPosition = std::min(st.ShoePosition + count, n);
    collectShoeCards(st, st.BurnEndPosition);
    st.ShoePosition = st.BurnEndPosition;
}

inline int dealPlayerCard(ProgramState& st, Random& rng, int card, int hand) {
    const int v = takeCard(st, rng);
    st.HandCards[card][hand] = v;
    if (v == 10) st.HandCardPictures[card][hand] = 1 + drawBelow(rng, 4);
    st.HandCardSuits[card][hand] = 1 + drawBelow(rng, 4);
    return v;
}

// The simulation's order of a dealer card's faces: picture (tens) then suit.
inline int dealDealerCard(ProgramState& st, Random& rng, int card) {
    const int v = takeCard(st, rng);
    st.DealerCards[card] = v;
    if (v == 10) st.DealerCardPictures[card] = 1 + drawBelow(rng, 4);
    st.DealerCardSuits[card] = 1 + drawBelow(rng, 4);
    return v;
}

inline int drawSeatCount(const ProgramState& st, Random& rng) {
    int s = 1 + drawBelow(rng, 8);
    if (st.ShoeDeckCount == 2) s = 1;
    if (st.ShoeDeckCount == 3) s = 2;
    if (st.ShoeDeckCount == 4) s = 3;
    return s;
}

inline void setTotals(ProgramState& st, int hard, bool ace) {
    st.HardTotal = hard;
    const int soft = ace ? hard + 10 : 0;
    st.SoftTotal = soft > 21 ? 0 : soft;
}

inline void playerTotals(ProgramState& st, int count) {
    const int h = st.CurrentHand;
    int hard = 0;
    bool ace = false;
    for (int k = 1; k <= count; ++k) {
        const int v = st.HandCards[k][h];
        hard += v;
        ace |= v == 1;
    }
    setTotals(st, hard, ace);
}

inline void dealerTotals(ProgramState& st, int count) {
    int hard = 0;
    bool ace = false;
    for (int k = 1; k <= count; ++k) {
        const int v = st.DealerCards[k];
        hard += v;
        ace |= v == 1;
    }
    setTotals(st, hard, ace);
}

}  // namespace bj::detail
