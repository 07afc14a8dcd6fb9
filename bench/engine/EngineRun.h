#pragma once
// The engine driver's run, shared by engine_run and the golden-run test: the control files a
// registry names, read from the working directory, N simulated rounds each followed by the
// end-of-hand step (a limit is counted and play goes on), and the run's figures.

#include <cstdint>
#include <string>

#include "control/ControlFiles.h"
#include "engine/Engine.h"

namespace bj::enginerun {

struct Run {
    ProgramState st;
    Random rng;
    NullTableDisplay display;
    EngineContext ctx{rng, display};
    std::uint64_t rounds = 0;
    std::uint64_t limits = 0;  // end-of-hand steps that found a limit of the scenario
};

// Loads the files `names` names from the working directory, seeds the generator with `seed` and
// starts the run with the card display off. Returns the name of a file that could not be read,
// empty when all were read.
std::string start(Run& run, const RegistryNames& names, std::uint64_t seed);

// Plays `rounds` rounds, each followed by the end-of-hand step.
void play(Run& run, std::uint64_t rounds);

// The run's figures, one "name: value" line each (the money in its shortest exact form).
std::string figures(const Run& run);

}  // namespace bj::enginerun
