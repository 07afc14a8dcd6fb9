// The casino format: three numbers. The naive reader of Oracle.h says what the editor's reader and
// the run's loader must accept, which rules they must give, and whether the file holds three
// number items; a file the editor reads is written back and read again unchanged; one the loader
// accepts is played for some rounds (the engine must keep inside its arrays and keep every card);
// one it refuses must leave the state as it was.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "Oracle.h"
#include "control/ControlFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterWorkDir();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const oracle::Casino expected = oracle::readCasino(bytes);
    FUZZ_CHECK(bj::casinoHoldsThreeNumbers(bytes) == expected.threeNumbers);
    const auto casino = bj::parseCasino(bytes);
    fuzz::checkVerdict(expected.editor, casino.has_value());
    if (casino) {
        FUZZ_CHECK(casino->dealerStopRule == expected.heldStopRule && casino->splitsAllowed == expected.splits &&
                   casino->numberOfDecks == expected.decks);
        FUZZ_CHECK(bj::parseCasino(bj::formatCasino(*casino)) == casino);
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
    FUZZ_CHECK(st->SplitsAllowed == expected.splits && st->NumberOfDecks == expected.decks);
    FUZZ_CHECK(st->ShoeDeckCount == expected.decks && st->DealerStopRule == expected.heldStopRule);
    fuzz::play(*st, rng, seed, 40);
    return 0;
}

// The stop rule's values, the splits' 1..11 and the decks' 2..8, and just past them.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    static const std::vector<std::string> edges[3] = {
        {"0", "1", "2", "-1", "0.5", "1.0000000000000001", "2147483648", "-2147483649"},
        {"0", "1", "10", "11", "12", "-1", "11.0", "1e1", "11.5", "10.999999999999999999", "2147483648"},
        {"1", "2", "8", "9", "0", "8.0", "8e0", "+8", "2.5", "7.99999999999999999", "-2147483649"}};
    return fuzz::mutate::layout(data, size, maxSize, seed, false,
                                [](std::size_t item) { return item < 3 ? &edges[item] : nullptr; });
}
