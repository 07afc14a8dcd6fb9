/*
 * Turns box text into a number by finding the longest numeric prefix and parsing just that, and
 * turns numbers back into text through the shared layout code.
 */
#include "editors/BoxNumbers.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "state/TextLayout.h"

namespace bj::editors {

double leadingNumber(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto digit = [&](std::size_t k) { return k < n && std::isdigit(static_cast<unsigned char>(text[k])); };
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (digit(i)) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (digit(i)) ++i, ++digits;
    }
    // Digits on both sides of the point count, so ".5" and "5." are numbers, while a lone sign or
    // point gives 0.
    if (digits == 0) return 0;
    std::size_t end = i;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < n && (text[k] == '+' || text[k] == '-')) ++k;
        // An exponent needs a digit: "2e3x" gives 2000, but "2e" and "2e+" end before the e and
        // give 2.
        if (digit(k)) {
            while (digit(k)) ++k;
            end = k;
        }
    }
    std::size_t from = start;
    if (text[from] == '+') ++from;  // from_chars takes no plus sign
    double v = 0;
    const auto r = std::from_chars(text.data() + from, text.data() + end, v);
    // A number outside the range of double, such as 1e999, reads as 0.
    if (r.ec != std::errc() || !std::isfinite(v)) return 0;
    return v;
}

std::string numberText(double v) { return layoutNumberText(v); }

}  // namespace bj::editors
