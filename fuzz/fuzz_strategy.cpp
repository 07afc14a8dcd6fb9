// The strategy format: 70 pairs of a key and its letters. The naive reader of Oracle.h says what
// the reader and the run's loader must accept and which keys and letters they must give; a file
// read is written back and read again unchanged. Once loaded, every lookup of a row by section and
// key must find the row a walk over the 70 rows finds, and the file is played for some rounds under
// rules the input's hash chooses: every key and every length of letters must keep the engine inside
// its arrays and keep every card.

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
    const oracle::Strategy expected = oracle::readStrategy(bytes);
    const auto strategy = bj::parseStrategy(bytes);
    fuzz::checkVerdict(expected.verdict, strategy.has_value());
    if (strategy) {
        for (std::size_t k = 1; k <= 70; ++k)
            FUZZ_CHECK(strategy->keys[k] == expected.keys[k] && strategy->cells[k] == expected.cells[k]);
        FUZZ_CHECK(bj::parseStrategy(bj::formatStrategy(*strategy)) == strategy);
    }

    const std::uint64_t h = fuzz::hashBytes(bytes);
    fuzz::RunFiles files;
    files.strategy = std::string(bytes);
    // Splits 1..11, decks 2..8, either stop rule.
    files.casino = bj::formatCasino({static_cast<int>(h % 2), 1 + static_cast<int>((h >> 8) % 11),
                                     2 + static_cast<int>((h >> 16) % 7)});
    auto st = std::make_unique<bj::ProgramState>();
    files.install(*st);
    bj::Random rng;
    const bool loaded = static_cast<bool>(bj::LoadControlFiles(*st, rng, h));
    fuzz::checkVerdict(expected.verdict, loaded);
    if (!loaded) return 0;
    for (std::size_t k = 1; k <= 70; ++k)
        FUZZ_CHECK(st->StrategyRowKeys[k] == expected.keys[k] && st->StrategyRowCells[k] == expected.cells[k]);
    fuzz::checkStrategyRows(*st);
    fuzz::play(*st, rng, h, 60);
    return 0;
}

// Keys at the ends of the sections' keys and of the index the engine keeps (0..31), and as fractions.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    static const std::vector<std::string> keys{"0", "1", "2", "10", "11", "12", "21", "22", "30", "31", "32", "33", "-1",
                                               "12.5", "12.0", "1.2e1", "+12", "11.99999999999999999", "2147483648"};
    return fuzz::mutate::layout(data, size, maxSize, seed, false,
                                [](std::size_t item) { return item % 2 == 0 ? &keys : nullptr; });
}
