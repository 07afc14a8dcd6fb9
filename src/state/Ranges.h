#pragma once

// The range of every number the shared record holds: the values that play can reach. The field
// list (state/ProgramState.h) names one of these beside each field; the dump reader and writer
// check every item against it, and the loaders and editors that check the same value (decks,
// splits, the stop rule, scenario money) use the same range.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "state/StrategyLayout.h"

namespace bj {

struct ValueRange {
    double lo;
    double hi;
    // NaN lies in no range.
    constexpr bool contains(double v) const { return v >= lo && v <= hi; }
    // Compared exactly: every range of a whole-number field lies within +-2^53, where a double
    // holds every whole number, so a value beyond that is outside whatever it would round to.
    constexpr bool containsWhole(std::int64_t v) const {
        constexpr std::int64_t exact = std::int64_t{1} << 53;
        return v >= -exact && v <= exact && contains(static_cast<double>(v));
    }
};

// The shapes of a round: player hands, cards of one hand (player or dealer), decks of a shoe.
inline constexpr int kMaxHands = 15;
inline constexpr int kMaxCards = 15;
inline constexpr int kMinDecks = 2;
inline constexpr int kMaxDecks = 8;
inline constexpr int kCardsPerDeck = 52;

// Counts and counters: a double still tells every whole number up to 2^53, and a count holds there.
inline constexpr std::int64_t kMaxCount = std::int64_t{1} << 53;
inline void countUp(std::int64_t& count) {
    if (count < kMaxCount) ++count;
}
// A sum of counts, held there too (both at most kMaxCount, so the sum cannot overflow first).
inline void addCount(std::int64_t& total, std::int64_t count) { total = std::min(total + count, kMaxCount); }

// Texts have no range.
inline constexpr ValueRange kNoRange{0, 0};
inline constexpr ValueRange kAnyNumber{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
inline constexpr ValueRange kAnyInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
inline constexpr ValueRange kFlagRange{0, 1};
inline constexpr ValueRange kCountRange{0, static_cast<double>(kMaxCount)};

// CasinoRules. Every whole number is a stop rule a casino file may hold (the engine's
// PlayedStopRule says what each plays as); splits 1..10 are the most hands a round may reach, 11
// "Unlimited".
inline constexpr ValueRange kStopRuleRange = kAnyInt;
inline constexpr int kUnlimitedSplits = 11;
inline constexpr ValueRange kSplitRange{1, kUnlimitedSplits};
inline constexpr ValueRange kDeckRange{kMinDecks, kMaxDecks};

// The shoe: positions within the largest shoe (each dump also checks them against its own decks),
// the cut card at most 36 cards a deck in, and the reshuffles of one shoe (the 100th builds a new
// shoe and starts again at 1).
inline constexpr ValueRange kShoePositionRange{0, kCardsPerDeck * kMaxDecks};
inline constexpr int kCutCardCardsPerDeck = 36;
inline constexpr ValueRange kCutCardRange{0, kCutCardCardsPerDeck * kMaxDecks};
inline constexpr ValueRange kReshuffleRange{0, 99};

// The round: hand numbers, card counts (the table display's card loop stops one past the last
// card), totals (soft totals are at most 21 by their rule), results, card values (0 where no card
// was ever put) and faces.
inline constexpr ValueRange kHandRange{0, kMaxHands};
inline constexpr ValueRange kCardCountRange{0, kMaxCards};
inline constexpr ValueRange kCardLoopRange{0, kMaxCards + 1};
inline constexpr ValueRange kHardTotalRange{0, 10 * kMaxCards};
inline constexpr ValueRange kSoftTotalRange{0, 21};
inline constexpr ValueRange kResultRange{0, 2};
inline constexpr ValueRange kCardValueRange{0, 10};
inline constexpr ValueRange kCardFaceRange{0, 4};

// The strategy table and its statistics (row 0, card 0 is "no cell recorded yet").
inline constexpr ValueRange kStrategyRowRange{0, kStrategyRows};
inline constexpr ValueRange kUpCardRange{0, 10};
inline constexpr ValueRange kStrategySectionRange{0, kStrategySections};

// The scenario editor's selected boxes, -1 for none.
inline constexpr ValueRange kIncrementBoxRange{-1, 9};
inline constexpr ValueRange kScenarioFieldBoxRange{-1, 6};
inline constexpr ValueRange kAccumulatorBoxRange{-1, 4};

// The upgrade multiplier, held at the largest int.
inline constexpr ValueRange kUpgradeFactorRange{0, std::numeric_limits<int>::max()};

// Scenario money: what a scenario may bet, hold or aim at. A positive amount below a cent rounds
// to nothing in the money labels and vanishes in the bankroll's sums, so it cannot be played.
inline constexpr double kMaxScenarioMoney = 1e12;
inline constexpr double kSmallestScenarioAmount = 0.01;
inline constexpr ValueRange kScenarioMoneyRange{0, kMaxScenarioMoney};
constexpr bool isScenarioAmount(double v) {
    return v == 0 || (v >= kSmallestScenarioAmount && kScenarioMoneyRange.contains(v));
}
// The bet of the next deal, as a scenario or the bet bar sets it.
inline constexpr ValueRange kBetRange = kScenarioMoneyRange;

}  // namespace bj
