// Hand totals, the playing decision by the strategy table and the strategy-cell lookup.

#include <cmath>

#include "engine/Decision.h"
#include "engine/HandTotals.h"

namespace bj {

using namespace detail;  // findRow, recordCell and the strategy sections

void ComputeHandTotals(ProgramState& st, HandSide side, int count) {
    if (side == HandSide::Dealer)
        detail::dealerTotals(st, count);
    else
        detail::playerTotals(st, count);
}

PlayDecision DecidePlay(ProgramState& st) { return detail::decidePlay(st); }

void IndexStrategyRows(ProgramState& st) {
    for (int s = 1; s <= kStrategySections; ++s) {
        auto& firstRow = st.StrategyIndex.firstRow[static_cast<std::size_t>(s)];
        firstRow.fill(0);
        const StrategySectionRows rows = strategySection(s);
        // From the last row up, so that the first row of a key is the one left.
        for (int r = rows.last(); r >= rows.first; --r) {
            const double key = st.StrategyRowKeys[r];
            if (key >= 0 && key < StrategyRowIndex::kKeys && key == std::floor(key))
                firstRow[static_cast<std::size_t>(key)] = static_cast<std::uint8_t>(r);
        }
    }
}

void FindStrategyCell(ProgramState& st) {
    st.HandNote.clear();
    const int up = st.DealerCards[2];
    const int h = st.CurrentHand;
    const int c1 = st.HandCards[1][h];
    const int c2 = st.HandCards[2][h];
    const bool aceFirst = c1 == 1 || c2 == 1;
    if (st.HandDoubled == 1 && aceFirst) {
        const int row = findRow(st, kDoubleSoftSection, c1 == 1 ? c2 : c1);
        if (row != 0) return recordCell(st, row, up);
    }
    if (st.HandDoubled == 1) {
        const int row = findRow(st, kDoubleHardSection, st.HardTotal);
        if (row != 0) return recordCell(st, row, up);
    }
    if (aceFirst) {
        if (st.HandIsBlackjack == 1) return recordCell(st, kSoftLast, up);
        const int row = findRow(st, kSoftSection, st.SoftTotal);
        if (row != 0) return recordCell(st, row, up);
    }
    const int row = findRow(st, kHardSection, st.HardTotal);
    if (row != 0) recordCell(st, row, up);
}

}  // namespace bj
