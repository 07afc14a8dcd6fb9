// The item reader of the text layout: reads of every kind in an order the input chooses. Each read
// must succeed or fail as the naive reader of Oracle.h says and give the same number or text (texts
// are read bare as the control files have them, and quoted as the dump has them, whole numbers
// judged on their text), and what every read gives must hold: the position only moves on and stays
// inside the data, the first failure sticks, a number read is written back and read again exactly
// and shows by every display pattern as the naive formatter shows it, a text read is written back
// (bare or quoted) and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "Mutator.h"
#include "Oracle.h"
#include "state/NumberFormat.h"
#include "state/TextLayout.h"

namespace {

// The program's patterns and a few more of the same language.
constexpr std::string_view kPatterns[] = {"#####0.0", "###0.0", "#0", "0", "##0", "##0.0", "###0", "####0", "#####0",
                                          "######0", "$#####0", "##0/", "###0/", "###.#", "##", "0.00", "#.##",
                                          "#0.0#", "00.0", "$##0.00", "0.", ".#"};

void numberReadsBack(double v) {
    const auto again = bj::parseLayoutNumber(bj::layoutNumberText(v));
    FUZZ_CHECK(again && (*again == v || (*again == 0 && v == 0)));
    bj::TextWriter w;
    w.number(v).number(v).endLine();
    bj::ItemReader in(w.str());
    const auto a = in.number(), b = in.number();
    FUZZ_CHECK(in.ok() && a && b && *a == *b && (*a == v || (*a == 0 && v == 0)));
    for (std::string_view p : kPatterns) FUZZ_CHECK(bj::formatNumber(v, p) == oracle::formatPattern(v, p));
}

// A text read bare, or quoted (which may hold what a bare text cannot).
void textReadsBack(const std::string& t, bool readBare) {
    bj::TextWriter w;
    if (bj::quotedTextReadsBack(t)) {
        w.quoted(t).quoted(t).endLine();
        bj::ItemReader in(w.str());
        const auto a = in.quotedText(), b = in.quotedText();
        FUZZ_CHECK(in.ok() && a == t && b == t);
    }
    // A bare text runs to the line end; one that has been read always reads back bare after a
    // number of its line, as in a strategy file.
    if (readBare) FUZZ_CHECK(bj::bareTextReadsBack(t));
    if (!bj::bareTextReadsBack(t)) return;
    bj::TextWriter bare;
    bare.number(1).text(t).endLine().number(2).text(t).endLine();
    bj::ItemReader in(bare.str());
    const auto n = in.number();
    const auto a = in.text();
    const auto m = in.number();
    const auto b = in.text();
    FUZZ_CHECK(in.ok() && n == 1.0 && m == 2.0 && a == t && b == t);
}

std::size_t scriptLength(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return size;
    const std::size_t n = 1 + 1 + data[0] % 8;
    return n < size ? n : size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first bytes choose the reads (two bits each), the rest is the text read.
    const std::size_t head = scriptLength(data, size);
    if (head < 2) return 0;
    const std::string_view script(reinterpret_cast<const char*>(data) + 1, head - 1);
    const std::string_view text(reinterpret_cast<const char*>(data) + head, size - head);

    bj::ItemReader in(text);
    oracle::Items naive(text);
    std::size_t last = 0;
    for (int round = 0; round < 4; ++round) {
        for (unsigned char c : script) {
            for (int shift = 0; shift < 8; shift += 2) {
                bool expected = false, got = false, same = true;
                switch ((c >> shift) & 3) {
                    case 0: {
                        double n = 0;
                        expected = naive.number(n);
                        const auto v = in.number();
                        if (v) got = true, numberReadsBack(*v), same = *v == n;
                        break;
                    }
                    case 1: {
                        __int128 n = 0;
                        expected = naive.whole(n, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
                        const auto v = in.wholeNumber();
                        if (v) got = true, numberReadsBack(static_cast<double>(*v)), same = *v == n;
                        break;
                    }
                    case 2: {
                        __int128 n = 0;
                        expected = naive.whole(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
                        const auto v = in.wholeInt();
                        if (v) got = true, numberReadsBack(*v), same = *v == n;
                        break;
                    }
                    default: {
                        // Bare texts (the control files') in even rounds, quoted ones (the dump's)
                        // in odd ones.
                        const bool quoted = round % 2 == 1;
                        std::string t;
                        bool wasQuoted = false;
                        expected = quoted ? naive.quoted(t, wasQuoted) : naive.text(t);
                        const auto v = quoted ? in.quotedText() : in.text();
                        if (v) got = true, textReadsBack(*v, !quoted || !wasQuoted), same = *v == t;
                        break;
                    }
                }
                fuzz::checkVerdict(oracle::verdictOf(expected), got);
                if (got) FUZZ_CHECK(same);
                FUZZ_CHECK(got == in.ok());
                FUZZ_CHECK(in.position() >= last && in.position() <= text.size());
                last = in.position();
            }
        }
    }
    // The data's first token, taken whole as a number, reads as the naive reader reads it.
    std::string_view token = text.substr(0, 64);
    token = token.substr(0, token.find_first_of(" ,\r\n"));
    if (!token.empty()) {
        double n = 0;
        const bool expected = oracle::numberValue(token, n);
        const auto v = bj::parseLayoutNumber(token);
        fuzz::checkVerdict(oracle::verdictOf(expected), v.has_value());
        if (v) FUZZ_CHECK(*v == n);
    }
    return 0;
}

// The script bytes stay; the text after them is mutated by its items, bare or quoted.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    const std::size_t head = scriptLength(data, size);
    if (head < 2 || head >= size || head >= maxSize || seed % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    const std::size_t n = fuzz::mutate::layout(data + head, size - head, maxSize - head, seed / 4, seed % 2 == 1);
    return head + n;
}
