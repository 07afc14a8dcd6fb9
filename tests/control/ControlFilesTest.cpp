/*
 * Tests the texts of strategy, scenario, casino and registry files, and the functions that parse,
 * format, judge, read and write them. The default texts run through the file: they are compared
 * with fixtures and parsed into structs, then cut, altered or damaged to show what a parser
 * accepts. A parser returns an empty optional for text it refuses, while playability is judged
 * separately, so a value can parse and still be unplayable. Formatting is checked as the inverse
 * of parsing. The Readers tests do the same with real files in a temporary directory, where the
 * case of a file name does not matter.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "support/TempDir.h"
#include "control/ControlFiles.h"
#include "state/TextLayout.h"

namespace {

// Binary mode keeps the \r\n pairs, which text mode would turn into \n on Windows. A fixture that
// cannot be opened gives an empty string, so the comparison with a default text fails.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(BJ_TEST_DATA "/control/") + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DefaultFiles, ByteForByte) {
    // 70 rows of 26 bytes: a key padded to 14 columns, ten letters and \r\n, so 70 * 26 = 1820.
    // Later tests cut the text at multiples of 26 and depend on this.
    EXPECT_EQ(bj::defaultStrategyFileText().size(), 1820u);
    EXPECT_EQ(bj::defaultScenarioFileText().size(), 287u);
    EXPECT_EQ(bj::defaultCasinoFileText().size(), 33u);
    EXPECT_EQ(bj::defaultRegistryText().size(), 40u);
    EXPECT_EQ(bj::defaultStrategyFileText(), fixture("BaseStrategy.str"));
    EXPECT_EQ(bj::defaultScenarioFileText(), fixture("BaseScenario.scn"));
    EXPECT_EQ(bj::defaultCasinoFileText(), fixture("BaseCasino.cas"));
    EXPECT_EQ(bj::defaultRegistryText(), "BaseStrategy\r\nBaseScenario\r\nBaseCasino\r\n");
}

TEST(DefaultFiles, StrategyRows) {
    const auto s = bj::defaultStrategyFile();
    // Rows count from 1, and the key is not the row number: rows 2, 11 and 51 all have key 2.
    // Joining key and letters lets one comparison check both.
    auto row = [&](int k) {
        return bj::layoutNumberText(s.keys[static_cast<std::size_t>(k)]) + ":" + s.cells[static_cast<std::size_t>(k)];
    };
    EXPECT_EQ(row(1), "1:YYYYYYYYYY");
    EXPECT_EQ(row(2), "2:NNNNNNNNNN");
    EXPECT_EQ(row(10), "10:NNNNNNNNNN");
    EXPECT_EQ(row(11), "2:NNNNNNNNNN");
    EXPECT_EQ(row(19), "10:YYYYYYYYYY");
    EXPECT_EQ(row(20), "11:YYYYYYYYYY");
    EXPECT_EQ(row(21), "12:NNNNNNNNNN");
    EXPECT_EQ(row(31), "1:NNNNNNNNNN");
    EXPECT_EQ(row(41), "12:YYYYYYYYYY");
    // Rows 46 and 47, like rows 65 and 66 below, are neighbours where the letters change from Y to
    // N, so a table shifted by one row fails here.
    EXPECT_EQ(row(46), "17:YYYYYYYYYY");
    EXPECT_EQ(row(47), "18:NNNNNNNNNN");
    EXPECT_EQ(row(51), "2:YYYYYYYYYY");
    EXPECT_EQ(row(65), "16:YYYYYYYYYY");
    EXPECT_EQ(row(66), "17:NNNNNNNNNN");
    EXPECT_EQ(row(70), "21:NNNNNNNNNN");
}

TEST(DefaultFiles, ReadBackAsTheirStructs) {
    // An optional is compared with a plain struct: an empty one equals no struct, so a refused
    // default text fails here as well.
    EXPECT_EQ(bj::parseStrategy(bj::defaultStrategyFileText()), bj::defaultStrategyFile());
    EXPECT_EQ(bj::parseScenario(bj::defaultScenarioFileText()), bj::defaultScenarioFile());  // the 41st number is not read
    EXPECT_EQ(bj::parseCasino(bj::defaultCasinoFileText()), bj::defaultCasinoFile());
    EXPECT_EQ(bj::parseRegistry(bj::defaultRegistryText()), bj::defaultRegistryNames());
}

TEST(CasinoFormat, ReadsThreeWholeNumbersOrNothing) {
    // Blanks, commas and line ends all separate numbers, and whatever follows the third number is
    // ignored.
    EXPECT_EQ(bj::parseCasino(" 1            11             2 \r\n"), (bj::CasinoFile{1, 11, 2}));
    EXPECT_EQ(bj::parseCasino("1,11,6"), (bj::CasinoFile{1, 11, 6}));
    EXPECT_EQ(bj::parseCasino("0\r\n4\n8 and more"), (bj::CasinoFile{0, 4, 8}));
    EXPECT_EQ(bj::parseCasino(" 2 12 9 "), (bj::CasinoFile{2, 12, 9}));  // read as is; the loaders judge
    // One bad item refuses the whole text: too few numbers, words, a fraction as second or third
    // number, or one beyond int, as 99999999999 is above 2147483647.
    for (const char* bad : {"", " 1            4 \r\n", "a b c", "0 4 8.5", "0 2.5 8", "0 4 99999999999", "0 four 8", "\x01\x02\x03"})
        EXPECT_FALSE(bj::parseCasino(bad)) << bad;
    // The stop rule counts nothing: any number, held as 0 unless it is a whole number within int.
    EXPECT_EQ(bj::parseCasino("0.5 4 8"), (bj::CasinoFile{0, 4, 8}));
    // 0.5 cut to a whole number would give 0 too; 1.5 shows that a fraction becomes 0 and is
    // neither cut to 1 nor rounded to 2.
    EXPECT_EQ(bj::parseCasino("1.5 4 8"), (bj::CasinoFile{0, 4, 8}));
    EXPECT_EQ(bj::parseCasino("1e300 4 8"), (bj::CasinoFile{0, 4, 8}));
    EXPECT_EQ(bj::parseCasino("-3 4 8"), (bj::CasinoFile{-3, 4, 8}));
    // Whether a refused file held its three numbers (a fraction of splits or decks) or not.
    for (const char* three : {"0 4 8.5", "0 2.5 8", "0 4 99999999999"}) EXPECT_TRUE(bj::casinoHoldsThreeNumbers(three)) << three;
    // The last text differs from 99999999999 above, which is too large for int but still a number:
    // 1e999 does not even fit a double, so it does not count as one.
    for (const char* notThree : {"", "0 4", "0 four 8", "0 4 1e999"}) EXPECT_FALSE(bj::casinoHoldsThreeNumbers(notThree)) << notThree;
}

TEST(CasinoFormat, PlayableRules) {
    // Both ends of each range are tried: the second number may be 1 to 11 and the third 2 to 8,
    // while 0, 12, 1 and 9 are refused.
    EXPECT_TRUE(bj::casinoIsPlayable({0, 1, 2}));
    EXPECT_TRUE(bj::casinoIsPlayable({7, 11, 8}));  // any stop rule
    EXPECT_FALSE(bj::casinoIsPlayable({0, 0, 8}));
    EXPECT_FALSE(bj::casinoIsPlayable({0, 12, 8}));
    EXPECT_FALSE(bj::casinoIsPlayable({0, 4, 1}));
    EXPECT_FALSE(bj::casinoIsPlayable({0, 4, 9}));
}

TEST(CasinoFormat, ValuesOutsideTheButtonsAreWrittenBackUnchanged) {
    const bj::CasinoFile odd{2, 12, 9};
    // Each number has a blank in front where a sign would go, and the first two are padded to 14
    // columns: " 2" takes 12 blanks, " 12" takes 11.
    EXPECT_EQ(bj::formatCasino(odd), " 2" + std::string(12, ' ') + " 12" + std::string(11, ' ') + " 9 \r\n");
    EXPECT_EQ(bj::parseCasino(bj::formatCasino(odd)), odd);
    // The minus sign takes the place of the leading blank, so the columns do not move.
    EXPECT_EQ(bj::formatCasino({-1, 4, 8}), "-1" + std::string(12, ' ') + " 4" + std::string(12, ' ') + " 8 \r\n");
}

TEST(StrategyFormat, SeventyPairsOrNothing) {
    // The first 26 bytes are row 1. The row replacing them has only 18, so the rows after it are
    // found only if the parser goes by line ends, not by fixed offsets.
    std::string text = bj::defaultStrategyFileText();
    // Rows of fewer letters, a key out of its usual order, a row after the 70th: kept, ignored.
    text.replace(0, 26, " 9            YN\r\n");
    text += " 99           junk\r\n";
    auto s = bj::parseStrategy(text);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->keys[1], 9);
    EXPECT_EQ(s->cells[1], "YN");
    // Row 70 still has its own letters: neither the shorter first row nor the added 71st has
    // shifted it.
    EXPECT_EQ(s->cells[70], "NNNNNNNNNN");

    const std::string full = bj::defaultStrategyFileText();
    EXPECT_FALSE(bj::parseStrategy(full.substr(0, 69 * 26)));               // 69 rows
    // Four bytes more than 69 rows reach just past the last key, before its letters.
    EXPECT_FALSE(bj::parseStrategy(full.substr(0, 69 * 26 + 4)));           // a key without letters
    EXPECT_FALSE(bj::parseStrategy(" x" + full.substr(2)));                 // a key that is not a number
    EXPECT_FALSE(bj::parseStrategy(""));
    // Keys are numbers as read; a fraction matches no hand.
    EXPECT_EQ(bj::parseStrategy(" 1.5" + full.substr(2))->keys[1], 1.5);
    // Keys are held as floating point, so 1e10, far beyond int, is kept exactly.
    EXPECT_EQ(bj::parseStrategy(" 1e10" + full.substr(2))->keys[1], 1e10);
}

TEST(StrategyFormat, WhatIsReadIsWrittenBack) {
    bj::StrategyFile s = bj::defaultStrategyFile();
    s.cells[1] = "YN";      // short row
    s.cells[2] = "";        // an empty row is an empty item: blanks up to its zone
    s.cells[3] = "\"Y\"";   // quotes are letters like any other
    s.keys[4] = -3;
    const std::string text = bj::formatStrategy(s);
    // The three rows take 14 columns plus letters plus \r\n: 14+2+2 = 18, 14+0+2 = 16 and 14+3+2 =
    // 19. The text begins with the row of index 1, so index 0 is not written.
    EXPECT_EQ(text.substr(0, 18 + 16 + 19), " 1            YN\r\n 2            \r\n 3            \"Y\"\r\n");
    EXPECT_EQ(bj::parseStrategy(text), s);
}

TEST(ScenarioFormat, FortyNumbersHoweverTheyAreSpread) {
    const auto canonical = bj::parseScenario(bj::defaultScenarioFileText());
    ASSERT_TRUE(canonical);
    std::string oneLine;
    // The cast to int loses nothing as long as the default values are whole; a fraction among them
    // would be cut and the comparison below would fail.
    for (double v : bj::scenarioValues(*canonical)) oneLine += std::to_string(static_cast<int>(v)) + ",";
    EXPECT_EQ(bj::parseScenario(oneLine + "\r\nmore lines\r\n"), canonical);

    auto values = bj::scenarioValues(*canonical);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[5], 8);
    EXPECT_EQ(values[39], 15);

    // Halves and a leading point.
    std::string halves = bj::defaultScenarioFileText();
    // Replaces the first line that ends in a lone 2, which the check below shows to be the first
    // loss increment.
    halves.replace(halves.find(" 2 \r\n"), 5, " .5 \r\n");
    auto h = bj::parseScenario(halves);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->lossIncrements[0], 0.5);

    const std::string full = bj::formatScenario(*canonical);
    // The 40th value is 15 and is written last, so cutting at the last " 15 " leaves 39 numbers.
    EXPECT_FALSE(bj::parseScenario(full.substr(0, full.rfind(" 15 "))));  // 39 numbers
    std::string word = full;
    word.replace(word.find(" 400 "), 5, " abc ");
    EXPECT_FALSE(bj::parseScenario(word));
}

TEST(ScenarioFormat, WrittenInThirtyThreeLinesAndReadBack) {
    bj::ScenarioFile s = bj::defaultScenarioFile();
    // A flag is kept as the number read, not as true or false, so 2 must come back as 2.
    s.upgradeEnabled = 2;
    s.lossIncrements[3] = 1.5;
    s.winIncrements[9] = 0.5;
    s.baseBet = 7.25;
    const std::string text = bj::formatScenario(s);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 33);
    // A half is written with its leading zero, although the parser also takes .5 without one.
    EXPECT_NE(text.find(" 0.5 \r\n"), std::string::npos);
    EXPECT_EQ(bj::parseScenario(text), s);
    // The default text has one more line than the formatter writes: the 41st number, which the
    // parser skips and which is therefore lost when a scenario is written back.
    EXPECT_EQ(bj::formatScenario(bj::defaultScenarioFile()) + " 20 \r\n", bj::defaultScenarioFileText());
}

TEST(ScenarioFormat, FlagsEnterTheStateAsRead) {
    auto st = std::make_unique<bj::ProgramState>();
    bj::ScenarioFile s = bj::defaultScenarioFile();
    s.upgradeEnabled = 0.5;
    s.accumulatorEnabled = 2;
    s.consecutiveEnabled = -1e300;
    // Above the largest int, 2147483647, so this count of hands survives only if it is never
    // narrowed to int. The comparison with scenarioOf at the end checks it.
    s.maximumHands = 3000000000.0;
    bj::setScenarioSettings(*st, s);
    EXPECT_EQ(st->UpgradeEnabled, 0.5);
    EXPECT_EQ(st->AccumulatorEnabled, 2);
    EXPECT_EQ(st->ConsecutiveEnabled, -1e300);
    EXPECT_EQ(bj::scenarioOf(*st), s);
}

// Money a run cannot play: negative, above a trillion, or positive but below a cent (which the
// money labels show as nothing and the bankroll's sums lose), in any of the amounts.
TEST(ScenarioFormat, PlayableMoney) {
    EXPECT_TRUE(bj::scenarioIsPlayable(bj::defaultScenarioFile()));
    const auto values = bj::scenarioValues(bj::defaultScenarioFile());
    // File positions of the amounts: base bet, buy-in, accumulator bets and levels, goal, upgrade,
    // increments. Flags (0..2), the reserved item (5), sequential losses (17) and the maximum of
    // hands (19) are used as read.
    std::set<std::size_t> money{3, 4, 16, 18};
    // With these two ranges the set has 4 + 10 + 20 = 34 positions; the six left out of the 40 are
    // 0, 1, 2, 5, 17 and 19.
    for (std::size_t i = 6; i < 16; ++i) money.insert(i);
    for (std::size_t i = 20; i < 40; ++i) money.insert(i);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The third value is 1.001e12, just above the limit, and 5e-324 is the smallest positive
        // double, which must not be taken for zero.
        for (const double v : {-5.0, -0.5, 1e12 + 1e-3 * 1e12, 1e300, 0.009, 1e-300, 5e-324}) {
            auto changed = values;
            changed[i] = v;
            // One position is changed at a time in a fresh copy, so the result depends on that
            // position alone: unplayable exactly when it holds money.
            EXPECT_EQ(bj::scenarioIsPlayable(bj::scenarioFromValues(changed)), !money.count(i)) << i << " " << v;
        }
        // The limits themselves are allowed: zero, one cent and a trillion are playable in any
        // position.
        for (const double v : {0.0, 0.01, 0.5, 1e12}) {
            auto changed = values;
            changed[i] = v;
            EXPECT_TRUE(bj::scenarioIsPlayable(bj::scenarioFromValues(changed))) << i << " " << v;
        }
    }
}

TEST(Registry, ThreeLinesWhole) {
    using N = bj::RegistryNames;
    EXPECT_EQ(bj::parseRegistry("a\r\nb\r\nc\r\nd\r\n"), (N{"a", "b", "c"}));  // the fourth is ignored
    // Lines are taken whole as text: leading zeros, commas and outer blanks belong to the name.
    EXPECT_EQ(bj::parseRegistry("007\r\nmy strat, v2\r\n C \r\n"), (N{"007", "my strat, v2", " C "}));
    EXPECT_EQ(bj::parseRegistry("a\nb\nc"), (N{"a", "b", "c"}));
    // An empty line between two others is a name of its own, but the end of the text after a
    // second \r\n does not count as an empty third line.
    EXPECT_EQ(bj::parseRegistry("a\r\n\r\nc\r\n"), (N{"a", "", "c"}));
    EXPECT_FALSE(bj::parseRegistry("a\r\nb\r\n"));
    EXPECT_FALSE(bj::parseRegistry(""));
    EXPECT_EQ(bj::formatRegistry({"007", "x y", "z,w"}), "007\r\nx y\r\nz,w\r\n");
    // A name with a line break would read back as two names and push the last one out, so the
    // formatter returns nothing.
    EXPECT_FALSE(bj::formatRegistry({"a\r\nb", "c", "d"}));
}

TEST(Registry, ALineLongerThanAFileNameMakesItUnreadable) {
    const std::string longest(255, 'n'), tooLong(256, 'n');
    for (int line = 0; line < 3; ++line) {
        // Built anew for each round, so only the line under test is long.
        std::string lines[3] = {"a", "b", "c"};
        lines[line] = longest;
        EXPECT_TRUE(bj::parseRegistry(lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n")) << line;
        lines[line] = tooLong;
        EXPECT_FALSE(bj::parseRegistry(lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n")) << line;
        // Here the third line ends with the text instead of \r\n, and the limit of 255 holds for
        // it too.
        EXPECT_FALSE(bj::parseRegistry(lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2])) << line;
    }
    // Lines after the third are not read, however long.
    EXPECT_TRUE(bj::parseRegistry("a\r\nb\r\nc\r\n" + std::string(10'000'000, 'x')));
}

using Readers = InTempDir;

TEST_F(Readers, FindFilesWhateverTheCaseOfTheirNames) {
    put("tight.STR", bj::defaultStrategyFileText());
    put("HIGH.CAS", " 1 11 6 ");
    put("my.SCN", bj::defaultScenarioFileText());
    EXPECT_TRUE(bj::readStrategyFile("tight.str"));
    EXPECT_EQ(bj::readCasinoFile("high.cas"), (bj::CasinoFile{1, 11, 6}));
    EXPECT_TRUE(bj::readScenarioFile("my.scn"));
    // The full path names the file in lower case while it is stored as HIGH.CAS, so the search
    // ignores case here too.
    EXPECT_EQ(bj::readCasinoFileAtPath((workDir.path() / "high.cas").string()), (bj::CasinoFile{1, 11, 6}));
    EXPECT_FALSE(bj::readCasinoFile("low.cas"));
}

TEST_F(Readers, WritersReplaceTheFileOfTheSameName) {
    put("tight.str", "old");
    ASSERT_TRUE(bj::writeStrategyFile("tight.STR", bj::defaultStrategyFile()));
    // The old file was stored as tight.str and written as tight.STR; a single entry shows that it
    // was replaced and no second file put beside it.
    EXPECT_EQ(entries().size(), 1u);
    EXPECT_EQ(bj::readStrategyFile("tight.str"), bj::defaultStrategyFile());
    // 12 and 9 are outside the playable ranges: the writer stores values without judging them.
    ASSERT_TRUE(bj::writeCasinoFile("high.CAS", {1, 12, 9}));
    EXPECT_EQ(get("high.CAS"), bj::formatCasino({1, 12, 9}));
    ASSERT_TRUE(bj::writeScenarioFile("my.SCN", bj::defaultScenarioFile()));
    EXPECT_EQ(bj::readScenarioFile("MY.scn"), bj::defaultScenarioFile());
}

// Whatever a parser accepts of random or damaged input, its value writes out and reads back as
// the same value; the samples themselves, and some of their damaged copies, are accepted.
TEST(BadInput, GarbageNeverCrashesAParserAndWhatIsAcceptedReadsBack) {
    // The fixed seed gives the same bytes on each run, so a failing round can be repeated.
    std::mt19937_64 gen(11);
    const std::string samples[] = {bj::defaultStrategyFileText(), bj::defaultScenarioFileText(), bj::defaultCasinoFileText()};
    ASSERT_TRUE(bj::parseStrategy(samples[0]));
    ASSERT_TRUE(bj::parseScenario(samples[1]));
    ASSERT_TRUE(bj::parseCasino(samples[2]));
    int damagedAccepted = 0;
    for (int round = 0; round < 300; ++round) {
        // The sample goes by round % 3 and the damage by round % 2, so each sample is damaged in
        // 50 of the 300 rounds.
        std::string data = samples[round % 3];
        // Random bytes, or a sample with a few bytes changed.
        const bool damaged = round % 2 == 0;
        if (!damaged) {
            // Lengths run from 0 to 1999, so empty input can occur.
            data.assign(gen() % 2000, '\0');
            for (auto& c : data) c = static_cast<char>(gen());
        } else {
            for (int k = 0; k < 3; ++k) data[gen() % data.size()] = static_cast<char>(gen());
        }
        SCOPED_TRACE("round " + std::to_string(round));
        int accepted = 0;
        // Each text goes to all four parsers, not just to the one for its own format.
        if (auto v = bj::parseStrategy(data)) {
            ++accepted;
            EXPECT_EQ(bj::parseStrategy(bj::formatStrategy(*v)), v);
        }
        if (auto v = bj::parseScenario(data)) {
            ++accepted;
            EXPECT_EQ(bj::parseScenario(bj::formatScenario(*v)), v);
        }
        if (auto v = bj::parseCasino(data)) {
            ++accepted;
            EXPECT_EQ(bj::parseCasino(bj::formatCasino(*v)), v);
        }
        if (auto v = bj::parseRegistry(data)) {
            // The formatter may refuse names that the parser took, so the way back is checked only
            // when there is a text. Registries do not add to accepted, which covers the three
            // sampled formats.
            if (auto text = bj::formatRegistry(*v)) EXPECT_EQ(bj::parseRegistry(*text), v);
        }
        if (damaged && accepted > 0) ++damagedAccepted;
    }
    // The checks above run only for accepted input; without this count the test would pass even if
    // no damaged sample got through.
    EXPECT_GT(damagedAccepted, 0) << "no damaged sample was accepted: the round trip went untried";
}

}  // namespace
