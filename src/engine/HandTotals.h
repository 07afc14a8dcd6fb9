#pragma once
// Hand totals: the hard total (every ace 1) and the soft total (one ace 11, 0 when there is no
// ace or it would pass 21). Internal to the engine; the public form is ComputeHandTotals.

#include "engine/Engine.h"

namespace bj::detail {

// The soft total of a hand of hard total `hard`, holding an ace or not.
constexpr int softTotal(int hard, bool ace) {
    const int soft = ace ? hard + 10 : 0;
    return soft > 21 ? 0 : soft;
}

// HardTotal and SoftTotal of a hand of hard total `hard`, holding an ace or not.
inline void setTotals(ProgramState& st, int hard, bool ace) {
    st.HardTotal = hard;
    st.SoftTotal = softTotal(hard, ace);
}

// A hand's total as its cards come: a round adds each card once instead of adding the whole hand
// up again at every evaluation.
struct RunningTotal {
    int hard = 0;
    bool ace = false;
    void add(int v) {
        hard += v;
        ace |= v == 1;
    }
    // The total of two cards, as a hand starts.
    static RunningTotal of(int a, int b) {
        RunningTotal t;
        t.add(a);
        t.add(b);
        return t;
    }
    int soft() const { return softTotal(hard, ace); }
    void setTotals(ProgramState& st) const { detail::setTotals(st, hard, ace); }
};

inline void playerTotals(ProgramState& st, int count) {
    const int h = st.CurrentHand;
    RunningTotal t;
    for (int k = 1; k <= count; ++k) t.add(st.HandCards[k][h]);
    t.setTotals(st);
}

inline void dealerTotals(ProgramState& st, int count) {
    RunningTotal t;
    for (int k = 1; k <= count; ++k) t.add(st.DealerCards[k]);
    t.setTotals(st);
}

}  // namespace bj::detail
