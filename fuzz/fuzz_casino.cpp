// The casino format: three numbers. The naive reader of Oracle.h says what the editor's reader and
// the run's loader must accept and which rules they must give; a file the editor reads is written
// back and read again unchanged; one the loader accepts is played for some rounds (the engine must
// keep inside its arrays and keep every card); one it refuses must leave the state as it was.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "Oracle.h"
#include "control/ControlFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterWorkDir();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const oracle::Casino expected = oracle::readCasino(bytes);
    const auto casino = bj::parseCasino(bytes);
    fuzz::checkVerdict(expected.editor, casino.has_value());
    if (casino) {
        FUZZ_CHECK(bj::parseCasino(bj::formatCasino(*casino)) == casino);
        if (expected.editor == oracle::Verdict::Accept)
            FUZZ_CHECK(casino->dealerStopRule == expected.heldStopRule && casino->splitsAllowed == expected.splits &&
                       casino->numberOfDecks == expected.decks);
    }

    fuzz::RunFiles files;
    files.casino = std::string(bytes);
    auto st = std::make_unique<bj::ProgramState>();
    files.install(*st);
    const auto before = std::make_unique<bj::ProgramState>(*st);
    const std::uint64_t seed = fuzz::hashBytes(bytes);
    bj::Random rng;
    const bool loaded = static_cast<bool>(bj::LoadControlFiles(*st, rng, seed));
    fuzz::checkVerdict(expected.loader, loaded);
    if (!loaded) {
        FUZZ_CHECK(bj::casinoOf(*st) == bj::casinoOf(*before) && st->ShoeDeckCount == before->ShoeDeckCount);
        return 0;
    }
    if (expected.loader == oracle::Verdict::Accept) {
        FUZZ_CHECK(st->SplitsAllowed == expected.splits && st->NumberOfDecks == expected.decks);
        FUZZ_CHECK(st->ShoeDeckCount == expected.decks && st->DealerStopRule == expected.heldStopRule);
    }
    fuzz::play(*st, rng, seed, 40);
    return 0;
}
