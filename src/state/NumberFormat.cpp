/*
 * Turns a double into display text by working on its decimal digits, not by scaling it in binary.
 * formatNumber splits the pattern with parsePattern, has scaledDigits round the magnitude into one
 * digit string, cuts that string into whole part and fraction, trims or pads each, and joins sign,
 * prefix, digits and suffix. No state is shared. NaN and infinity are answered first, because
 * scaledDigits needs a finite magnitude.
 */
#include "state/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace bj {
namespace {

struct Pattern {
    std::string prefix, suffix;
    int minIntDigits = 0;   // "0"s of the whole part, counted from the first one
    bool point = false;
    int decimals = 0;       // placeholders after the point
    int minDecimals = 0;    // up to the last "0" after the point
};

// A second "." counts as ordinary text and goes to the suffix. A "#" to the right of the first "0"
// in the whole part still demands a digit, so "0#" gives minIntDigits 2.
Pattern parsePattern(std::string_view p) {
    Pattern pat;
    bool seenPlaceholder = false;
    bool seenZero = false;
    for (char c : p) {
        const bool placeholder = c == '0' || c == '#';
        if (c == '.' && !pat.point) {
            pat.point = true;
            seenPlaceholder = true;
        } else if (placeholder) {
            seenPlaceholder = true;
            if (pat.point) {
                ++pat.decimals;
                if (c == '0') pat.minDecimals = pat.decimals;
            } else {
                if (c == '0') seenZero = true;
                if (seenZero) ++pat.minIntDigits;
            }
        } else if (!seenPlaceholder) {
            pat.prefix += c;
        } else {
            pat.suffix += c;
        }
    }
    return pat;
}

// |value| rounded to `decimals` places, half away from zero, as the decimal digits of
// round(|value| * 10^decimals); the value is taken as its shortest decimal form.
std::string scaledDigits(double magnitude, int decimals) {
    if (magnitude == 0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    // digits d1 d2 ... stand for 0.d1d2... x 10^(exponent + 1).
    const long keep = static_cast<long>(exponent) + 1 + decimals;
    // With keep at 0 the first digit is the one just past the last kept place: 0.5 at no decimals
    // gives "1". Below 0 the value is under a tenth of a unit, so 0.05 gives "0".
    if (keep <= 0) return (keep == 0 && digits[0] >= '5') ? "1" : "0";
    if (static_cast<std::size_t>(keep) >= digits.size()) {
        digits.append(static_cast<std::size_t>(keep) - digits.size(), '0');
        return digits;
    }
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                return digits;
            }
        }
        // Reached only when every kept digit was a nine: 9.96 at one decimal keeps "99", which
        // carries to "00" and becomes "100", read as 10.0.
        digits.insert(digits.begin(), '1');
    }
    return digits;
}

}  // namespace

std::string formatNumber(double value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    const Pattern pat = parsePattern(pattern);

    std::string digits = scaledDigits(std::fabs(value), pat.decimals);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    // Guarantees one whole digit before the cut: 0.05 at two decimals arrives as "5", becomes
    // "005" and splits into "0" and "05".
    if (digits.size() <= static_cast<std::size_t>(pat.decimals))
        digits.insert(0, static_cast<std::size_t>(pat.decimals) + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(pat.decimals));
    std::string frac = digits.substr(whole.size());

    // Leading zeros are all dropped first, so that only the pattern's "0"s can bring them back;
    // with "###.#" a zero whole part stays empty.
    const std::size_t firstSignificant = whole.find_first_not_of('0');
    whole = firstSignificant == std::string::npos ? std::string() : whole.substr(firstSignificant);
    if (whole.size() < static_cast<std::size_t>(pat.minIntDigits))
        whole.insert(0, static_cast<std::size_t>(pat.minIntDigits) - whole.size(), '0');
    while (frac.size() > static_cast<std::size_t>(pat.minDecimals) && frac.back() == '0') frac.pop_back();

    std::string out;
    if (value < 0 && !zero) out += '-';
    out += pat.prefix;
    out += whole;
    if (pat.point) {
        out += '.';
        out += frac;
    }
    out += pat.suffix;
    return out;
}

}  // namespace bj
