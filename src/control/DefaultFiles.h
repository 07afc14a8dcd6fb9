#pragma once

// The default control files and the registry: their exact bytes, and the main window's step that
// writes whichever is missing and reads the registry.

#include <string>

#include "state/ProgramState.h"

namespace bj {

// Their exact bytes: "BaseStrategy.str" 1820, "BaseScenario.scn" 287 (with a 34th line holding 20
// that no reader takes), "BaseCasino.cas" 33, "BJCon.con" 40.
std::string defaultStrategyFileText();
std::string defaultScenarioFileText();
std::string defaultCasinoFileText();
std::string defaultRegistryText();

// A default file is written only where it is missing or ends before its reader has all its items:
// a user's file that holds them is never replaced, whatever its values. False when such a write
// failed.
bool EnsureDefaultStrategyFile();
bool EnsureDefaultScenarioFile();
// What LoadDefaultCasinoFile found of "BaseCasino.cas".
enum class DefaultCasinoFile {
    Read,        // the rules are the file's
    Written,     // it was missing or ended early, and has been written with the default content
    Unreadable,  // it holds rules a run cannot use, or cannot be read; it stays as it is
    NotWritten,  // it was missing or ended early, and could not be written
};
// Reads "BaseCasino.cas" into CasinoRules. Where it is missing or ends early it is written with
// the default content; a file that holds its three items but rules a run cannot use (or that cannot
// be read) stays as it is. In every case but the first the rules become 0, 4, 8.
DefaultCasinoFile LoadDefaultCasinoFile(ProgramState& st);
// The main window's registry step: the three default files, the rules of "BaseCasino.cas", then
// the registry into ControlFileNames. When a step fails, the later steps are skipped, the default
// registry is written and the default names become current. False when a write failed on the way
// (nothing is shown; the program goes on).
bool LoadControlFileRegistry(ProgramState& st);

}  // namespace bj
