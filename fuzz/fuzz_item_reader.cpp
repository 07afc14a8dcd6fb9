// The item reader of the text layout: reads of every kind in an order the input chooses. Each read
// must succeed or fail as the naive reader of Oracle.h says and give the same number or text (until
// a read the format leaves open, after which the two may part; texts are read bare as the control
// files have them, and quoted as the dump has them), and what every read gives must
// hold: the position only moves on and stays inside the data, the first
// failure sticks, a number read is finite and is written back and read again exactly, a text read
// is written back (bare or quoted) and read again unchanged, and every display pattern formats it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "Oracle.h"
#include "state/NumberFormat.h"
#include "state/TextLayout.h"

namespace {

constexpr std::string_view kPatterns[] = {"#####0.0", "###0.0", "#0", "0", "##0", "##0.0", "###0", "####0",
                                          "#####0", "######0", "$#####0", "##0/", "###0/", "###.#", "##"};

void numberReadsBack(double v) {
    FUZZ_CHECK(std::isfinite(v));
    const auto again = bj::parseLayoutNumber(bj::layoutNumberText(v));
    FUZZ_CHECK(again && (*again == v || (*again == 0 && v == 0)));
    bj::TextWriter w;
    w.number(v).number(v).endLine();
    bj::ItemReader in(w.str());
    const auto a = in.number(), b = in.number();
    FUZZ_CHECK(in.ok() && a && b && *a == *b && (*a == v || (*a == 0 && v == 0)));
    for (std::string_view p : kPatterns) (void)bj::formatNumber(v, p);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first bytes choose the reads (two bits each), the rest is the text read.
    if (size < 2) return 0;
    const std::size_t scriptBytes = 1 + data[0] % 8;
    if (size < 1 + scriptBytes) return 0;
    const std::string_view script(reinterpret_cast<const char*>(data) + 1, scriptBytes);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1 + scriptBytes, size - 1 - scriptBytes);

    bj::ItemReader in(text);
    oracle::Items naive(text);
    bool open = false;  // a read the format leaves open came: the oracle has nothing more to say
    std::size_t last = 0;
    bool failed = false;
    for (int round = 0; round < 4; ++round) {
        for (unsigned char c : script) {
            for (int shift = 0; shift < 8; shift += 2) {
                bool got = false;
                oracle::Verdict expected = oracle::Verdict::Unknown;
                bool same = true;
                switch ((c >> shift) & 3) {
                    case 0: {
                        double n = 0;
                        if (!open) expected = naive.number(n);
                        const auto v = in.number();
                        if (v) got = true, numberReadsBack(*v), same = *v == n;
                        break;
                    }
                    case 1: {
                        std::int64_t n = 0;
                        if (!open)
                            expected = naive.whole(n, std::numeric_limits<std::int64_t>::min(),
                                                   std::numeric_limits<std::int64_t>::max());
                        const auto v = in.wholeNumber();
                        if (v) got = true, numberReadsBack(static_cast<double>(*v)), same = *v == n;
                        break;
                    }
                    case 2: {
                        std::int64_t n = 0;
                        if (!open) expected = naive.whole(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
                        const auto v = in.wholeInt();
                        if (v) got = true, numberReadsBack(*v), same = *v == n;
                        break;
                    }
                    default: {
                        // Bare texts (the control files') in even rounds, quoted ones (the dump's)
                        // in odd ones.
                        const bool quoted = round % 2 == 1;
                        std::string t;
                        if (!open) expected = quoted ? naive.quoted(t) : naive.text(t);
                        const auto v = quoted ? in.quotedText() : in.text();
                        // A bare text's trailing blanks are ours to keep or drop; a quoted text
                        // keeps every character up to its closing quote.
                        if (v)
                            got = true, textReadsBack(*v, !quoted),
                            same = quoted ? *v == t : oracle::trimmedRight(*v) == oracle::trimmedRight(t);
                        break;
                    }
                }
                fuzz::checkVerdict(expected, got);
                if (expected == oracle::Verdict::Accept) FUZZ_CHECK(same);
                open = open || expected == oracle::Verdict::Unknown;
                FUZZ_CHECK(got == in.ok());
                FUZZ_CHECK(!(failed && got));
                failed = failed || !got;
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
        const oracle::Verdict expected = oracle::Items(token).number(n);
        const auto v = bj::parseLayoutNumber(token);
        fuzz::checkVerdict(expected, v.has_value());
        if (expected == oracle::Verdict::Accept) FUZZ_CHECK(*v == n);
    }
    return 0;
}
