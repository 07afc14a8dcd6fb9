/*
 * Converts a betting scenario between file text, a ScenarioFile, a flat array of numbers and the
 * raw settings in the program state. Text is read into the flat array and then spread over the
 * fields, so parsing and formatting depend on one shared value order. Parsing checks just that the
 * numbers are there; whether a run can use them is a separate question, asked after reading. The
 * state functions copy fields one for one in both directions.
 */
#include "control/ScenarioFile.h"

#include <algorithm>

#include "state/Files.h"
#include "state/Ranges.h"

namespace bj {

// The groups hold 6 + 5 + 5 + 4 + 10 + 10 = 40 values and fill the array exactly; one more field
// without a larger kScenarioValues would write past its end. For the default scenario v[3] is the
// base bet 5, v[16] the goal 400 and v[30] the first win increment 1.
std::array<double, kScenarioValues> scenarioValues(const ScenarioFile& s) {
    std::array<double, kScenarioValues> v{};
    std::size_t i = 0;
    for (double x : {s.upgradeEnabled, s.accumulatorEnabled, s.consecutiveEnabled, s.baseBet, s.buyInAmount, s.reservedItem})
        v[i++] = x;
    for (double x : s.accumulatorBets) v[i++] = x;
    for (double x : s.accumulatorLevels) v[i++] = x;
    for (double x : {s.goal, s.sequentialLosses, s.upgrade, s.maximumHands}) v[i++] = x;
    for (double x : s.lossIncrements) v[i++] = x;
    for (double x : s.winIncrements) v[i++] = x;
    return v;
}

// Takes the fields in the same order as scenarioValues, so each undoes the other. A new order in
// one must be made in the other and in formatScenario too, or numbers land in the wrong fields
// without an error.
ScenarioFile scenarioFromValues(const std::array<double, kScenarioValues>& v) {
    ScenarioFile s;
    std::size_t i = 0;
    for (double* x : {&s.upgradeEnabled, &s.accumulatorEnabled, &s.consecutiveEnabled, &s.baseBet, &s.buyInAmount, &s.reservedItem})
        *x = v[i++];
    for (double& x : s.accumulatorBets) x = v[i++];
    for (double& x : s.accumulatorLevels) x = v[i++];
    for (double* x : {&s.goal, &s.sequentialLosses, &s.upgrade, &s.maximumHands}) *x = v[i++];
    for (double& x : s.lossIncrements) x = v[i++];
    for (double& x : s.winIncrements) x = v[i++];
    return s;
}

ScenarioFile defaultScenarioFile() {
    ScenarioFile s;
    s.upgradeEnabled = s.accumulatorEnabled = s.consecutiveEnabled = 1;
    s.baseBet = 5;
    s.buyInAmount = 400;
    s.reservedItem = 8;
    s.accumulatorBets = {5, 5, 10, 20, 30};
    s.accumulatorLevels = {20, 100, 200, 300, 400};
    s.goal = 400;
    s.sequentialLosses = 8;
    s.upgrade = 500;
    s.maximumHands = 25000;
    s.lossIncrements = {2, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    s.winIncrements = {1, 1, 2, 2, 3, 3, 5, 8, 10, 15};
    return s;
}

std::optional<ScenarioFile> parseScenarioItems(std::string_view data, ItemReader::Error& why) {
    ItemReader in(data);
    std::array<double, kScenarioValues> v{};
    // After a failure the loop still runs to its end with zeros in place of the numbers it could
    // not get; the ok() test below then drops the whole array, so no partly read scenario is
    // returned.
    for (double& x : v) x = in.number().value_or(0);
    why = in.error();
    if (!in.ok()) return std::nullopt;
    return scenarioFromValues(v);
}

std::optional<ScenarioFile> parseScenario(std::string_view data) {
    ItemReader::Error why{};
    return parseScenarioItems(data, why);
}

// Two lines for the first six values, ten for the accumulator, one for the four limits and twenty
// for the increments make 33. The reader does not depend on the line breaks, but it does depend on
// the order.
std::string formatScenario(const ScenarioFile& s) {
    TextWriter w;
    w.number(s.upgradeEnabled).number(s.accumulatorEnabled).number(s.consecutiveEnabled).endLine();
    w.number(s.baseBet).number(s.buyInAmount).number(s.reservedItem).endLine();
    for (double x : s.accumulatorBets) w.number(x).endLine();
    for (double x : s.accumulatorLevels) w.number(x).endLine();
    w.number(s.goal).number(s.sequentialLosses).number(s.upgrade).number(s.maximumHands).endLine();
    for (double x : s.lossIncrements) w.number(x).endLine();
    for (double x : s.winIncrements) w.number(x).endLine();
    return w.take();
}

std::optional<ScenarioFile> readScenarioFile(std::string_view fileName) {
    return parseData<ScenarioFile>(readFile(fileName), parseScenario);
}

std::optional<ScenarioFile> readScenarioFileAtPath(std::string_view path) {
    return parseData<ScenarioFile>(readFileAtPath(path), parseScenario);
}

bool writeScenarioFile(std::string_view fileName, const ScenarioFile& scenario) {
    return writeFile(fileName, formatScenario(scenario));
}

ScenarioFile scenarioOf(const ProgramState& st) {
    ScenarioFile s;
    s.upgradeEnabled = st.UpgradeEnabled;
    s.accumulatorEnabled = st.AccumulatorEnabled;
    s.consecutiveEnabled = st.ConsecutiveEnabled;
    s.baseBet = st.ScenarioBaseBet;
    s.buyInAmount = st.ScenarioBuyInAmount;
    // Carried along so that a scenario taken from the state and written to a file keeps the value
    // it was read with.
    s.reservedItem = st.ScenarioReservedItem;
    s.accumulatorBets = st.ScenarioAccumulatorBets;
    s.accumulatorLevels = st.ScenarioAccumulatorLevels;
    s.goal = st.ScenarioGoal;
    s.sequentialLosses = st.ScenarioSequentialLosses;
    s.upgrade = st.ScenarioUpgrade;
    s.maximumHands = st.ScenarioMaximumHands;
    s.lossIncrements = st.ScenarioLossIncrements;
    s.winIncrements = st.ScenarioWinIncrements;
    return s;
}

// One unsuitable amount, even a single entry in one of the four lists, makes the whole scenario
// unplayable.
bool scenarioIsPlayable(const ScenarioFile& s) {
    const auto money = isScenarioAmount;
    auto allMoney = [&money](const auto& values) { return std::all_of(values.begin(), values.end(), money); };
    return money(s.baseBet) && money(s.buyInAmount) && money(s.goal) && money(s.upgrade) &&
           allMoney(s.accumulatorBets) && allMoney(s.accumulatorLevels) && allMoney(s.lossIncrements) &&
           allMoney(s.winIncrements);
}

// Derives nothing: working amounts such as Goal and BuyIn keep their former values until
// LoadControlFiles sets them from these fields.
void setScenarioSettings(ProgramState& st, const ScenarioFile& s) {
    st.UpgradeEnabled = s.upgradeEnabled;
    st.AccumulatorEnabled = s.accumulatorEnabled;
    st.ConsecutiveEnabled = s.consecutiveEnabled;
    st.ScenarioBaseBet = s.baseBet;
    st.ScenarioBuyInAmount = s.buyInAmount;
    st.ScenarioReservedItem = s.reservedItem;
    st.ScenarioAccumulatorBets = s.accumulatorBets;
    st.ScenarioAccumulatorLevels = s.accumulatorLevels;
    st.ScenarioGoal = s.goal;
    st.ScenarioSequentialLosses = s.sequentialLosses;
    st.ScenarioUpgrade = s.upgrade;
    st.ScenarioMaximumHands = s.maximumHands;
    st.ScenarioLossIncrements = s.lossIncrements;
    st.ScenarioWinIncrements = s.winIncrements;
}

}  // namespace bj
