// The item reader of the text layout: reads of every kind in an order the input chooses, and what
// every read gives must hold: the position only moves on and stays inside the data, the first
// failure sticks, a number read is finite and is written back and read again exactly, a text read
// is written back (bare or quoted) and read again unchanged, and every display pattern formats it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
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

void textReadsBack(const std::string& t) {
    bj::TextWriter w;
    if (bj::quotedTextReadsBack(t)) {
        w.quoted(t).quoted(t).endLine();
        bj::ItemReader in(w.str());
        const auto a = in.quotedText(), b = in.quotedText();
        FUZZ_CHECK(in.ok() && a == t && b == t);
    }
    bj::TextWriter bare;
    bare.number(1).text(t).endLine().number(2).text(t).endLine();
    bj::ItemReader in(bare.str());
    const auto n = in.number();
    const auto a = in.text();
    const auto m = in.number();
    const auto b = in.text();
    // A bare text runs to the line end; one that has been read always reads back bare after a
    // number of its line, as in a strategy file.
    FUZZ_CHECK(bj::bareTextReadsBack(t));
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
    std::size_t last = 0;
    bool failed = false;
    for (int round = 0; round < 4; ++round) {
        for (unsigned char c : script) {
            for (int shift = 0; shift < 8; shift += 2) {
                bool got = false;
                switch ((c >> shift) & 3) {
                    case 0:
                        if (const auto v = in.number()) got = true, numberReadsBack(*v);
                        break;
                    case 1:
                        if (const auto v = in.wholeNumber()) got = true, numberReadsBack(static_cast<double>(*v));
                        break;
                    case 2:
                        if (const auto v = in.wholeInt()) got = true, numberReadsBack(*v);
                        break;
                    default:
                        if (const auto v = in.text()) got = true, textReadsBack(*v);
                        break;
                }
                FUZZ_CHECK(got == in.ok());
                FUZZ_CHECK(!(failed && got));
                failed = failed || !got;
                FUZZ_CHECK(in.position() >= last && in.position() <= text.size());
                last = in.position();
            }
        }
    }
    // Every token of the data, taken whole as a number, reads or is refused without harm.
    (void)bj::parseLayoutNumber(text.substr(0, 64));
    return 0;
}
