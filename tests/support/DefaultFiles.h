#pragma once
// The default control files and their registry, written into the working directory as the
// program's first start writes them. (Header only: the binaries that use it link the control
// folder already.)

#include "control/ControlFiles.h"
#include "state/Files.h"

namespace testsupport {

inline bool writeDefaultControlFiles(bool withCasino = true) {
    return bj::writeFile("BaseStrategy.str", bj::defaultStrategyFileText()) &&
           bj::writeFile("BaseScenario.scn", bj::defaultScenarioFileText()) &&
           (!withCasino || bj::writeFile("BaseCasino.cas", bj::defaultCasinoFileText())) &&
           bj::writeFile("BJCon.con", bj::defaultRegistryText());
}

}  // namespace testsupport
