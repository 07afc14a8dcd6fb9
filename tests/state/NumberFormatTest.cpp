/*
 * Checks the formatter that turns a number into text by a pattern of digit places. One table pairs
 * patterns and values with the expected text, and a second test feeds it NaN, infinity and the
 * extremes of the double range.
 */
#include <gtest/gtest.h>

#include "state/NumberFormat.h"

namespace {

struct Case {
    const char* pattern;
    double value;
    const char* expected;
};

TEST(NumberFormat, EveryPatternOfTheProgram) {
    // A "0" always prints a digit and a "#" only when there is one, so 0 gives "0.0", "." or
    // nothing, depending on the pattern. A negative value that rounds to zero loses its sign, and
    // otherwise the minus comes before the dollar sign. The double nearest 0.15 lies slightly
    // below it, so "0.2" requires rounding the decimal digits as written.
    const Case cases[] = {
        // Money and bets on the table display.
        {"#####0.0", 0, "0.0"},
        {"#####0.0", 400, "400.0"},
        {"#####0.0", -12.5, "-12.5"},
        {"#####0.0", 1234567.25, "1234567.3"},
        {"#####0.0", -0.04, "0.0"},
        {"###0.0", 5, "5.0"},
        {"###0.0", 2.5, "2.5"},
        {"###0.0", 123456.75, "123456.8"},
        // Counts and totals.
        {"#0", 0, "0"},
        {"#0", 7, "7"},
        {"#0", 17, "17"},
        {"0", 8, "8"},
        {"0", 11, "11"},
        // Percent of the shoe used.
        {"##0", 100.0 / 104, "1"},
        {"##0", 100.0 / 312, "0"},
        {"##0", 12.5, "13"},
        {"##0", 100, "100"},
        // Statistics grids.
        {"##0.0", 0, "0.0"},
        {"##0.0", 200.0 / 3, "66.7"},
        {"##0.0", 50, "50.0"},
        {"##0.0", 0.5, "0.5"},
        {"##0.0", 100, "100.0"},
        {"##0.0", 1.5, "1.5"},
        {"##0.0", 2, "2.0"},
        {"##0.0", 0.15, "0.2"},   // half away from zero on the number as written
        {"##0.0", 0.25, "0.3"},
        {"##0.0", 9.96, "10.0"},  // the carry reaches the whole part
        {"##0.0", 99.95, "100.0"},
        {"##0.0", -0.25, "-0.3"},
        {"###0", 12345, "12345"},  // the whole part is never cut
        {"###0", 0, "0"},
        {"####0", 2.5, "3"},
        {"####0", -2.5, "-3"},
        {"####0", 0.4, "0"},
        {"####0", -0.4, "0"},
        {"#####0", 25000, "25000"},
        {"######0", 1000000, "1000000"},
        {"######0", 1e20, "100000000000000000000"},
        {"$#####0", 150, "$150"},
        {"$#####0", 0, "$0"},
        {"$#####0", -150, "-$150"},
        {"##0/", 3, "3/"},
        {"##0/", 0, "0/"},
        {"###0/", 1234, "1234/"},
        {"###.#", 50, "50."},
        {"###.#", 200.0 / 3, "66.7"},
        {"###.#", 12.5, "12.5"},
        {"###.#", 0, "."},
        {"###.#", 0.5, ".5"},
        {"###.#", 0.04, "."},
        {"##", 10, "10"},
        {"##", 7, "7"},
        {"##", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bj::formatNumber(c.value, c.pattern), c.expected) << c.pattern << " of " << c.value;
}

TEST(NumberFormat, NonFiniteValuesDoNotBreakIt) {
    EXPECT_EQ(bj::formatNumber(0.0 / 0.0, "##0.0"), "NaN");
    EXPECT_EQ(bj::formatNumber(1.0 / 0.0, "#0"), "Inf");
    // 1e308 is a 1 followed by 308 zeros, so the whole part has 309 digits and none may be cut.
    EXPECT_EQ(bj::formatNumber(1e308, "#0").size(), 309u);
    // The smallest positive double; it must round to zero like any other small value.
    EXPECT_EQ(bj::formatNumber(5e-324, "##0.0"), "0.0");
}

}  // namespace
