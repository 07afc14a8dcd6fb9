#include "help/HelpFile.h"

#include <array>

#include "state/Files.h"

namespace bj::help {

HelpFileReader::HelpFileReader(std::string_view name)
    : content_(bj::readFile(name)), unreadable_(!content_ && bj::nameTaken(name)) {}

HelpRecord HelpFileReader::read(int recordNumber) {
    if (recordNumber < 1 || !content_) return decodeRecord({});
    const std::size_t start = static_cast<std::size_t>(recordNumber - 1) * kRecordSize;
    if (start >= content_->size()) return decodeRecord({});
    return decodeRecord(std::string_view(*content_).substr(start, kRecordSize));
}

std::string lookUpTopic(ProgramState& state) {
    HelpFileReader file;
    const HelpRecord head = file.read(1);
    state.HelpIndexFirstRecord = head.first;
    state.HelpIndexLastRecord = head.last;
    if (file.unreadable()) return couldNotRead(kHelpFileName);

    // The first index record is compared even when the range is empty. Record numbers are 16-bit,
    // so the loop ends.
    int n = state.HelpIndexFirstRecord;
    HelpRecord index;
    for (;;) {
        index = file.read(n);
        if (trimTrailingBlanks(index.text) == state.HelpTopic) break;
        ++n;
        if (n > state.HelpIndexLastRecord) return "Could not find " + state.HelpTopic;
    }

    // At least the first text record shows, even when the range is empty.
    std::string text;
    n = index.first;
    do {
        text += windows1252ToUtf8(trimTrailingBlanks(file.read(n).text));
        text += "\r\n";
        ++n;
    } while (n <= index.last);
    return text;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    // 0x80..0x9F of the Windows code page; 0 marks the five unassigned codes, kept as U+FFFD.
    static constexpr std::array<char16_t, 32> k80{
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
            continue;
        }
        unsigned cp = b;
        if (b < 0xA0) cp = k80[b - 0x80] ? k80[b - 0x80] : 0xFFFD;
        if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace bj::help
