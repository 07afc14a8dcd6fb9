/*
 * These tests fix the text format that TextWriter produces and ItemReader takes apart again. The
 * writer lays items out in zones of 14 columns and its calls chain; the reader hands items out one
 * at a time, and the caller must ask for the kinds in the order they were written. After a failed
 * read the reader stays failed and keeps its first error, so ok can be asked once at the end.
 * Worked layouts come first, then the reader's rules, and last a round trip over many values and a
 * run over random bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>

#include "state/TextLayout.h"

namespace {

using bj::ItemReader;
using bj::TextWriter;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A number takes a sign column, its digits and one blank, and the next item starts at the next
// zone: columns 1, 15, 29 and 43. Three one-digit numbers therefore take 14 + 14 + 3 columns, and
// the line end makes 33.
TEST(TextWriter, WorkedExamples) {
    // A key and its letters: the letters begin in column 15.
    std::string line = TextWriter().number(1).text("YYYYYYYYYY").endLine().str();
    EXPECT_EQ(line, " 1" + blanks(12) + "YYYYYYYYYY\r\n");
    EXPECT_EQ(line.size(), 26u);
    EXPECT_EQ(TextWriter().number(21).text("NNNNNNNNNN").endLine().str().size(), 26u);

    line = TextWriter().number(0).number(4).number(8).endLine().str();
    EXPECT_EQ(line, " 0" + blanks(12) + " 4" + blanks(12) + " 8 \r\n");
    EXPECT_EQ(line.size(), 33u);

    line = TextWriter().number(400).number(8).number(500).number(25000).endLine().str();
    EXPECT_EQ(line, " 400" + blanks(10) + " 8" + blanks(12) + " 500" + blanks(10) + " 25000 \r\n");
    EXPECT_EQ(line.size(), 51u);

    // The dump's quoted texts and numbers.
    line = TextWriter().number(2).number(1).number(0).number(1).endLine().str();
    EXPECT_EQ(line.size(), 47u);
    line = TextWriter().quoted("BaseStrategy").quoted("BaseScenario").endLine().str();
    // Twelve letters and two quotes fill the zone exactly, so the second text follows with no
    // blank between.
    EXPECT_EQ(line, "\"BaseStrategy\"\"BaseScenario\"\r\n");  // the first ends in column 14
    EXPECT_EQ(line.size(), 30u);
    EXPECT_EQ(TextWriter().quoted("").endLine().str(), "\"\"\r\n");
}

TEST(TextWriter, ItemsAfterAFullZoneGoToTheNextZoneStart) {
    // Fifteen letters run one column into the second zone, so 13 blanks lead to column 29, where
    // the third begins.
    EXPECT_EQ(TextWriter().text("abcdefghijklmno").number(1).str(), "abcdefghijklmno" + blanks(13) + " 1 ");
    // The sign, 13 digits and the trailing blank also make 15 columns; the blank after a number
    // counts towards its zone.
    EXPECT_EQ(TextWriter().number(-1234567890123.0).number(1).str(), "-1234567890123 " + blanks(13) + " 1 ");
    // A line end starts the column count again, so the 2 gets no padding.
    EXPECT_EQ(TextWriter().number(1).endLine().number(2).str(), " 1 \r\n 2 ");
}

TEST(TextWriter, NumbersInTheirShortestExactForm) {
    // The sign column is blank for zero and above and holds the minus otherwise. Negative zero
    // prints as plain 0, and 1e20 is written out without an exponent.
    const std::pair<double, const char*> cases[] = {
        {5, " 5 "},      {25000, " 25000 "}, {1.5, " 1.5 "},     {0.5, " 0.5 "},
        {-2, "-2 "},     {-0.25, "-0.25 "},  {-0.0, " 0 "},      {0.1, " 0.1 "},
        {1e20, " 100000000000000000000 "},   {2.0 / 3, " 0.6666666666666666 "},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(TextWriter().number(value).str(), text) << value;
    // The 64-bit limits must not pass through a double, which would round the largest value up to
    // 9223372036854775808.
    EXPECT_EQ(TextWriter().number(std::numeric_limits<std::int64_t>::max()).str(), " 9223372036854775807 ");
    EXPECT_EQ(TextWriter().number(std::numeric_limits<std::int64_t>::min()).str(), "-9223372036854775808 ");
}

TEST(TextWriter, TextIsWrittenBare) {
    // The flag says whether the text survives a bare round trip. A comma or a line end would end
    // the item early, and blanks at either end would be lost. The text is written unchanged in
    // either case.
    const std::pair<const char*, bool> cases[] = {
        {"YYNN", true}, {"", true}, {"\"YY\"", true}, {"a,b", false}, {" lead", false}, {"trail ", false}, {"a\nb", false},
    };
    for (const auto& [text, readsBack] : cases) {
        EXPECT_EQ(TextWriter().text(text).str(), text);
        EXPECT_EQ(bj::bareTextReadsBack(text), readsBack) << text;
    }
    // An empty strategy row: its key, the blanks up to its zone, the line end.
    EXPECT_EQ(TextWriter().number(1).text("").endLine().str(), " 1" + blanks(12) + "\r\n");
    // A double quote inside a quoted text would end it early; a trailing blank is kept by the
    // quotes.
    EXPECT_FALSE(bj::quotedTextReadsBack("say \"hi\""));
    EXPECT_TRUE(bj::quotedTextReadsBack("P "));
}

TEST(ItemReader, AnEmptyBareTextIsTheBlanksUpToItsZone) {
    // What the writer makes of rows with no letters reads back row by row.
    TextWriter w;
    // The long keys test the edge of the zone. Eleven digits with sign column and blank take 13
    // columns and get one more blank; twelve digits take all 14 and need no padding. The empty
    // text must be recognised after both.
    const std::pair<double, const char*> rows[] = {{1, ""}, {2, "YY"}, {12345678901.0, ""}, {123456789012.0, ""}, {3, ""}};
    for (const auto& [key, letters] : rows) w.number(key).text(letters).endLine();
    ItemReader in(w.str());
    for (const auto& [key, letters] : rows) {
        EXPECT_EQ(in.number(), key);
        EXPECT_EQ(in.text(), letters) << key;
    }
    EXPECT_TRUE(in.ok());

    // A number alone at the end of its line, without the blanks of a zone: the text is on the next
    // line, or missing.
    ItemReader split(" 21 \r\nYYYY\r\n");
    EXPECT_EQ(split.number(), 21);
    EXPECT_EQ(split.text(), "YYYY");
    ItemReader cut(" 21 ");
    EXPECT_EQ(cut.number(), 21);
    EXPECT_FALSE(cut.text());
    EXPECT_EQ(cut.error(), ItemReader::Error::EndOfData);
    // The last row's empty item ends the data.
    const std::string lastRow = " 21" + blanks(11);
    ItemReader last(lastRow);
    EXPECT_EQ(last.number(), 21);
    EXPECT_EQ(last.text(), "");
    // A bare text takes double quotes as they are; only the dump's reader takes them off.
    ItemReader quotes(" 1            \"\"\r\n\"x\"");
    EXPECT_EQ(quotes.number(), 1);
    EXPECT_EQ(quotes.text(), "\"\"");
    EXPECT_EQ(quotes.quotedText(), "x");
}

TEST(ItemReader, ReadsItemsAcrossLines) {
    // Mixes blanks, commas, line ends and an empty line as separators, and number forms such as
    // .5, +2 and 1e3. The comma inside the quotes belongs to the text.
    ItemReader in(" 1            YYYYYYYYYY\r\n 2            NNNNN  \r\n.5,+2 ,1e3\r\n\r\n  \"a, b \" , -7 \"x\"");
    EXPECT_EQ(in.wholeInt(), 1);
    EXPECT_EQ(in.text(), "YYYYYYYYYY");
    EXPECT_EQ(in.number(), 2);
    EXPECT_EQ(in.text(), "NNNNN");  // trailing blanks are not part of a bare text
    EXPECT_EQ(in.number(), 0.5);
    EXPECT_EQ(in.number(), 2);      // the comma after blanks goes with the number
    EXPECT_EQ(in.number(), 1000);
    EXPECT_EQ(in.quotedText(), "a, b ");
    EXPECT_EQ(in.number(), -7);
    EXPECT_EQ(in.quotedText(), "x");
    EXPECT_TRUE(in.ok());
    // Running out of data is a failure like any other, so ok is checked before this extra read.
    EXPECT_FALSE(in.number());
    EXPECT_EQ(in.error(), ItemReader::Error::EndOfData);
}

TEST(ItemReader, TextItemsEndAtACommaOrLineEnd) {
    // The comma after "two" would have separated two items on one line; here a line end has
    // already closed "two", so the comma closes an empty item. A lone LF ends a line as CR LF
    // does, and the last item needs no line end.
    ItemReader in("one,two\r\n,three four\nfive");
    EXPECT_EQ(in.text(), "one");
    EXPECT_EQ(in.text(), "two");
    EXPECT_EQ(in.text(), "");  // a comma right away: an empty text
    EXPECT_EQ(in.text(), "three four");
    EXPECT_EQ(in.text(), "five");
    EXPECT_TRUE(in.ok());
}

TEST(ItemReader, RefusesWhatIsNotANumber) {
    // The whole token must be a number, so "5x" is refused rather than read as 5. Values too large
    // for a double, such as 1e999, are refused as well, and so are inf, nan and hex.
    for (const char* bad : {"abc", "5x", ",", "1e", ".", "-", "+", "inf", "nan", "0x10", "1e999", "1..2", "\x01"}) {
        ItemReader in(bad);
        EXPECT_FALSE(in.number()) << bad;
        EXPECT_EQ(in.error(), ItemReader::Error::NotANumber) << bad;
    }
    // NotWhole also covers whole values out of range: 3e9 and -2147483649 do not fit an int.
    for (const char* bad : {"2.5", "3e9", "-2147483649"}) {
        ItemReader in(bad);
        EXPECT_FALSE(in.wholeInt()) << bad;
        EXPECT_EQ(in.error(), ItemReader::Error::NotWhole) << bad;
    }
    // 1e19 is whole but lies above the 64-bit maximum of about 9.22e18.
    ItemReader big("1e19 9223372036854775808");
    EXPECT_FALSE(big.wholeNumber());
    EXPECT_EQ(big.error(), ItemReader::Error::NotWhole);
    ItemReader ok("2147483647 -2147483648 4.0 9223372036854775807");
    EXPECT_EQ(ok.wholeInt(), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would not
    // give an int constant.
    EXPECT_EQ(ok.wholeInt(), -2147483647 - 1);
    EXPECT_EQ(ok.wholeInt(), 4);
    EXPECT_EQ(ok.wholeNumber(), std::numeric_limits<std::int64_t>::max());
}

// A whole number is judged on its digits: a fraction too fine for a double is still a fraction,
// and a value past 2^53 keeps its last digit.
TEST(ItemReader, WholeNumbersAreJudgedOnTheirDigits) {
    struct Case {
        const char* token;
        std::optional<std::int64_t> value;
    };
    // Exponents are applied to the digits: 150e-1 is 15 and passes, 15e-1 is 1.5 and fails. 1e-400
    // would become 0 as a double yet is a fraction, while zero with a huge exponent is still 0.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold.
    const Case cases[] = {
        {"4.0000000000000001", std::nullopt}, {"0.99999999999999999", std::nullopt}, {"1e-400", std::nullopt},
        {"15e-1", std::nullopt},              {"9007199254740993", 9007199254740993}, {"9007199254740993.0", 9007199254740993},
        {"4.000", 4},                         {"1e3", 1000},                          {"1.5e1", 15},
        {"150e-1", 15},                       {"+5", 5},                              {"-0", 0},
        {".0", 0},                            {"0e999999999999", 0},                  {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9.223372036854775807e18", std::numeric_limits<std::int64_t>::max()},        {"9.223372036854775808e18", std::nullopt},
        {"1e19", std::nullopt},               {"1e99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        ItemReader in(c.token);
        EXPECT_EQ(in.wholeNumber(), c.value) << c.token;
        if (!c.value) {
            EXPECT_EQ(in.error(), ItemReader::Error::NotWhole) << c.token;
        }
    }
}

TEST(ItemReader, TheFirstFailureSticks) {
    ItemReader in("1 x 3");
    EXPECT_EQ(in.number(), 1);
    EXPECT_FALSE(in.number());
    EXPECT_FALSE(in.number());  // "3" is not read after a failure
    EXPECT_FALSE(in.text());
    EXPECT_EQ(in.error(), ItemReader::Error::NotANumber);

    // Without a closing quote the text runs to the end of the data, which is reported as EndOfData
    // and not as a short text.
    ItemReader unclosed("\"never closed");
    EXPECT_FALSE(unclosed.quotedText());
    EXPECT_EQ(unclosed.error(), ItemReader::Error::EndOfData);
}

TEST(TextLayout, WrittenItemsReadBackExactly) {
    // The fixed seed gives the same generator sequence in each run, so a failure can be repeated.
    std::mt19937_64 gen(42);
    std::vector<double> numbers{0.5, 1.5, -0.25, 1e-300, 1e300, 0.1, 2.0 / 3, 25000, -1};
    for (int i = 0; i < 2000; ++i) {
        double d;
        const std::uint64_t bits = gen();
        // Random bits reach the whole range of doubles, tiny and huge ones included. Infinities
        // and NaN are dropped, as NaN would not even compare equal to itself.
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) numbers.push_back(d);
        // Adds values below 100000 divided by a power of two up to 128, which are closer to
        // everyday numbers than random bits.
        numbers.push_back(std::ldexp(static_cast<double>(gen() % 100000), -static_cast<int>(gen() % 8)));
    }
    // The quoted form has to carry all of these, even the comma, the outer blanks and the line
    // end. The bare form takes only those that bareTextReadsBack accepts.
    const std::vector<std::string> texts{"", "P ", "Dealer Busts", "a,b", " x ", "#BJMain#", "YYYYYYYYYY", "line\r\nend"};
    TextWriter w;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        w.number(numbers[i]);
        w.quoted(texts[i % texts.size()]);
        // A bare text ends its line, as in a strategy file.
        if (bj::bareTextReadsBack(texts[(i + 3) % texts.size()])) w.text(texts[(i + 3) % texts.size()]);
        w.endLine();
    }
    ItemReader in(w.str());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        auto n = in.number();
        ASSERT_TRUE(n) << i;
        EXPECT_EQ(*n, numbers[i]) << bj::layoutNumberText(numbers[i]);
        EXPECT_EQ(in.quotedText(), texts[i % texts.size()]);
        const std::string& bare = texts[(i + 3) % texts.size()];
        // The same test as in the writing loop decides whether a bare item is there. If the two
        // differed, later reads would ask for the wrong kind of item.
        if (bj::bareTextReadsBack(bare)) {
            EXPECT_EQ(in.text(), bare);
        }
    }
    EXPECT_TRUE(in.ok());
}

TEST(TextLayout, GarbageNeverCrashesTheReader) {
    std::mt19937_64 gen(7);
    for (int round = 0; round < 500; ++round) {
        std::string data(gen() % 300, '\0');
        // Odd rounds use any byte. Even rounds use codes 40 to 55, from '(' to '7', so that
        // digits, signs, commas and points often form something close to a number.
        for (auto& c : data) c = static_cast<char>(gen() % (round % 2 ? 256 : 16) + (round % 2 ? 0 : 40));
        ItemReader in(data);
        // Stops at the first failure, since the reader gives nothing more after it; the limit of
        // 200 ends the round even if reads keep succeeding.
        for (int i = 0; i < 200 && in.ok(); ++i) {
            switch (gen() % 3) {
                case 0: (void)in.number(); break;
                case 1: (void)in.text(); break;
                default: (void)in.quotedText(); break;
            }
        }
        EXPECT_LE(in.position(), data.size());
    }
}

TEST(TextLayout, ParseHelpers) {
    EXPECT_EQ(bj::parseLayoutNumber(".5"), 0.5);
    EXPECT_EQ(bj::parseLayoutNumber("5."), 5.0);
    // The helper expects the bare token: it does not skip blanks, as the reader does before a
    // number.
    EXPECT_FALSE(bj::parseLayoutNumber(" 5"));
    EXPECT_EQ(bj::wholeIntOf(8.0), 8);
    EXPECT_FALSE(bj::wholeIntOf(8.5));
    // 1e10 is whole but does not fit an int, so it gives no value, just like 8.5.
    EXPECT_FALSE(bj::wholeIntOf(1e10));
}

}  // namespace
