// The registry "BJCon.con": the first three lines whole. The naive reader of Oracle.h says whether
// the program's reader, by name (the file lies there in another letter case), must read the bytes
// and which names it must give; names read are written back and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "Oracle.h"
#include "control/ControlFiles.h"
#include "state/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterWorkDir();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const oracle::Registry expected = oracle::readRegistry(bytes);

    bj::removeFile(bj::kRegistryFileName);
    fuzz::putFile("bjcon.CON", bytes);
    const auto names = bj::readRegistry();
    fuzz::checkVerdict(expected.verdict, names.has_value());
    if (!names) return 0;
    FUZZ_CHECK(names->strategy == expected.names[0] && names->scenario == expected.names[1] &&
               names->casino == expected.names[2]);
    const auto text = bj::formatRegistry(*names);
    FUZZ_CHECK(text.has_value());
    FUZZ_CHECK(bj::parseRegistry(*text) == names);
    return 0;
}

// Names at the length of a file name and past it, other line ends, lines dropped and added.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    return fuzz::mutate::lines(data, size, maxSize, seed);
}
