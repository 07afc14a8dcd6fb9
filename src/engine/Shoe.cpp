// The shoe: new shoe, riffle of the discard tray, the final cut, the discard tray, taking and
// skipping cards.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Dealing.h"

namespace bj {

namespace {

using detail::drawBelow;

// A size or a cut of about n cards: n, plus one draw of 0 .. 4, less a second.
int about(Random& rng, int n) {
    const int more = drawBelow(rng, 5);
    return n + more - drawBelow(rng, 5);
}

// A riffle's packets hold about a deck of a pile's cards.
constexpr int kPacketCards = kCardsPerDeck;

// Riffles packet p (first) with packet q into out, one card of each in turn, then the rest of the
// longer packet; returns the count.
int riffle(const int* p, int np, const int* q, int nq, int* out) {
    const int common = std::min(np, nq);
    for (int i = 0; i < common; ++i) {
        *out++ = p[i];
        *out++ = q[i];
    }
    out = std::copy(p + common, p + np, out);
    std::copy(q + common, q + nq, out);
    return np + nq;
}

// Places cards src[0 .. count-1] in order into slots[1 .. count], each at a random slot, moving on
// (and from the last slot back to the first) past slots already taken. slots[1 .. count] must be 0.
// The slot moved on to is found through links from each taken slot towards the next one that may
// be free, shortened as they are followed: the same slot as a step-by-step search, without walking
// the long runs of taken slots a nearly full shoe has.
void placeAtRandom(Random& rng, const int* src, int count, int* slots) {
    // Free slot: itself; taken slot: a later slot, none free between. A slot for each place of
    // the shoe.
    decltype(ProgramState::Shoe) next;
    for (int p = 1; p <= count; ++p) next[p] = p;
    for (int k = 0; k < count; ++k) {
        int p = 1 + drawBelow(rng, count);
        while (next[p] != p) {
            next[p] = next[next[p]];
            p = next[p];
        }
        slots[p] = src[k];
        next[p] = p == count ? 1 : p + 1;
    }
}

// The final cut's draws: the position c (10 <= c <= n - 10) of the card that becomes the first,
// then the cut card's place.
int drawCut(ProgramState& st, Random& rng, int decks) {
    const int n = 52 * decks;
    int c = drawBelow(rng, n);
    if (c < 10) c += 10;
    if (c > n - 10) c -= 10;
    st.CutCardPosition = 52 * decks - drawBelow(rng, 10) - 16 * decks;
    return c;
}

// The final cut of the cards built[1 .. n] into the shoe: the card at position c becomes the
// first, then the cut card is placed.
void finalCut(ProgramState& st, Random& rng, int decks, const int* built) {
    const int n = 52 * decks;
    const int c = drawCut(st, rng, decks);
    // Old positions c .. n, then 1 .. c - 1.
    int* const after = std::copy(built + c, built + n + 1, st.Shoe.data() + 1);
    std::copy(built + 1, built + c, after);
}

void newShoe(ProgramState& st, Random& rng, int decks) {
    const int n = 52 * decks;
    // The ordered shoe: ace, 2 .. 9 and four tens, 4 x decks times over.
    for (int k = 1, v = 1; k <= n; ++k, v = v == 13 ? 1 : v + 1) st.DiscardTray[k] = v > 10 ? 10 : v;
    int* built = st.ShuffleWorkArea.data();
    std::fill(built + 1, built + 1 + n, 0);
    placeAtRandom(rng, st.DiscardTray.data() + 1, n, built);
    finalCut(st, rng, decks, built);
}

// The riffle's packets: cards of the first pile (first of each pair) or of the second (second),
// riffled with the stub of the packet before (the first packet: the two piles' fronts), cut at k.
struct Packet {
    int start, count;  // the pile's cards
    bool firstPile;
    int k;
};

struct RifflePackets {
    // A packet holds at least 48 of a pile's cards unless it is the pile's last: with 8 decks a
    // pile of 208 cards makes at most 5, and the riffle at most 9.
    std::array<Packet, 16> packets;
    int count = 0;
    int firstFromSecondPile = 0;  // the second pile's cards in the first packet
};

// The riffle's random choices, in their order: the packets' sizes and cuts for a tray of n cards
// split into two piles of n / 2.
RifflePackets drawRifflePackets(Random& rng, int n) {
    const int h = n / 2;
    RifflePackets r;
    // The first packet: the first pile's 1 .. aEnd with the second pile's h + 1 .. bEnd.
    int aEnd = std::min(about(rng, kPacketCards), h);
    int bEnd = std::min(h + 1 + about(rng, kPacketCards), n);
    r.firstFromSecondPile = bEnd - h;
    r.packets[r.count++] = {1, aEnd, true, about(rng, (aEnd + r.firstFromSecondPile) / 2)};
    int stubCount = r.packets[0].k;
    // The packets that follow, a pile's last taking what is left once fewer than 25 cards would
    // remain after it.
    while (aEnd < h || bEnd < n) {
        if (aEnd < h) {
            const int aStart = aEnd + 1;
            aEnd = aStart + about(rng, kPacketCards);
            if (aEnd > h - 25) aEnd = h;
            const int k = about(rng, (aEnd - aStart + 1 + stubCount) / 2);
            r.packets[r.count++] = {aStart, aEnd - aStart + 1, true, k};
            stubCount = k;
        }
        if (aEnd >= h && bEnd >= n) break;
        if (bEnd >= n) continue;
        const int bStart = bEnd + 1;
        bEnd = bStart + about(rng, kPacketCards);
        if (bEnd > n - 25) bEnd = n;
        const int size = stubCount + bEnd - bStart + 1;
        r.packets[r.count++] = {bStart, bEnd - bStart + 1, false, size / 2};
        stubCount = size / 2;
    }
    return r;
}

// Riffles the tray's n cards by the packets into the shoe, each card straight to its place after
// the final cut at c: refilled-shoe position b goes to shoe position b - c + 1 (b >= c) or
// b + n - c + 1.
void riffleByPackets(ProgramState& st, const RifflePackets& r, int n, int c) {
    const int h = n / 2;
    int* shoe = st.Shoe.data();
    int filled = 0;
    auto toShoe = [&](const int* from, int count) {
        const int b = filled + 1;
        filled += count;
        if (count <= 0) return;
        const int before = std::clamp(c - b, 0, count);  // cards that land at the shoe's end
        std::copy(from, from + before, shoe + b + n - c + 1);
        std::copy(from + before, from + count, shoe + b + before - c + 1);
    };

    int* tray = st.DiscardTray.data();
    // Turn the tray over: the last card collected comes first.
    std::reverse(tray + 1, tray + 1 + n);

    // Riffled packets go alternately to the two scratch areas, so the stub (the front of the
    // last packet) stays where it is while the next packet is riffled.
    int* areas[2] = {st.ShuffleWorkArea.data() + 1, st.ShuffleStub.data() + 1};
    const int* stub = nullptr;
    int stubCount = 0;
    // A packet's part for the shoe (k + 1 .. its cards) is copied once the next packet is riffled.
    const int* tail = nullptr;
    int tailCount = 0;
    for (int i = 0; i < r.count; ++i) {
        const Packet& p = r.packets[static_cast<std::size_t>(i)];
        int* packet = areas[i & 1];
        int cards;
        if (i == 0)
            cards = riffle(tray + 1, p.count, tray + h + 1, r.firstFromSecondPile, packet);
        else if (p.firstPile)
            cards = riffle(tray + p.start, p.count, stub, stubCount, packet);
        else
            cards = riffle(stub, stubCount, tray + p.start, p.count, packet);
        toShoe(tail, tailCount);
        // Cut at k: k + 1 .. cards go to the shoe, 1 .. k become the stub.
        tail = packet + p.k;
        tailCount = cards - p.k;
        stub = packet;
        stubCount = p.k;
    }
    toShoe(tail, tailCount);
    toShoe(stub, stubCount);
}

// The riffle of the tray into the shoe: its random choices (the packets' sizes and cuts) depend
// on no card, so they are all drawn first, then the final cut's; then the cards move.
void riffleTray(ProgramState& st, Random& rng, int decks) {
    const int n = 52 * decks;
    const RifflePackets packets = drawRifflePackets(rng, n);
    const int c = drawCut(st, rng, decks);
    riffleByPackets(st, packets, n, c);
}

}  // namespace

// The shoe has too few cards left: the cards of the discard tray go back into the end of the
// shoe, placed at random as in a new shoe, behind the cards not yet dealt, and the shoe position
// moves back so that every card is still in one place (shoe after the position, table, tray).
Random detail::refillFromTray(ProgramState& st, Random rng) {
    const int n = 52 * playableDecks(st.ShoeDeckCount);
    BJ_CHECK(st.ShoePosition >= 0 && st.ShoePosition <= n);
    const int position = std::clamp(st.ShoePosition, 0, n);
    // Only cards dealt from this shoe can go back into it (a recall of "inter.dat" during a round
    // brings back counts without the cards they count).
    BJ_CHECK(st.DiscardCount >= 0);
    const int tray = std::clamp(st.DiscardCount, 0, position);
    if (tray == 0) {
        // Nothing to give back: only such a recalled table holds the whole shoe. The shoe is
        // dealt again from its start rather than past its end.
        if (position >= n) st.ShoePosition = 0;
        return rng;
    }
    const int left = n - position;
    const int table = position - tray;
    int* shoe = st.Shoe.data();
    std::copy(shoe + position + 1, shoe + n + 1, shoe + table + 1);
    int* slots = shoe + table + left;  // slots[1 .. tray] are shoe positions n - tray + 1 .. n
    std::fill(slots + 1, slots + 1 + tray, 0);
    placeAtRandom(rng, st.DiscardTray.data() + 1, tray, slots);
    st.DiscardCount = 0;
    st.ShoePosition = table;
    return rng;
}

void ShuffleShoe(ProgramState& st, EngineContext& ctx, ShuffleKind kind, int decks) {
    decks = detail::playableDecks(decks);
    if (kind == ShuffleKind::NewShoe)
        newShoe(st, ctx.rng, decks);
    else
        riffleTray(st, ctx.rng, decks);
}

void CollectDiscards(ProgramState& st, DiscardSource source) {
    // Counted in a local: the tray's stores cannot then be taken to change the count.
    int* tray = st.DiscardTray.data();
    int count = st.DiscardCount;
    if (source == DiscardSource::TableCards) {
        // The tray never holds more cards than the shoe, whatever counts a recall brought back.
        const int full = std::max(count, 52 * detail::playableDecks(st.ShoeDeckCount));
        for (int h = st.HandsInPlay; h >= 1; --h) {
            const int cards = std::min(st.HandCardCounts[h], full - count);
            for (int k = cards; k >= 1; --k) tray[++count] = st.HandCards[k][h];
        }
        const int dealer = std::min(st.DealerCardCount, full - count);
        for (int k = dealer; k >= 1; --k) tray[++count] = st.DealerCards[k];
        st.DiscardCount = count;
        // The walk leaves its counters behind: no hand, and hand 1's card count.
        st.CurrentHand = 0;
        if (st.HandsInPlay >= 1) st.PlayerCardCount = st.HandCardCounts[1];
        return;
    }
    Random unused;  // collecting draws nothing
    detail::Dealing deal(st, unused);
    deal.collect(source == DiscardSource::SkippedCards ? st.BurnEndPosition : deal.n);
    deal.sync();
}

int PercentOfShoeUsed(const ProgramState& st) {
    const long long n = 52LL * st.ShoeDeckCount;
    if (n <= 0) return 0;
    const long long pos = st.ShoePosition;
    if (pos >= 0) return static_cast<int>((200 * pos + n) / (2 * n));
    return static_cast<int>(std::floor(100.0 * static_cast<double>(pos) / static_cast<double>(n) + 0.5));
}

std::string PercentOfShoeUsedText(const ProgramState& st) { return std::to_string(PercentOfShoeUsed(st)); }

void ShowPercentOfShoeUsed(EngineContext& ctx) { ctx.display.DrawPercentOfShoeUsed(); }

// The shoe's single steps: each deals through a Dealing of its own.
int TakeCard(ProgramState& st, EngineContext& ctx) {
    return detail::withDealing(st, ctx, [](detail::Dealing& deal) { return deal.take(); });
}

void SkipCards(ProgramState& st, EngineContext& ctx, int count) {
    detail::withDealing(st, ctx, [count](detail::Dealing& deal) { deal.skip(count); });
}

void BurnCard(ProgramState& st) {
    st.DiscardCount = 1;
    st.DiscardTray[1] = st.Shoe[1];
    st.ShoePosition = 1;
}

namespace {

// Shoe(1 .. 52 x decks) holds 4 x decks cards of each value 1 to 9 and 16 x decks tens.
bool holdsItsDecks(const ProgramState& st, int decks) {
    std::array<int, 11> count{};
    for (int k = 1; k <= 52 * decks; ++k) {
        const int v = st.Shoe[k];
        if (v < 1 || v > 10) return false;
        ++count[v];
    }
    for (int v = 1; v <= 10; ++v)
        if (count[v] != (v == 10 ? 16 : 4) * decks) return false;
    return true;
}

}  // namespace

void RestoreRecalledShoe(ProgramState& st, EngineContext& ctx, int builtForDecks) {
    const int decks = detail::playableDecks(st.ShoeDeckCount);
    st.ShoeDeckCount = decks;
    if (builtForDecks != decks || !holdsItsDecks(st, decks)) {
        // The recalled cut card stays where the dump put it.
        const int cut = st.CutCardPosition;
        ShuffleShoe(st, ctx, ShuffleKind::NewShoe, decks);
        st.CutCardPosition = cut;
    }
    BJ_CHECK(st.ShoePosition >= 0 && st.ShoePosition <= 52 * decks);
    const int dealt = std::clamp(st.ShoePosition, 0, 52 * decks);
    std::copy(st.Shoe.begin() + 1, st.Shoe.begin() + 1 + dealt, st.DiscardTray.begin() + 1);
    st.ShoePosition = dealt;
    st.DiscardCount = dealt;
}

int DrawSeatCount(ProgramState& st, EngineContext& ctx) { return detail::drawSeatCount(st, ctx.rng); }

}  // namespace bj
