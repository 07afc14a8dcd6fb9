// One continuous-mode tick of the simulation: PlayRound then CheckLimitsAndReshuffle, with the
// default control files, the card display off and a table display that draws nothing.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "control/ControlFiles.h"
#include "engine/Engine.h"
#include "state/Files.h"
#include "support/WorkDir.h"

namespace {

std::atomic<long long> allocations{0};

// A run prepared as the simulation's first-run step does, from the default files in a fresh
// directory, with the decks given.
struct Run {
    bj::ProgramState st;
    bj::Random rng{1};
    bj::NullTableDisplay display;
    bj::EngineContext ctx{rng, display};
    bool ok = false;

    explicit Run(int decks) {
        const testsupport::WorkDir dir("engine_bench");
        ok = bj::writeFile("BaseStrategy.str", bj::defaultStrategyFileText()) &&
             bj::writeFile("BaseScenario.scn", bj::defaultScenarioFileText()) &&
             bj::writeFile("BaseCasino.cas", bj::defaultCasinoFileText());
        st.StrategyFileName = "BaseStrategy";
        st.ScenarioFileName = "BaseScenario";
        st.CasinoFileName = "BaseCasino";
        ok = ok && bj::LoadControlFiles(st, rng, 12345).ok;
        st.ShoeDeckCount = st.NumberOfDecks = decks;
        st.CardDisplayEnabled = 0;
        bj::ResetRun(st, ctx);
    }
};

void BM_RoundAndEndOfHandStep(benchmark::State& state) {
    Run run(static_cast<int>(state.range(0)));
    if (!run.ok) {
        state.SkipWithError("default control files could not be loaded");
        return;
    }
    // Warm up past the first reshuffles so that the counted rounds are steady state.
    for (int i = 0; i < 1000; ++i) {
        bj::PlayRound(run.st, run.ctx);
        bj::CheckLimitsAndReshuffle(run.st, run.ctx);
    }
    const long long before = allocations.load();
    for (auto _ : state) {
        bj::PlayRound(run.st, run.ctx);
        benchmark::DoNotOptimize(bj::CheckLimitsAndReshuffle(run.st, run.ctx));
    }
    state.counters["allocations_per_round"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    state.counters["rounds_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(std::to_string(state.range(0)) + " decks");
}
BENCHMARK(BM_RoundAndEndOfHandStep)->Arg(2)->Arg(8);

}  // namespace

// Counts every allocation of the process, so the benchmark can show the rounds allocate nothing.
// (The replaced pair is malloc and free; GCC cannot see that they match.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
