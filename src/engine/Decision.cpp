// Hand totals, the playing decision by the strategy table and the strategy-cell lookup.

#include <bit>

#include "engine/Hot.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bj {

namespace {

// Strategy sections: first row and number of rows.
constexpr int kSplitFirst = 1, kSplitRows = 10;
constexpr int kDoubleHardFirst = 11, kDoubleHardRows = 20;
constexpr int kDoubleSoftFirst = 31, kDoubleSoftRows = 10;
constexpr int kSoftFirst = 41, kSoftRows = 10, kSoftLast = 50;
constexpr int kHardFirst = 51, kHardRows = 20;

// The first row of the section's `count` rows from `first` (10 or 20) whose key is key; 0 when
// none. The keys are compared four at a time: a decision looks up several sections, and a scan
// that stops at its row costs a mispredicted branch each time.
inline int findRow(const ProgramState& st, int first, int count, int key) {
    const int* keys = st.StrategyRowKeys.data() + first;
#if defined(__SSE2__)
    // Rows past the section (at most two, still within the table) are read and masked off.
    const __m128i k = _mm_set1_epi32(key);
    unsigned mask = 0;
    for (int i = 0; i < count; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys + i));
        mask |= static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, k)))) << i;
    }
    mask &= (1u << count) - 1;
    return mask != 0 ? first + std::countr_zero(mask) : 0;
#else
    for (int i = 0; i < count; ++i)
        if (keys[i] == key) return first + i;
    return 0;
#endif
}

// The letter of row r for up card `up`; '\0' when the row is shorter (then it is neither "N" nor
// "Y": it acts in the split and double-down sections and stands in the soft and hard sections).
inline char mark(const ProgramState& st, int r, int up) {
    const std::string& cells = st.StrategyRowCells[r];
    return up >= 1 && static_cast<std::size_t>(up) <= cells.size() ? cells[up - 1] : '\0';
}

inline void recordCell(ProgramState& st, int row, int up) {
    st.StrategyCellRow = row;
    st.StrategyCellUpCard = up;
}

}  // namespace

void ComputeHandTotals(ProgramState& st, int side, int count) {
    if (side == kDealerSide)
        detail::dealerTotals(st, count);
    else
        detail::playerTotals(st, count);
}

int DecidePlay(ProgramState& st) {
    st.HandNote.clear();
    const int up = st.DealerCards[2];
    const int h = st.CurrentHand;

    if (st.PlayerCardCount <= 2) {
        const bool twoCards = st.PlayerCardCount == 2;
        const int c1 = st.HandCards[1][h];
        const int c2 = st.HandCards[2][h];
        if (twoCards && st.SoftTotal == 21 && st.HandsInPlay == 1) {
            // A blackjack is neither split nor doubled.
            st.HandIsBlackjack = 1;
            goto soft;
        }
        if (st.HandsInPlay != st.SplitsAllowed && st.HandsInPlay != kMaxHands && c1 == c2) {
            const int row = findRow(st, kSplitFirst, kSplitRows, c1);
            if (row != 0 && mark(st, row, up) != 'N') {
                if (c1 == 1) st.AcesSplit = 1;
                return kSplit;
            }
        }
        int doubleRow = 0;
        if (twoCards && (c1 == 1 || c2 == 1)) {
            const int beside = c1 == 1 ? c2 : c1;
            const int row = findRow(st, kDoubleSoftFirst, kDoubleSoftRows, beside);
            if (row != 0) {
                // A soft double-down row that says "N" decides: the hard rows are not asked.
                if (mark(st, row, up) == 'N') goto soft;
                doubleRow = row;
            }
        }
        if (doubleRow == 0 && twoCards) {
            const int row = findRow(st, kDoubleHardFirst, kDoubleHardRows, st.HardTotal);
            if (row != 0 && mark(st, row, up) != 'N') doubleRow = row;
        }
        if (doubleRow != 0) {
            recordCell(st, doubleRow, up);
            st.HandNote = "Double Down";
            st.HandDoubled = 1;
            return kDoubleDown;
        }
    }

soft:
    if (st.SoftTotal > 11) {
        const int row = findRow(st, kSoftFirst, kSoftRows, st.SoftTotal);
        if (row != 0) {
            if (mark(st, row, up) == 'Y') return kHit;
            recordCell(st, row, up);
            if (st.HandIsBlackjack != 1) {
                st.HandStoodSoft = 1;
                st.HandNote = "Soft";
            }
            return kStand;
        }
    }
    {
        const int row = findRow(st, kHardFirst, kHardRows, st.HardTotal);
        if (row != 0 && mark(st, row, up) != 'Y') {
            recordCell(st, row, up);
            return kStand;
        }
    }
    return kHit;
}

void FindStrategyCell(ProgramState& st) {
    st.HandNote.clear();
    const int up = st.DealerCards[2];
    const int h = st.CurrentHand;
    const int c1 = st.HandCards[1][h];
    const int c2 = st.HandCards[2][h];
    const bool aceFirst = c1 == 1 || c2 == 1;
    if (st.HandDoubled == 1 && aceFirst) {
        const int row = findRow(st, kDoubleSoftFirst, kDoubleSoftRows, c1 == 1 ? c2 : c1);
        if (row != 0) return recordCell(st, row, up);
    }
    if (st.HandDoubled == 1) {
        const int row = findRow(st, kDoubleHardFirst, kDoubleHardRows, st.HardTotal);
        if (row != 0) return recordCell(st, row, up);
    }
    if (aceFirst) {
        if (st.HandIsBlackjack == 1) return recordCell(st, kSoftLast, up);
        const int row = findRow(st, kSoftFirst, kSoftRows, st.SoftTotal);
        if (row != 0) return recordCell(st, row, up);
    }
    const int row = findRow(st, kHardFirst, kHardRows, st.HardTotal);
    if (row != 0) recordCell(st, row, up);
}

}  // namespace bj
