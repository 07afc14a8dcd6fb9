// The scenario format: 40 numbers. A file read is written back and read again unchanged; one the
// run's loader accepts is played for some rounds (bets, increments, limits and flags of any size
// and sign), and the engine must keep inside its arrays and keep every card.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "control/ControlFiles.h"
#include "state/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterWorkDir();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto scenario = bj::parseScenario(bytes);
    if (!scenario) return 0;
    FUZZ_CHECK(bj::parseScenario(bj::formatScenario(*scenario)) == scenario);

    fuzz::RunFiles files;
    files.scenario = std::string(bytes);
    auto st = std::make_unique<bj::ProgramState>();
    files.install(*st);
    const bool accepted = bj::scenarioIsPlayable(*scenario);
    FUZZ_CHECK(fuzz::loadAndPlay(*st, fuzz::hashBytes(bytes), 60) == accepted);
    return 0;
}
