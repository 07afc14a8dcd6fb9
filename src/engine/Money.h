#pragma once
// Money stays finite. Sums and products of finite amounts can pass the largest double (a tiny
// upgrade amount makes a huge multiplier); there they hold at the largest finite amount of their
// sign, where inf would become NaN one step later (0 x inf, inf - inf) and no limit would ever
// hold again. Every amount that stays finite is left as it is, to the last bit.

#include <algorithm>
#include <limits>

#include "state/ProgramState.h"

namespace bj {

// v, or the largest finite amount of its sign where v overflowed. Only for results of finite
// amounts, which are never NaN.
inline double finiteMoney(double v) {
    constexpr double largest = std::numeric_limits<double>::max();
    return std::clamp(v, -largest, largest);
}

// The net winnings: the bankroll less the buy-in (a recalled dump may hold both near the largest
// amounts, of opposite signs).
inline double netWinnings(const ProgramState& st) { return finiteMoney(st.PlayerBankroll - st.BuyIn); }

}  // namespace bj
