#pragma once
// Hand totals: the hard total (every ace 1) and the soft total (one ace 11, 0 when there is no
// ace or it would pass 21). Internal to the engine; the public form is ComputeHandTotals.

#include "engine/Engine.h"

namespace bj::detail {

// HardTotal and SoftTotal of a hand of hard total `hard`, holding an ace or not.
inline void setTotals(ProgramState& st, int hard, bool ace) {
    st.HardTotal = hard;
    const int soft = ace ? hard + 10 : 0;
    st.SoftTotal = soft > 21 ? 0 : soft;
}

// The running totals of a hand as its cards come: a round adds each card once instead of adding
// the whole hand up again at every evaluation.
struct Count {
    int hard = 0;
    bool ace = false;
    void add(int v) {
        hard += v;
        ace |= v == 1;
    }
    void set(int a, int b) {
        *this = Count{};
        add(a);
        add(b);
    }
};

inline void playerTotals(ProgramState& st, int count) {
    const int h = st.CurrentHand;
    Count c;
    for (int k = 1; k <= count; ++k) c.add(st.HandCards[k][h]);
    setTotals(st, c.hard, c.ace);
}

inline void dealerTotals(ProgramState& st, int count) {
    Count c;
    for (int k = 1; k <= count; ++k) c.add(st.DealerCards[k]);
    setTotals(st, c.hard, c.ace);
}

}  // namespace bj::detail
