#pragma once
// The layout of the strategy table: rows 1..70 in five fixed sections, each a run of rows whose
// keys say which hand uses them, and the groups of those rows the strategy statistics show. The
// engine's lookups, the default file, the editor and the statistics all take their rows from here.

#include <array>

namespace bj {

// Rows of the strategy table (element 0 of its arrays unused).
inline constexpr int kStrategyRows = 70;

// StrategySection, numbered as the editor stores it in EditedStrategySection.
enum StrategySection : int {
    kSplitSection = 1,       // key: the value of the paired cards (1 = aces)
    kDoubleHardSection = 2,  // key: the hard total
    kDoubleSoftSection = 3,  // key: the card beside the ace (1 = a second ace)
    kSoftSection = 4,        // key: the soft total
    kHardSection = 5,        // key: the hard total
};
inline constexpr int kStrategySections = 5;

// A section's rows first .. last() and the keys a file lists for them in order, firstKey up;
// keyIsCard when the key is a card's value rather than a total.
struct StrategySectionRows {
    int first = 0;
    int count = 0;
    int firstKey = 0;
    bool keyIsCard = false;
    constexpr int last() const { return first + count - 1; }
    constexpr int keyOfRow(int row) const { return firstKey + (row - first); }
};

inline constexpr std::array<StrategySectionRows, kStrategySections + 1> kStrategySectionRows{{
    {},                  // no section
    {1, 10, 1, true},    // split
    {11, 20, 2, false},  // double down hard
    {31, 10, 1, true},   // double down soft
    {41, 10, 12, false}, // soft
    {51, 20, 2, false},  // hard
}};

// The rows of section s; none (count 0) for a number that names no section.
constexpr StrategySectionRows strategySection(int s) {
    return s >= 1 && s <= kStrategySections ? kStrategySectionRows[static_cast<std::size_t>(s)]
                                            : StrategySectionRows{};
}

// StatisticsGroup 0..3: the double-down hard, double-down soft, soft and hard sections; the
// statistics leave the split rows out.
inline constexpr int kStatisticsGroups = 4;
constexpr StrategySectionRows statisticsGroupRows(int group) { return strategySection(kDoubleHardSection + group); }

// The sections follow one another from row 1 to the last row without a gap.
static_assert([] {
    int next = 1;
    for (int s = 1; s <= kStrategySections; ++s) {
        if (strategySection(s).first != next) return false;
        next = strategySection(s).last() + 1;
    }
    return next == kStrategyRows + 1;
}());
static_assert(statisticsGroupRows(kStatisticsGroups - 1).last() == kStrategyRows);

}  // namespace bj
