// The registry "BJCon.con": the first three lines whole. What it reads must be what the file reader
// gives for the same bytes under another spelling of the name, and must be written back and read
// again unchanged.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "control/ControlFiles.h"
#include "state/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterWorkDir();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto names = bj::parseRegistry(bytes);

    // The program's own reader, by name: the file lies there in another letter case.
    bj::removeFile(bj::kRegistryFileName);
    fuzz::putFile("bjcon.CON", bytes);
    FUZZ_CHECK(bj::readRegistry() == names);

    if (!names) return 0;
    for (const std::string* n : {&names->strategy, &names->scenario, &names->casino})
        FUZZ_CHECK(n->find_first_of("\r\n") == std::string::npos);
    const auto text = bj::formatRegistry(*names);
    FUZZ_CHECK(text.has_value());
    FUZZ_CHECK(bj::parseRegistry(*text) == names);
    return 0;
}
