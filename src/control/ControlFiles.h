#pragma once

// The control files (strategy "*.str", scenario "*.scn", casino "*.cas"), the registry of the
// current control files ("BJCon.con"), the default files and the loading of a run, each in a file
// of its own; this header brings them all.
//
// Every format has a plain struct, a parser that checks the whole text first and gives nothing
// when anything is wrong (so callers copy into ProgramState only a file that read completely), a
// formatter and a reader/writer by name in the working directory (names matched without regard to
// case, writes atomic; see state/Files.h).

#include "control/CasinoFile.h"
#include "control/DefaultFiles.h"
#include "control/Registry.h"
#include "control/RunLoader.h"
#include "control/ScenarioFile.h"
#include "control/StrategyFile.h"
