#pragma once

// The record layout of the help file "BJHelp.dat", shared by the viewer, the tool that writes the
// shipped file and the tests. Header only, so the build-time tool needs no library.
//
// Every record is 908 bytes: 900 of single-byte text padded with blanks, then two 16-bit signed
// little-endian record numbers (first, last), then 4 reserved bytes. Records are numbered from 1.
// Record 1 gives the range of the index records; an index record holds a tag and the range of its
// topic's text records; a text record holds one line.

#include <cstdint>
#include <string>
#include <string_view>

namespace bj::help {

inline constexpr std::size_t kRecordSize = 908;
inline constexpr std::size_t kTextSize = 900;

struct HelpRecord {
    std::string text;  // all 900 characters, blanks included
    int first = 0;
    int last = 0;
};

// The 908 bytes of a record. Text longer than 900 characters is cut; the caller checks lengths.
inline std::string encodeRecord(std::string_view text, int first, int last) {
    std::string r(kRecordSize, '\0');
    const std::size_t n = text.size() < kTextSize ? text.size() : kTextSize;
    for (std::size_t i = 0; i < kTextSize; ++i) r[i] = i < n ? text[i] : ' ';
    const auto put16 = [&r](std::size_t at, int v) {
        const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
        r[at] = static_cast<char>(u & 0xFF);
        r[at + 1] = static_cast<char>(u >> 8);
    };
    put16(kTextSize, first);
    put16(kTextSize + 2, last);
    return r;
}

// A record from the bytes the file holds for it (a record cut short by the end of the file has
// the missing text read as blanks and the missing number bytes as 0; no bytes at all give the
// blank record).
inline HelpRecord decodeRecord(std::string_view bytes) {
    HelpRecord rec;
    rec.text.assign(kTextSize, ' ');
    for (std::size_t i = 0; i < kTextSize && i < bytes.size(); ++i) rec.text[i] = bytes[i];
    const auto byteAt = [&bytes](std::size_t i) -> unsigned {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
    };
    const auto get16 = [&byteAt](std::size_t at) {
        return static_cast<int>(static_cast<std::int16_t>(static_cast<std::uint16_t>(byteAt(at) | (byteAt(at + 1) << 8))));
    };
    rec.first = get16(kTextSize);
    rec.last = get16(kTextSize + 2);
    return rec;
}

// The text without its trailing blanks (leading blanks stay).
inline std::string trimTrailingBlanks(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

}  // namespace bj::help
