#pragma once

// Shared by the fuzz targets: a private working directory, plain file writes for the readers that
// take a file, and the engine driven by what a reader accepted, with the checks that its array
// positions and counts stayed inside the arrays after every step (the arrays lie side by side in
// ProgramState, so an overrun there is invisible to AddressSanitizer; these checks see it).

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "Mutator.h"
#include "Oracle.h"
#include "control/ControlFiles.h"
#include "engine/Decision.h"
#include "engine/Engine.h"
#include "state/ProgramState.h"
#include "state/Random.h"
#include "support/WorkDir.h"

namespace fuzz {

#define FUZZ_CHECK(cond)                                                                      \
    do {                                                                                      \
        if (!(cond)) {                                                                        \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                     \
        }                                                                                     \
    } while (0)

// Enters a fresh temporary working directory once per process; it goes when the fuzzer ends
// normally (a crash leaves it for a look).
inline void enterWorkDir() {
    static const testsupport::WorkDir dir("bj-fuzz");
    (void)dir;
}

// Writes bytes as they are (no temporary file, no sync: the fuzzer needs speed, not safety).
inline void putFile(const std::string& name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::uint64_t hashBytes(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ULL;
    return h;
}

inline bool within(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }

// Positions and counts that address the engine's arrays.
inline void checkBounds(const bj::ProgramState& st) {
    FUZZ_CHECK(within(st.ShoeDeckCount, 2, 8));
    const int n = 52 * st.ShoeDeckCount;
    FUZZ_CHECK(within(st.ShoePosition, 0, n));
    FUZZ_CHECK(within(st.DiscardCount, 0, n));
    // The end of the last skip may be that of an earlier, larger shoe until the next skip sets it
    // (the dump's reader takes that); the cards must still be kept, which the checks after every
    // round see.
    FUZZ_CHECK(within(st.BurnEndPosition, 0, 52 * 8));
    FUZZ_CHECK(within(st.HandsInPlay, 0, bj::kMaxHands));
    FUZZ_CHECK(within(st.CurrentHand, 0, bj::kMaxHands));
    FUZZ_CHECK(within(st.PlayerCardCount, 0, bj::kMaxCards));
    FUZZ_CHECK(within(st.DealerCardCount, 0, bj::kMaxCards));
    for (int h = 1; h <= bj::kMaxHands; ++h) FUZZ_CHECK(within(st.HandCardCounts[h], 0, bj::kMaxCards));
    FUZZ_CHECK(within(st.StrategyCellRow, 0, 70));
    FUZZ_CHECK(within(st.StrategyCellUpCard, 0, 10));
}

// Between rounds every card is in exactly one place: the undealt part of the shoe or the tray.
inline void checkCardsKept(const bj::ProgramState& st) {
    checkBounds(st);
    const int n = 52 * st.ShoeDeckCount;
    std::array<int, 11> count{};
    for (int p = st.ShoePosition + 1; p <= n; ++p) {
        FUZZ_CHECK(within(st.Shoe[p], 1, 10));
        ++count[st.Shoe[p]];
    }
    for (int k = 1; k <= st.DiscardCount; ++k) {
        FUZZ_CHECK(within(st.DiscardTray[k], 1, 10));
        ++count[st.DiscardTray[k]];
    }
    for (int v = 1; v <= 10; ++v) FUZZ_CHECK(count[v] == (v == 10 ? 16 : 4) * st.ShoeDeckCount);
}

// The simulation window's controls, doing nothing, so the engine's paths for them run.
struct QuietSimulation final : bj::SimulationControls {
    void RefreshDisplayWindows() override {}
    void HideRoundControls() override {}
    void ShowStrategyNote(std::string_view) override {}
    void ShowHandSplit(std::string_view) override {}
    void ShowSplitCount(std::string_view, bool) override {}
    void ReviewSplitHands() override {}
    void ShowLimitsReached() override {}
};

// Plays rounds as "Another" does (also past a limit, as the user may) after a load that accepted
// its files, checking the engine after every round.
inline void play(bj::ProgramState& st, bj::Random& rng, std::uint64_t seed, int rounds) {
    bj::NullTableDisplay display;
    QuietSimulation sim;
    bj::EngineContext ctx{rng, display, &sim, bj::PlayWindow::Simulation};
    st.CardDisplayEnabled = static_cast<int>(seed & 1);
    bj::ResetRun(st, ctx);
    checkCardsKept(st);
    for (int r = 0; r < rounds; ++r) {
        bj::PlayRound(st, ctx);
        checkCardsKept(st);
        bj::CheckLimitsAndReshuffle(st, ctx);
        checkCardsKept(st);
    }
}

// Loads the control files named in the registry as the simulation's first run does and, when the
// load accepts them, plays. Returns whether the load accepted the files.
inline bool loadAndPlay(bj::ProgramState& st, std::uint64_t seed, int rounds) {
    bj::Random rng;
    if (!bj::LoadControlFiles(st, rng, seed)) return false;
    play(st, rng, seed, rounds);
    return true;
}

// What a reader did against what the naive reader of Oracle.h says it must do.
inline void checkVerdict(oracle::Verdict expected, bool accepted) {
    if (expected == oracle::Verdict::Accept) FUZZ_CHECK(accepted && "the program refused what the format allows");
    else FUZZ_CHECK(!accepted && "the program accepted what the format refuses");
}

// The row each lookup of a decision finds (section and key, through the index the engine keeps)
// is the first row of the section with that key, as a walk over the state's 70 rows finds it: for
// every key play asks for, those just past them, and every whole key the rows hold.
inline void checkStrategyRows(const bj::ProgramState& st) {
    double keys[71] = {};
    for (int r = 1; r <= 70; ++r) keys[r] = st.StrategyRowKeys[static_cast<std::size_t>(r)];
    std::vector<int> asked;
    for (int k = -3; k <= 35; ++k) asked.push_back(k);
    for (int r = 1; r <= 70; ++r)
        if (oracle::wholeIn(keys[r], oracle::kIntMin, oracle::kIntMax)) asked.push_back(static_cast<int>(keys[r]));
    for (int s = 1; s <= 5; ++s)
        for (int k : asked)
            FUZZ_CHECK(bj::detail::findRow(st, static_cast<bj::StrategySection>(s), k) == oracle::firstRowWithKey(keys, s, k));
}

// The three control files of a run, written in the working directory and named in the state.
struct RunFiles {
    std::string casino = bj::defaultCasinoFileText();
    std::string strategy = bj::defaultStrategyFileText();
    std::string scenario = bj::defaultScenarioFileText();

    void install(bj::ProgramState& st) const {
        putFile("fz.cas", casino);
        putFile("fz.str", strategy);
        putFile("fz.scn", scenario);
        st.CasinoFileName = st.StrategyFileName = st.ScenarioFileName = "fz";
    }
};

}  // namespace fuzz
