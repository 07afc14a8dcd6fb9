// The help lookup in "BJHelp.dat": records of 908 bytes, an index range in record 1, a tag and a
// text range in each index record. For a tag the file's first index record holds, one of a record
// the input's hash picks, one it does not hold and the empty tag, the program's lookup must give
// the index range and the text (the topic's lines, or "Could not find " and the tag) that the naive
// lookup of Oracle.h gives.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "Oracle.h"
#include "help/HelpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterWorkDir();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Found whatever the letter case of its name.
    fuzz::putFile("bjhelp.DAT", bytes);

    const oracle::HelpRecord head = oracle::helpRecord(bytes, 1);
    const int records = static_cast<int>(size / 908) + 1;
    const int picked = 1 + static_cast<int>(fuzz::hashBytes(bytes) % static_cast<std::uint64_t>(records));
    auto st = std::make_unique<bj::ProgramState>();
    for (const std::string& tag : {oracle::trimmedRight(oracle::helpRecord(bytes, head.first).text),
                                   oracle::trimmedRight(oracle::helpRecord(bytes, picked).text),
                                   std::string("#NoSuchTopic#"), std::string()}) {
        const oracle::HelpLookup expected = oracle::lookUpHelp(bytes, tag);
        st->HelpTopic = tag;
        const std::string text = bj::help::lookUpTopic(*st);
        FUZZ_CHECK(st->HelpIndexFirstRecord == expected.indexFirst && st->HelpIndexLastRecord == expected.indexLast);
        FUZZ_CHECK(st->HelpTopic == tag);
        // The file's single-byte text is shown converted; the conversion is not the lookup's.
        FUZZ_CHECK(text == (expected.found ? bj::help::windows1252ToUtf8(expected.shown) : expected.shown));
    }
    return 0;
}
