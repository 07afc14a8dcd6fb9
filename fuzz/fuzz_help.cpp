// The help lookup in "BJHelp.dat": records of 908 bytes, an index range in record 1, a tag and a
// text range in each index record. Any file, with any ranges, must give either the topic's lines or
// "Could not find " and the tag, for a tag the file holds, one it does not, and the empty tag.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "help/HelpFile.h"
#include "help/HelpRecord.h"

namespace {

bj::help::HelpRecord recordAt(std::string_view bytes, int number) {
    if (number < 1) return bj::help::decodeRecord({});
    const std::size_t at = static_cast<std::size_t>(number - 1) * bj::help::kRecordSize;
    if (at >= bytes.size()) return bj::help::decodeRecord({});
    return bj::help::decodeRecord(bytes.substr(at, bj::help::kRecordSize));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterWorkDir();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Found whatever the letter case of its name.
    fuzz::putFile("bjhelp.DAT", bytes);

    const bj::help::HelpRecord head = recordAt(bytes, 1);
    const std::string held = bj::help::trimTrailingBlanks(recordAt(bytes, head.first).text);
    auto st = std::make_unique<bj::ProgramState>();
    for (const std::string& tag : {held, std::string("#NoSuchTopic#"), std::string()}) {
        st->HelpTopic = tag;
        const std::string text = bj::help::lookUpTopic(*st);
        FUZZ_CHECK(st->HelpIndexFirstRecord == head.first && st->HelpIndexLastRecord == head.last);
        FUZZ_CHECK(st->HelpTopic == tag);
        const std::string missing = "Could not find " + tag;
        FUZZ_CHECK(text == missing || (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0));
    }
    return 0;
}
