#pragma once

#include <array>
#include <cstdint>

#include "state/StrategyLayout.h"

namespace bj {

// Where each whole-number key first stands in each of the strategy table's five sections, derived
// from StrategyRowKeys so that a lookup reads one entry instead of comparing the section's keys
// in turn. It is no field of the record (the dump and the field table know nothing of it); the
// engine builds it whenever the keys change (IndexStrategyRows).
struct StrategyRowIndex {
    // Keys 0 .. 31 cover every total and card a lookup asks for in play; any other key is looked
    // up among the rows themselves.
    static constexpr int kKeys = 32;
    // The first row of StrategySection s whose key is k; 0 for none (element 0 unused).
    std::array<std::array<std::uint8_t, kKeys>, kStrategySections + 1> firstRow{};
};

}  // namespace bj
