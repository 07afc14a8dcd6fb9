#pragma once
// The playing decision by the strategy table: split, double down, hit or stand, and the strategy
// cell a hand counts in. Inline, for a round decides at every card. Internal to the engine; the
// public forms are DecidePlay and FindStrategyCell in Engine.h.

#include <bit>
#include <string>

#include "engine/Engine.h"

#include <emmintrin.h>

namespace bj::detail {

// Strategy sections: first row and number of rows, as state/StrategyLayout.h lays them out.
inline constexpr int kSplitFirst = strategySection(kSplitSection).first;
inline constexpr int kSplitRows = strategySection(kSplitSection).count;
inline constexpr int kDoubleHardFirst = strategySection(kDoubleHardSection).first;
inline constexpr int kDoubleHardRows = strategySection(kDoubleHardSection).count;
inline constexpr int kDoubleSoftFirst = strategySection(kDoubleSoftSection).first;
inline constexpr int kDoubleSoftRows = strategySection(kDoubleSoftSection).count;
inline constexpr int kSoftFirst = strategySection(kSoftSection).first;
inline constexpr int kSoftRows = strategySection(kSoftSection).count;
inline constexpr int kSoftLast = strategySection(kSoftSection).last();
inline constexpr int kHardFirst = strategySection(kHardSection).first;
inline constexpr int kHardRows = strategySection(kHardSection).count;
// findRow compares two rows at a time.
static_assert(kSplitRows % 2 == 0 && kDoubleHardRows % 2 == 0 && kDoubleSoftRows % 2 == 0 && kSoftRows % 2 == 0 &&
              kHardRows % 2 == 0);

// The first row of the section's `count` rows from `first` (10 or 20) whose key is `key`; 0 when
// none. Keys are numbers as the file gives them, so a fractional key matches no hand. The keys are
// compared two at a time, one bit per row, and the lowest set bit is the row.
inline int findRow(const ProgramState& st, int first, int count, int key) {
    const double* keys = st.StrategyRowKeys.data() + first;
    const __m128d k = _mm_set1_pd(static_cast<double>(key));
    unsigned mask = 0;
    for (int i = 0; i < count; i += 2)
        mask |= static_cast<unsigned>(_mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(keys + i), k))) << i;
    return mask != 0 ? first + std::countr_zero(mask) : 0;
}

// The letter of row r for up card `up`; '\0' when the row is shorter (then it is neither "N" nor
// "Y": it acts in the split and double-down sections and stands in the soft and hard sections).
inline char mark(const ProgramState& st, int r, int up) {
    const std::string& cells = st.StrategyRowCells[r];
    const std::size_t i = static_cast<unsigned>(up) - 1u;  // up 0 or below: past any row
    return i < cells.size() ? cells[i] : '\0';
}

inline void recordCell(ProgramState& st, int row, int up) {
    st.StrategyCellRow = row;
    st.StrategyCellUpCard = up;
}

// The double-down row by which two cards double, 0 when they do not. With an ace, the soft row of
// the other card decides when there is one (its "N" is final: the hard rows are not asked); else
// the hard row of the total. A mark other than "N" doubles.
[[gnu::always_inline]] inline int doubleDownRow(const ProgramState& st, int c1, int c2, int hard, int up) {
    if ((c1 == 1) | (c2 == 1)) {
        const int row = findRow(st, kDoubleSoftFirst, kDoubleSoftRows, c1 == 1 ? c2 : c1);
        if (row != 0) return mark(st, row, up) == 'N' ? 0 : row;
    }
    const int row = findRow(st, kDoubleHardFirst, kDoubleHardRows, hard);
    return row != 0 && mark(st, row, up) != 'N' ? row : 0;
}

// Stand or hit: a soft total above 11 by its soft row ("Y" hits, anything else stands soft), a
// hand without one by its hard row ("Y" hits, anything else stands); no row at all hits.
[[gnu::always_inline]] inline int standOrHit(ProgramState& st, int soft, int hard, int up) {
    if (soft > 11) {
        const int row = findRow(st, kSoftFirst, kSoftRows, soft);
        if (row != 0) {
            if (mark(st, row, up) == 'Y') return kHit;
            recordCell(st, row, up);
            if (st.HandIsBlackjack != 1) {
                st.HandStoodSoft = 1;
                st.HandNote.append("Soft", 4);
            }
            return kStand;
        }
    }
    const int row = findRow(st, kHardFirst, kHardRows, hard);
    if (row != 0 && mark(st, row, up) != 'Y') {
        recordCell(st, row, up);
        return kStand;
    }
    return kHit;
}

// DecidePlay (see Engine.h).
[[gnu::always_inline]] inline int decidePlay(ProgramState& st) {
    // HandNote says how the hand was played: "Double Down", "Soft" (a soft stand) or nothing.
    if (!st.HandNote.empty()) st.HandNote.clear();
    const int up = st.DealerCards[2];
    const int h = st.CurrentHand;
    const int soft = st.SoftTotal;
    const int hard = st.HardTotal;

    if (st.PlayerCardCount <= 2) {
        const bool twoCards = st.PlayerCardCount == 2;
        const int c1 = st.HandCards[1][h];
        const int c2 = st.HandCards[2][h];
        const int hands = st.HandsInPlay;
        if (twoCards && soft == 21 && hands == 1) {
            // A blackjack is neither split nor doubled, and it stands whatever the soft-21 row
            // says; it counts in that row's cell.
            st.HandIsBlackjack = 1;
            recordCell(st, kSoftLast, up);
            return kStand;
        }
        // A pair splits below the split limit unless its split row says "N".
        if (c1 == c2 && hands != st.SplitsAllowed && hands != kMaxHands) {
            const int row = findRow(st, kSplitFirst, kSplitRows, c1);
            if (row != 0 && mark(st, row, up) != 'N') {
                if (c1 == 1) st.AcesSplit = 1;
                return kSplit;
            }
        }
        if (twoCards) {
            if (const int row = doubleDownRow(st, c1, c2, hard, up); row != 0) {
                recordCell(st, row, up);
                st.HandNote.append("Double Down", 11);
                st.HandDoubled = 1;
                return kDoubleDown;
            }
        }
    }
    return standOrHit(st, soft, hard, up);
}

}  // namespace bj::detail
