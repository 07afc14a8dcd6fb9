#pragma once

// The scenario file "*.scn": 40 numbers, the betting scenario.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "control/ControlFileNames.h"
#include "state/ProgramState.h"
#include "state/TextLayout.h"

namespace bj {

// The 40 values in file order. The three flags are kept as numbers, as read (a file may hold 2 or
// 0.5 there; the scenario editor turns anything but 1 into 0).
struct ScenarioFile {
    double upgradeEnabled = 0;
    double accumulatorEnabled = 0;
    double consecutiveEnabled = 0;
    double baseBet = 0;
    double buyInAmount = 0;
    double reservedItem = 8;
    std::array<double, 5> accumulatorBets{};
    std::array<double, 5> accumulatorLevels{};
    double goal = 0;
    double sequentialLosses = 0;
    double upgrade = 0;
    double maximumHands = 0;
    std::array<double, 10> lossIncrements{};
    std::array<double, 10> winIncrements{};
    bool operator==(const ScenarioFile&) const = default;
};

inline constexpr int kScenarioValues = 40;

ScenarioFile defaultScenarioFile();
// 40 numbers, however they are spread over lines; anything after them is not read.
std::optional<ScenarioFile> parseScenario(std::string_view data);
// The same, with the reader's first failure in why.
std::optional<ScenarioFile> parseScenarioItems(std::string_view data, ItemReader::Error& why);
// The 33 lines of the format.
std::string formatScenario(const ScenarioFile& scenario);
std::optional<ScenarioFile> readScenarioFile(std::string_view fileName);
std::optional<ScenarioFile> readScenarioFileAtPath(std::string_view path);
bool writeScenarioFile(std::string_view fileName, const ScenarioFile& scenario);
// The 40 values in file order, and back (for code that walks them as one list).
std::array<double, kScenarioValues> scenarioValues(const ScenarioFile& scenario);
ScenarioFile scenarioFromValues(const std::array<double, kScenarioValues>& values);
// Whether a run can be played with this scenario: its base bet, buy-in, accumulator bets and
// levels, goal, upgrade amount and increments are all scenario amounts (isScenarioAmount). Flags,
// sequential losses and the maximum of hands are used as read.
bool scenarioIsPlayable(const ScenarioFile& scenario);
// The "as read" fields of ScenarioSettings: the three flags, ScenarioBaseBet .. ScenarioWinIncrements.
ScenarioFile scenarioOf(const ProgramState& st);
void setScenarioSettings(ProgramState& st, const ScenarioFile& scenario);

}  // namespace bj
