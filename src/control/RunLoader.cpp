/*
 * Brings a run's three control files into the program state in one step. The files are read and
 * checked into local values first, so an early return leaves the state as it was. After that the
 * raw settings are copied and the run's working amounts are derived from them, with the seeding
 * done before the scaled amounts are set.
 */
#include "control/RunLoader.h"

#include "control/CasinoFile.h"
#include "control/ScenarioFile.h"
#include "engine/Engine.h"

namespace bj {

void LoadStrategyTable(ProgramState& st, const StrategyFile& strategy) {
    setStrategyTable(st, strategy);
    // The index is built from the rows now in the state, so it must follow the copy; the other
    // order would index the previous table.
    IndexStrategyRows(st);
}

LoadResult LoadControlFiles(ProgramState& st, const std::function<void()>& seed) {
    const std::string casinoName = withExtension(st.CasinoFileName, kCasinoExtension);
    const std::string strategyName = withExtension(st.StrategyFileName, kStrategyExtension);
    const std::string scenarioName = withExtension(st.ScenarioFileName, kScenarioExtension);

    const auto casino = readPlayableCasinoFile(casinoName);
    // The order of these checks decides which name is reported when several files are bad: casino,
    // then strategy, then scenario.
    if (!casino) return {false, casinoName};
    const auto strategy = readStrategyFile(strategyName);
    if (!strategy) return {false, strategyName};
    const auto scenario = readScenarioFile(scenarioName);
    if (!scenario || !scenarioIsPlayable(*scenario)) return {false, scenarioName};

    // Everything read and checked: only now does the state change.
    setCasinoRules(st, *casino);
    st.ShoeDeckCount = st.NumberOfDecks;
    LoadStrategyTable(st, *strategy);
    setScenarioSettings(st, *scenario);

    st.BetMultiplier = st.ScenarioBaseBet;  // the base bet, until an upgrade step sets the multiplier
    st.BuyIn = st.ScenarioBuyInAmount;
    const auto& bets = st.ScenarioAccumulatorBets;
    const auto& levels = st.ScenarioAccumulatorLevels;
    st.UnscaledAccumulatorBet1 = bets[0];
    st.UnscaledAccumulatorBet2 = bets[1];
    st.UnscaledAccumulatorBet3 = bets[2];
    st.UnscaledAccumulatorBet4 = bets[3];
    st.UnscaledAccumulatorBet5 = bets[4];
    st.UnscaledAccumulatorLevel1 = levels[0];
    st.UnscaledAccumulatorLevel2 = levels[1];
    st.UnscaledAccumulatorLevel3 = levels[2];
    st.UnscaledAccumulatorLevel4 = levels[3];
    st.UnscaledAccumulatorLevel5 = levels[4];
    st.Goal = st.ScenarioGoal;
    st.SequentialLossLimit = st.ScenarioSequentialLosses;
    st.UpgradeAmount = st.ScenarioUpgrade;
    st.MaxHands = st.ScenarioMaximumHands;
    // The run counts increments from 1, the scenario from 0: with the default scenario
    // LossIncrements[1] becomes 2 and WinIncrements[10] becomes 15.
    for (std::size_t n = 1; n <= 10; ++n) {
        st.LossIncrements[n] = st.ScenarioLossIncrements[n - 1];
        st.WinIncrements[n] = st.ScenarioWinIncrements[n - 1];
    }

    st.RunResultsCount = 0;
    // An empty callback is allowed and skips the seeding; calling it unchecked would throw.
    if (seed) seed();

    // Scaled and unscaled amounts start out equal: a base bet of 5 makes the unscaled, scaled and
    // unit bets 5.
    st.UnscaledBaseBet = st.BetMultiplier;
    st.ScaledBaseBet = st.BetMultiplier;
    st.UnitBet = st.ScaledBaseBet;
    st.ScaledAccumulatorBet1 = st.UnscaledAccumulatorBet1;
    st.ScaledAccumulatorBet2 = st.UnscaledAccumulatorBet2;
    st.ScaledAccumulatorBet3 = st.UnscaledAccumulatorBet3;
    st.ScaledAccumulatorBet4 = st.UnscaledAccumulatorBet4;
    st.ScaledAccumulatorBet5 = st.UnscaledAccumulatorBet5;
    st.ScaledAccumulatorLevel1 = st.UnscaledAccumulatorLevel1;
    st.ScaledAccumulatorLevel2 = st.UnscaledAccumulatorLevel2;
    st.ScaledAccumulatorLevel3 = st.UnscaledAccumulatorLevel3;
    st.ScaledAccumulatorLevel4 = st.UnscaledAccumulatorLevel4;
    st.ScaledAccumulatorLevel5 = st.UnscaledAccumulatorLevel5;

    st.BankrollFloor = 0;
    return {true, {}};
}

LoadResult LoadControlFiles(ProgramState& st, Random& rng, std::uint64_t seed) {
    return LoadControlFiles(st, [&rng, seed] { rng.reseed(seed); });
}

}  // namespace bj
