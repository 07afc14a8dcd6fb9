// Every input of the fuzz targets' seed corpora and every input a fuzzer once found a fault with,
// run again through the target's own checks (fuzz/fuzz_*.cpp, built here with renamed entry
// points). A check that fails aborts the case.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "Hardening.h"

// Each target becomes one parameterised test that gathers its input files from two folders and
// passes their bytes, file by file, to the target's entry function. The short name ties this
// together: it is pasted into the function name, picks the folders and labels the test. A new
// target needs a declaration here and a row in the instantiation below.
#define BJ_FUZZ_ENTRY(t) extern "C" int fuzzOne_##t(const std::uint8_t*, std::size_t);
BJ_FUZZ_ENTRY(item_reader)
BJ_FUZZ_ENTRY(registry)
BJ_FUZZ_ENTRY(casino)
BJ_FUZZ_ENTRY(strategy)
BJ_FUZZ_ENTRY(scenario)
BJ_FUZZ_ENTRY(help)
BJ_FUZZ_ENTRY(dump)

namespace {

struct Target {
    const char* name;
    int (*run)(const std::uint8_t*, std::size_t);
};

void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }

class Replay : public hardening::HardeningTest, public ::testing::WithParamInterface<Target> {};

// Runs after the fixture has changed the working directory, so both root paths must be absolute.
std::vector<std::string> inputsOf(const std::string& target) {
    std::vector<std::string> files;
    for (const std::string& dir : {std::string(BJ_FUZZ_CORPUS) + "/" + target, std::string(BJ_TEST_DATA) + "/fuzz/" + target}) {
        // With an error code, a folder that does not exist gives no entries instead of throwing,
        // so one of the two may be absent.
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir, ec))
            if (e.is_regular_file()) files.push_back(e.path().string());
    }
    return files;
}

TEST_P(Replay, EveryKeptInputPassesTheTargetsChecks) {
    const Target& t = GetParam();
    const auto files = inputsOf(t.name);
    // Without this, a wrong path would pass by looping over nothing.
    ASSERT_FALSE(files.empty()) << "no seed corpus for " << t.name;
    for (const std::string& f : files) {
        SCOPED_TRACE(f);
        const std::string bytes = hardening::slurp(f);
        // An empty file still gives a non-null pointer, with size 0.
        EXPECT_EQ(t.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(FuzzTargets, Replay,
                         ::testing::Values(Target{"item_reader", fuzzOne_item_reader}, Target{"registry", fuzzOne_registry},
                                           Target{"casino", fuzzOne_casino}, Target{"strategy", fuzzOne_strategy},
                                           Target{"scenario", fuzzOne_scenario}, Target{"help", fuzzOne_help},
                                           Target{"dump", fuzzOne_dump}),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
