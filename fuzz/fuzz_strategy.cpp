// The strategy format: 70 pairs of a key and its letters. The naive reader of Oracle.h says what
// the reader and the run's loader must accept and which keys and letters they must give; a file
// read is written back and read again unchanged, and is played for some rounds under rules the
// input's hash chooses: every key and every length of letters must keep the engine inside its
// arrays and keep every card.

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
    const oracle::Strategy expected = oracle::readStrategy(bytes);
    const auto strategy = bj::parseStrategy(bytes);
    fuzz::checkVerdict(expected.verdict, strategy.has_value());
    if (!strategy) return 0;
    FUZZ_CHECK(bj::parseStrategy(bj::formatStrategy(*strategy)) == strategy);

    const std::uint64_t h = fuzz::hashBytes(bytes);
    fuzz::RunFiles files;
    files.strategy = std::string(bytes);
    // Splits 1..11, decks 2..8, either stop rule.
    files.casino = bj::formatCasino({static_cast<int>(h % 2), 1 + static_cast<int>((h >> 8) % 11),
                                     2 + static_cast<int>((h >> 16) % 7)});
    auto st = std::make_unique<bj::ProgramState>();
    files.install(*st);
    bj::Random rng;
    FUZZ_CHECK(bj::LoadControlFiles(*st, rng, h));
    if (expected.verdict == oracle::Verdict::Accept)
        for (std::size_t k = 1; k <= 70; ++k) {
            FUZZ_CHECK(strategy->keys[k] == expected.keys[k] && st->StrategyRowKeys[k] == expected.keys[k]);
            FUZZ_CHECK(oracle::trimmedRight(st->StrategyRowCells[k]) == expected.cells[k]);
        }
    fuzz::play(*st, rng, h, 60);
    return 0;
}
