// Money stays finite. Scenarios the loader accepts hold amounts from 0 to 1e12, but their products
// are not bounded: a tiny upgrade amount makes the multiplier 1 + floor(net / amount) pass the
// largest double, and the bets, the bankroll and the accumulator must then hold at the largest
// finite amount instead of turning inf and then NaN.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "EngineRun.h"
#include "state/FieldTable.h"
#include "support/DefaultFiles.h"
#include "support/FiniteNumbers.h"
#include "support/WorkDir.h"

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

// Amounts a scenario may hold: the edges of 0 .. 1e12, the smallest positive doubles, and
// anything between on a logarithmic scale.
double scenarioAmount(std::mt19937_64& gen) {
    static constexpr double kEdges[] = {0, 0.01, 0.010000000000000002, 0.011, 0.5, 1, 2.5, 5, 500, 1e12};
    std::uniform_int_distribution<int> pickEdge(0, 2 * std::size(kEdges) - 1);
    if (const auto k = static_cast<std::size_t>(pickEdge(gen)); k < std::size(kEdges)) return kEdges[k];
    return std::pow(10.0, std::uniform_real_distribution<double>(-2, 12)(gen));
}

// A flag or count as read: the file's 0 and 1, and numbers no editor writes.
double asRead(std::mt19937_64& gen, std::initializer_list<double> values) {
    std::uniform_int_distribution<std::size_t> k(0, values.size() - 1);
    return values.begin()[k(gen)];
}

bj::ScenarioFile randomScenario(std::mt19937_64& gen) {
    bj::ScenarioFile s = bj::defaultScenarioFile();
    for (double* flag : {&s.upgradeEnabled, &s.accumulatorEnabled, &s.consecutiveEnabled})
        *flag = asRead(gen, {0, 1, 1, 2, -1, 0.5});
    s.baseBet = scenarioAmount(gen);
    s.buyInAmount = scenarioAmount(gen);
    for (double& v : s.accumulatorBets) v = scenarioAmount(gen);
    for (double& v : s.accumulatorLevels) v = scenarioAmount(gen);
    s.goal = scenarioAmount(gen);
    s.sequentialLosses = asRead(gen, {0, 1, 3, 8, 1e9, -1});
    s.upgrade = scenarioAmount(gen);
    s.maximumHands = 1e9;
    for (double& v : s.lossIncrements) v = scenarioAmount(gen);
    for (double& v : s.winIncrements) v = scenarioAmount(gen);
    return s;
}

// The default strategy and casino, with the scenario given as the registry's.
std::unique_ptr<bj::enginerun::Run> startRun(const bj::ScenarioFile& scenario, std::uint64_t seed) {
    EXPECT_TRUE(bj::scenarioIsPlayable(scenario));
    EXPECT_TRUE(bj::writeScenarioFile("BaseScenario.scn", scenario));
    auto run = std::make_unique<bj::enginerun::Run>();
    EXPECT_EQ(bj::enginerun::start(*run, {"BaseStrategy", "BaseScenario", "BaseCasino"}, seed), "");
    return run;
}

class FiniteMoney : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testsupport::writeDefaultControlFiles()); }
    testsupport::WorkDir dir_{"bj-money"};
};

// The default scenario with the accumulator off and an upgrade amount of 1e-320 in force: the first
// net above it made the multiplier inf, the bankroll NaN a few hands later, and the run played on
// to its maximum of hands. No loader takes such an amount now (below a cent), but the money must
// hold at the largest amount all the same: the run meets its bankroll limit, and whatever it plays
// after stays finite.
TEST_F(FiniteMoney, TinyUpgradeAmountMeetsTheBankrollLimit) {
    bj::ScenarioFile scenario = bj::defaultScenarioFile();
    scenario.accumulatorEnabled = 0;
    const auto run = startRun(scenario, 1);
    run->st.UpgradeAmount = 1e-320;
    const bj::ProgramState& st = run->st;
    bool overflowed = false, limit = false;
    for (int round = 0; round < 3000 && !limit; ++round) {
        bj::PlayRound(run->st, run->ctx);
        limit = bj::CheckLimitsAndReshuffle(run->st, run->ctx);
        ASSERT_TRUE(testsupport::allNumbersFinite(st)) << "round " << round;
        overflowed = overflowed || st.BetMultiplier == kLargest;
    }
    EXPECT_TRUE(overflowed);
    EXPECT_TRUE(limit);
    EXPECT_LE(st.PlayerBankroll, 0);
    EXPECT_LT(st.TotalHands, 25000);
    bj::enginerun::play(*run, 2000);
    EXPECT_TRUE(testsupport::allNumbersFinite(st));
    EXPECT_EQ(bj::enginerun::figures(*run).find("nan"), std::string::npos);
}

// Random scenarios the loader accepts, each played for hundreds of rounds past its limits as
// "Another" plays: after every round every amount is finite.
TEST_F(FiniteMoney, AcceptedScenariosKeepEveryAmountFinite) {
    std::mt19937_64 gen(28);
    for (int scenario = 0; scenario < 100; ++scenario) {
        const auto run = startRun(randomScenario(gen), scenario);
        for (int round = 0; round < 300; ++round) {
            bj::enginerun::play(*run, 1);
            ASSERT_TRUE(testsupport::allNumbersFinite(run->st)) << "scenario " << scenario << ", round " << round;
        }
    }
}

// A state such as a recalled dump may leave under a prepared simulation: every bet, level,
// increment, multiplier, limit and amount of money any finite number, the largest included.
double anyFinite(std::mt19937_64& gen) {
    static constexpr double kEdges[] = {0, 5e-324, 1e-320, 1, 1e12, 1e300, kLargest};
    std::uniform_int_distribution<int> pick(0, 2 * std::size(kEdges) - 1);
    const double sign = gen() % 2 ? -1 : 1;
    if (const auto k = static_cast<std::size_t>(pick(gen)); k < std::size(kEdges)) return sign * kEdges[k];
    return sign * std::pow(10.0, std::uniform_real_distribution<double>(-323, 308)(gen));
}

TEST_F(FiniteMoney, AnyFiniteMoneyInTheStateStaysFinite) {
    std::mt19937_64 gen(1024);
    for (int trial = 0; trial < 30; ++trial) {
        const auto run = startRun(bj::defaultScenarioFile(), trial);
        for (const bj::FieldInfo& f : bj::fieldTable()) {
            const bool money = f.group == "ScenarioSettings" || f.group == "BettingState" || f.group == "Bankroll" ||
                               f.name == "MaxNet" || f.name == "MaxAccumulator";
            if (!money || f.type != bj::NumberType::Double) continue;
            for (int i = 0; i <= f.lastIndex(); ++i) f.setNumber(run->st, i, anyFinite(gen));
        }
        for (int round = 0; round < 150; ++round) {
            bj::enginerun::play(*run, 1);
            ASSERT_TRUE(testsupport::allNumbersFinite(run->st)) << "trial " << trial << ", round " << round;
        }
    }
}

}  // namespace
