#pragma once
// Whether every fractional number of the state (bets, levels, multiplier, bankroll, accumulator,
// maxima and the rest) is finite: money must never become inf or NaN. (Header only: the binaries
// that use it link the state folder already.)

#include <gtest/gtest.h>

#include <cmath>

#include "state/FieldTable.h"
#include "state/ProgramState.h"

namespace testsupport {

inline testing::AssertionResult allNumbersFinite(const bj::ProgramState& st) {
    for (const bj::FieldInfo& f : bj::fieldTable()) {
        if (f.type != bj::NumberType::Double) continue;
        for (int i = 0; i <= f.lastIndex(); ++i)
            if (const double v = f.getNumber(st, i); !std::isfinite(v))
                return testing::AssertionFailure() << f.name << "(" << i << ") is " << v;
    }
    return testing::AssertionSuccess();
}

}  // namespace testsupport
