#pragma once

// Loading the three current control files into the state for a run, all or nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "control/StrategyFile.h"
#include "state/ProgramState.h"
#include "state/Random.h"

namespace bj {

// The strategy table that play uses: its rows, and the index of their keys that the decisions
// look rows up by.
void LoadStrategyTable(ProgramState& st, const StrategyFile& strategy);

struct LoadResult {
    bool ok = false;
    // The file that could not be read, by the name it was asked for ("tight.str"); empty when ok.
    std::string failedFile;
    explicit operator bool() const { return ok; }
};

// Reads the casino, strategy and scenario files named in ControlFileNames (base name plus ".cas",
// ".str", ".scn", in the working directory), checks all three completely, and only then copies
// them into ProgramState with the numbers derived from the scenario, and seeds the random source
// (seed is called once, after the copy). A file that is missing, ends early, holds a non-number
// where a number belongs, rules a run cannot use (splits other than a whole number 1..11, decks
// other than 2..8) or a scenario a run cannot use (scenarioIsPlayable) fails the load: nothing
// changes, seed is not called.
LoadResult LoadControlFiles(ProgramState& st, const std::function<void()>& seed);
// The same with the random source reseeded by a given seed (tests, benchmarks, the engine driver).
LoadResult LoadControlFiles(ProgramState& st, Random& rng, std::uint64_t seed);

}  // namespace bj
