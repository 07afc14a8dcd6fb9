// The scenario format: 40 numbers. The naive reader of Oracle.h says what the editor's reader and
// the run's loader must accept and which values they must give, the numbers the loader takes from
// them included; a file read is written back and read again unchanged; one the loader accepts is
// played for some rounds (bets, increments, limits and flags of any size and sign), and the engine
// must keep inside its arrays and keep every card.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "Oracle.h"
#include "control/ControlFiles.h"

namespace {

// What a run already holds before a load: the load must replace what it sets and keep the rest.
constexpr double kHeldBefore = -3.25;

void holdARun(bj::ProgramState& st) {
    st.BankrollFloor = st.CurrentBet = st.PlayerBankroll = st.PreviousUnitBet = kHeldBefore;
    st.LossIncrements[0] = st.WinIncrements[0] = kHeldBefore;
    st.RunResultsCount = 9;
}

// The values the loader put in the state against the 40 the file holds.
void checkLoaded(const bj::ProgramState& st, const double (&v)[40]) {
    const auto got = bj::scenarioValues(bj::scenarioOf(st));
    for (int i = 0; i < 40; ++i) FUZZ_CHECK(got[static_cast<std::size_t>(i)] == v[i]);
    // The working values of a run, from those numbers.
    FUZZ_CHECK(st.BetMultiplier == v[3] && st.UnscaledBaseBet == v[3] && st.ScaledBaseBet == v[3] && st.UnitBet == v[3]);
    FUZZ_CHECK(st.BuyIn == v[4]);
    const double bets[] = {st.UnscaledAccumulatorBet1, st.UnscaledAccumulatorBet2, st.UnscaledAccumulatorBet3,
                           st.UnscaledAccumulatorBet4, st.UnscaledAccumulatorBet5};
    const double scaledBets[] = {st.ScaledAccumulatorBet1, st.ScaledAccumulatorBet2, st.ScaledAccumulatorBet3,
                                 st.ScaledAccumulatorBet4, st.ScaledAccumulatorBet5};
    const double levels[] = {st.UnscaledAccumulatorLevel1, st.UnscaledAccumulatorLevel2, st.UnscaledAccumulatorLevel3,
                             st.UnscaledAccumulatorLevel4, st.UnscaledAccumulatorLevel5};
    const double scaledLevels[] = {st.ScaledAccumulatorLevel1, st.ScaledAccumulatorLevel2, st.ScaledAccumulatorLevel3,
                                   st.ScaledAccumulatorLevel4, st.ScaledAccumulatorLevel5};
    for (int k = 0; k < 5; ++k) {
        FUZZ_CHECK(bets[k] == v[6 + k] && scaledBets[k] == v[6 + k]);
        FUZZ_CHECK(levels[k] == v[11 + k] && scaledLevels[k] == v[11 + k]);
    }
    FUZZ_CHECK(st.Goal == v[16] && st.SequentialLossLimit == v[17] && st.UpgradeAmount == v[18]);
    FUZZ_CHECK(st.MaxHands == v[19]);
    for (std::size_t n = 1; n <= 10; ++n)
        FUZZ_CHECK(st.LossIncrements[n] == v[19 + n] && st.WinIncrements[n] == v[29 + n]);
    // Reset by the load; left to the run's reset (or untouched) otherwise.
    FUZZ_CHECK(st.BankrollFloor == 0 && st.RunResultsCount == 0);
    FUZZ_CHECK(st.CurrentBet == kHeldBefore && st.PlayerBankroll == kHeldBefore && st.PreviousUnitBet == kHeldBefore);
    FUZZ_CHECK(st.LossIncrements[0] == kHeldBefore && st.WinIncrements[0] == kHeldBefore);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterWorkDir();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const oracle::Scenario expected = oracle::readScenario(bytes);
    const auto scenario = bj::parseScenario(bytes);
    fuzz::checkVerdict(expected.editor, scenario.has_value());
    if (!scenario) return 0;
    FUZZ_CHECK(bj::parseScenario(bj::formatScenario(*scenario)) == scenario);
    const auto got = bj::scenarioValues(*scenario);
    for (int i = 0; i < 40; ++i) FUZZ_CHECK(got[static_cast<std::size_t>(i)] == expected.v[i]);

    fuzz::RunFiles files;
    files.scenario = std::string(bytes);
    auto st = std::make_unique<bj::ProgramState>();
    holdARun(*st);
    files.install(*st);
    const std::uint64_t seed = fuzz::hashBytes(bytes);
    bj::Random rng;
    const bool loaded = static_cast<bool>(bj::LoadControlFiles(*st, rng, seed));
    fuzz::checkVerdict(expected.loader, loaded);
    if (!loaded) return 0;
    checkLoaded(*st, expected.v);
    fuzz::play(*st, rng, seed, 60);
    return 0;
}

// Money at the edges of 0..1e12 and of the smallest amount, the flags and the maximum of hands.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    static const std::vector<std::string> money{"0", "-0", "-1", "-0.01", "0.01", "0.009", "0.0099999999999999", "1e-300",
                                                "1e12", "1000000000000.0001", "1e12.5", "999999999999.9999", "0.5", "400"};
    static const std::vector<std::string> other{"0", "1", "2", "0.5", "-1", "2500.5", "3000000000", "1e12", "1e300", "-1e300"};
    return fuzz::mutate::layout(data, size, maxSize, seed, false, [](std::size_t item) {
        return item < 40 && oracle::scenarioMoneyItem(static_cast<int>(item)) ? &money : &other;
    });
}
