#pragma once
// The playing decision by the strategy table: split, double down, hit or stand, and the strategy
// cell a hand counts in. Inline, for a round decides at every card. Internal to the engine; the
// public forms are DecidePlay and FindStrategyCell in Engine.h.

#include <string>

#include "engine/Engine.h"

namespace bj::detail {

// The last row of the soft section, the soft 21 a blackjack counts in.
inline constexpr int kSoftLast = strategySection(kSoftSection).last();

// The first row of the section whose key is `key`; 0 when none. Keys are numbers as the file gives
// them, so a fractional key matches no hand. The index answers for the keys play asks for; any
// other key is compared with the section's rows.
inline int findRow(const ProgramState& st, StrategySection section, int key) {
    if (key >= 0 && key < StrategyRowIndex::kKeys) return st.StrategyIndex.firstRow[section][key];
    const StrategySectionRows rows = strategySection(section);
    for (int r = rows.first; r <= rows.last(); ++r)
        if (st.StrategyRowKeys[r] == key) return r;
    return 0;
}

// The letter of row r for up card `up`; '\0' when the row is shorter (then it is neither "N" nor
// "Y": it acts in the split and double-down sections and stands in the soft and hard sections).
inline char mark(const ProgramState& st, int r, int up) {
    const std::string& cells = st.StrategyRowCells[r];
    if (up < 1 || static_cast<std::size_t>(up) > cells.size()) return '\0';
    return cells[static_cast<std::size_t>(up) - 1];
}

inline void recordCell(ProgramState& st, int row, int up) {
    st.StrategyCellRow = row;
    st.StrategyCellUpCard = up;
}

// The double-down row by which two cards double, 0 when they do not. With an ace, the soft row of
// the other card decides when there is one (its "N" is final: the hard rows are not asked); else
// the hard row of the total. A mark other than "N" doubles.
inline int doubleDownRow(const ProgramState& st, int c1, int c2, int hard, int up) {
    if (c1 == 1 || c2 == 1) {
        const int row = findRow(st, kDoubleSoftSection, c1 == 1 ? c2 : c1);
        if (row != 0) return mark(st, row, up) == 'N' ? 0 : row;
    }
    const int row = findRow(st, kDoubleHardSection, hard);
    return row != 0 && mark(st, row, up) != 'N' ? row : 0;
}

// Stand or hit: a soft total above 11 by its soft row ("Y" hits, anything else stands soft), a
// hand without one by its hard row ("Y" hits, anything else stands); no row at all hits.
inline PlayDecision standOrHit(ProgramState& st, int soft, int hard, int up) {
    if (soft > 11) {
        const int row = findRow(st, kSoftSection, soft);
        if (row != 0) {
            if (mark(st, row, up) == 'Y') return PlayDecision::Hit;
            recordCell(st, row, up);
            if (st.HandIsBlackjack != 1) {
                st.HandStoodSoft = 1;
                st.HandNote = "Soft";
            }
            return PlayDecision::Stand;
        }
    }
    const int row = findRow(st, kHardSection, hard);
    if (row != 0 && mark(st, row, up) != 'Y') {
        recordCell(st, row, up);
        return PlayDecision::Stand;
    }
    return PlayDecision::Hit;
}

// DecidePlay (see Engine.h).
inline PlayDecision decidePlay(ProgramState& st) {
    // HandNote says how the hand was played: "Double Down", "Soft" (a soft stand) or nothing.
    st.HandNote.clear();
    const int up = st.DealerCards[2];
    const int h = st.CurrentHand;
    const int c1 = st.HandCards[1][h];
    const int c2 = st.HandCards[2][h];
    if (PlayerHoldsBlackjack(st)) {
        // A blackjack is neither split nor doubled, and it stands whatever the soft-21 row says;
        // it counts in that row's cell.
        st.HandIsBlackjack = 1;
        recordCell(st, kSoftLast, up);
        return PlayDecision::Stand;
    }
    // A pair splits unless its split row says "N".
    if (CanSplit(st, PlayWindow::Simulation)) {
        const int row = findRow(st, kSplitSection, c1);
        if (row != 0 && mark(st, row, up) != 'N') {
            MarkSplitAces(st);
            return PlayDecision::Split;
        }
    }
    // Only the first two cards double down.
    if (st.PlayerCardCount == 2) {
        if (const int row = doubleDownRow(st, c1, c2, st.HardTotal, up); row != 0) {
            recordCell(st, row, up);
            st.HandNote = "Double Down";
            st.HandDoubled = 1;
            return PlayDecision::DoubleDown;
        }
    }
    return standOrHit(st, st.SoftTotal, st.HardTotal, up);
}

}  // namespace bj::detail
