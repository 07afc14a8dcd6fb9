// The casino format: three whole numbers. A file read is written back and read again unchanged;
// one the run's loader accepts is played for some rounds, and the engine must keep inside its arrays
// and keep every card; one it refuses must leave the state as it was.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "control/ControlFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterWorkDir();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto casino = bj::parseCasino(bytes);
    if (casino) FUZZ_CHECK(bj::parseCasino(bj::formatCasino(*casino)) == casino);

    fuzz::RunFiles files;
    files.casino = std::string(bytes);
    auto st = std::make_unique<bj::ProgramState>();
    files.install(*st);
    const auto before = std::make_unique<bj::ProgramState>(*st);
    const bool played = fuzz::loadAndPlay(*st, fuzz::hashBytes(bytes), 40);
    FUZZ_CHECK(played == (casino && bj::casinoIsPlayable(*casino)));
    if (!played) FUZZ_CHECK(bj::casinoOf(*st) == bj::casinoOf(*before) && st->ShoeDeckCount == before->ShoeDeckCount);
    return 0;
}
