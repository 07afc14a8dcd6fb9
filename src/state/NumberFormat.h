#pragma once

#include <string>
#include <string_view>

namespace bj {

// Formats a number by a display pattern such as "##0.0", "#####0", "$#####0", "##0/" or "###.#".
//
//   "0"  a digit always shown;  "#"  a digit shown only when significant;
//   "."  the decimal point, shown whenever the pattern holds one;
//   any other character is shown unchanged where it stands (before the first or after the last
//   digit placeholder).
//
// The value is rounded to the pattern's decimals, a half rounding away from zero, taking the value
// as its shortest decimal form (so 2.675 rounds to 2.68, as a user reading it expects). The whole
// part is never cut, however many digits it has, and never padded beyond the pattern's "0"s. A minus
// sign goes in front of everything else, and only when the rounded value is not zero.
//
//   formatNumber(0, "##0.0") == "0.0"      formatNumber(200.0 / 3, "##0.0") == "66.7"
//   formatNumber(50, "###.#") == "50."     formatNumber(0, "###.#") == "."
//   formatNumber(12345, "###0") == "12345" formatNumber(150, "$#####0") == "$150"
std::string formatNumber(double value, std::string_view pattern);

}  // namespace bj
