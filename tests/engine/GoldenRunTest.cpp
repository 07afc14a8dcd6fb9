// Golden runs: whole simulated runs compared with snapshots of what this engine printed when they
// were taken. A snapshot is not a derived figure (nothing here says the numbers are right); it
// pins the engine's draws, decisions and money so that reworking the engine's code cannot change
// a run unnoticed. When a change of rule is meant to change the runs, take the snapshots again
// (BJ_GOLDEN_WRITE=1 writes them, and the runs are then skipped, not passed) and say why in
// the commit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "EngineRun.h"

namespace {

const std::filesystem::path kGolden = std::filesystem::path(BJ_TEST_DATA) / "engine" / "golden";
constexpr std::uint64_t kRounds = BJ_GOLDEN_ROUNDS;

struct GoldenCase {
    const char* casino;  // in the golden folder, beside the default strategy and scenario
    std::uint64_t seed;
};

// 2, 4 and 8 decks; both dealer stop rules; split limits 1, 4 and 11.
const GoldenCase kCases[] = {
    {"Decks2Soft17Splits1", 1},  {"Decks2Hard17Splits11", 2}, {"Decks4Hard17Splits4", 3},
    {"Decks4Soft17Splits11", 5}, {"Decks8Soft17Splits4", 1},  {"Decks8Hard17Splits1", 99},
};

std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class GoldenRun : public testing::TestWithParam<GoldenCase> {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(kGolden);
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

TEST_P(GoldenRun, PrintsTheSnapshotsFigures) {
    const GoldenCase& c = GetParam();
    auto run = std::make_unique<bj::enginerun::Run>();
    ASSERT_EQ(bj::enginerun::start(*run, {"BaseStrategy", "BaseScenario", c.casino}, c.seed), "");
    bj::enginerun::play(*run, kRounds);
    const std::string figures = bj::enginerun::figures(*run);

    const auto snapshot =
        kGolden / (std::string(c.casino) + "-seed" + std::to_string(c.seed) + "-" + std::to_string(kRounds) + ".txt");
    if (std::getenv("BJ_GOLDEN_WRITE")) {
        // A snapshot just taken says nothing of the run: it is reported, not compared.
        std::ofstream out(snapshot, std::ios::binary);
        out << figures;
        out.close();
        ASSERT_TRUE(out) << "could not write " << snapshot;
        GTEST_SKIP() << "snapshot written: " << snapshot;
    }
    ASSERT_TRUE(std::filesystem::exists(snapshot)) << snapshot;
    EXPECT_EQ(figures, readText(snapshot)) << c.casino << " seed " << c.seed;
}

INSTANTIATE_TEST_SUITE_P(Casinos, GoldenRun, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GoldenCase>& i) {
                             return std::string(i.param.casino) + "Seed" + std::to_string(i.param.seed);
                         });

}  // namespace
