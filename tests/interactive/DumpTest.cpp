// The state dump "inter.dat": its layout, exact round trips, and all-or-nothing recall.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "InteractiveFixture.h"
#include "interactive/InteractiveData.h"
#include "state/FieldTable.h"
#include "state/TextLayout.h"

namespace {

using bj::ProgramState;

// Tests the dump by writing a state, altering the text and reading it into a second state.
// distinctiveState fills each dumped element, formatInteractiveData turns it into lines, and
// splitLines, withNumber and joinLines change one number without touching the other lines. The
// result goes through readInteractiveData, and expectDumpedFieldsEqual compares the states item by
// item. The helpers walk interactiveDataLayout, the table of lines and items, so they follow the
// layout when it changes. Targets of a refused read hold known values beforehand, so that a partly
// stored dump would show.
std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < s.size()) {
        const std::size_t end = s.find("\r\n", start);
        // A last piece without a line break still counts as a line, while a text that ends in one
        // gives no empty line after it. A lone CR or LF does not split.
        if (end == std::string::npos) {
            lines.push_back(s.substr(start));
            break;
        }
        lines.push_back(s.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Undoes splitLines only for text that ends in a line break, since one is added after the last
// line too.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// Replaces number item k (0-based) of a line that holds numbers only.
std::string replaceNumber(const std::string& line, int k, const std::string& token) {
    // Items are cut at white space, so a quoted text with blanks would fall into several items and
    // shift the count; that is why the line may hold numbers only. An item number past the end
    // throws from at().
    std::istringstream in(line);
    std::vector<std::string> items;
    for (std::string t; in >> t;) items.push_back(t);
    items.at(static_cast<std::size_t>(k)) = token;
    std::string out;
    // The original column spacing is not restored. The reader goes by items and not by columns, so
    // only the replaced token matters.
    for (const auto& t : items) out += " " + t + " ";
    return out;
}

// Line and item of a field in the dump.
std::pair<int, int> placeOf(std::string_view name) {
    // Both numbers count from 0. The line number also fits the result of splitLines, because the
    // writer makes one text line for each line of the layout.
    const auto& layout = bj::interactiveDataLayout();
    for (std::size_t l = 0; l < layout.size(); ++l)
        for (std::size_t i = 0; i < layout[l].size(); ++i)
            if (layout[l][i].field->name == name) return {static_cast<int>(l), static_cast<int>(i)};
    // The failure is recorded but does not stop the test, so a place still has to be returned.
    ADD_FAILURE() << "no field " << name;
    return {0, 0};
}

// The field must stand on a line of numbers only, as replaceNumber requires.
std::string withNumber(const std::string& dump, std::string_view field, const std::string& token) {
    auto lines = splitLines(dump);
    const auto [l, i] = placeOf(field);
    lines[static_cast<std::size_t>(l)] = replaceNumber(lines[static_cast<std::size_t>(l)], i, token);
    return joinLines(lines);
}

// A state whose every dumped element holds a value of its own, within the ranges a recall keeps.
std::unique_ptr<ProgramState> distinctiveState() {
    auto st = std::make_unique<ProgramState>();
    int n = 0;
    for (const auto& line : bj::interactiveDataLayout())
        for (const bj::DumpItem& item : line) {
            // An item names a field and the one element of it that is dumped; for an array that is
            // the last, as the layout test checks. The other elements are left at their defaults
            // here.
            const bj::FieldInfo& f = *item.field;
            // The running number makes the values differ, so two items swapped on the way would
            // show. Item 9 as a double becomes 9 + 0.2 - 1000 = -990.8, item 10 becomes 10.3. Item
            // 20 as a whole number becomes 120 if its range allows that. In a range of -1 to 9,
            // which has 11 values, item 25 becomes -1 + 25 % 11 = 2.
            ++n;
            if (f.isText())
                f.setText(*st, item.index, "t" + std::to_string(n) + " a, b");
            else if (f.type == bj::NumberType::Double)
                f.setNumber(*st, item.index, n + 0.1 * (n % 7) - 1000.0 * (n % 3 == 0));
            else if (f.range.containsWhole(100 + n))
                f.setNumber(*st, item.index, 100 + n);
            else  // a small range: a value of it that differs from its neighbours'
                f.setNumber(*st, item.index, f.range.lo + n % static_cast<int>(f.range.hi - f.range.lo + 1));
        }
    // The checked ranges.
    st->ShoeDeckCount = 8;
    st->NumberOfDecks = 6;
    st->SplitsAllowed = 11;
    st->CutCardPosition = 280;
    st->ShoePosition = 300;
    st->BurnEndPosition = 299;
    st->DiscardCount = 250;
    st->CurrentHand = 3;
    st->HandsInPlay = 4;
    st->ActiveHand = 2;
    st->SplitHands = 4;
    st->PlayerCardCount = 5;
    st->DealerCardCount = 6;
    st->HandCardCounts[15] = 15;
    st->StrategyCellRow = 70;
    st->StrategyCellUpCard = 10;
    st->EditedStrategySection = 5;
    st->SelectedLossIncrement = -1;
    st->SelectedWinIncrement = 9;
    st->SelectedScenarioField = 6;
    st->SelectedAccumulatorBet = 4;
    st->SelectedAccumulatorLevel = -1;
    // Texts that must keep their blanks and commas, and the empty text.
    st->ControlFileSpare = "";
    st->HandNote = "";
    st->StrategyFileName = "my strategy, tight";
    st->HandOutcomeTexts[15] = "Dealer Busts";
    st->StatisticsRowPrefix = "P ";
    st->HelpTopic = "#Interactive#";
    // Fractions that must come back to the last bit.
    st->PlayerBankroll = 1.0 / 3.0;
    st->Accumulator = -2.5;
    st->CurrentBet = 2500;
    st->UpgradeNet = 1e-7;
    st->MaxNet = 123456789.25;
    // The last element of the array, and so the one that is dumped.
    st->StrategyCellPercents[10][70] = 66.66666666666667;
    st->TotalHands = 9007199254740991;  // 2^53 - 1
    return st;
}

// The dumped elements of two states are equal.
void expectDumpedFieldsEqual(const ProgramState& a, const ProgramState& b) {
    // Numbers are compared exactly, with no tolerance. Fields outside the layout are not looked
    // at, so a test that cares about those has to check them itself.
    for (const auto& line : bj::interactiveDataLayout())
        for (const bj::DumpItem& item : line) {
            const bj::FieldInfo& f = *item.field;
            if (f.isText())
                EXPECT_EQ(f.getText(a, item.index), f.getText(b, item.index)) << f.name;
            else
                EXPECT_EQ(f.getNumber(a, item.index), f.getNumber(b, item.index)) << f.name;
        }
}

TEST(InteractiveDump, LayoutFollowsTheFileTable) {
    std::ifstream in(std::string(BJ_TEST_DATA) + "/interactive/dump_lines.txt");
    std::vector<std::vector<std::string>> expected;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        // The row is added before its words are read, so a blank line in the table counts as a
        // line without items and does not shift those after it.
        expected.emplace_back();
        for (std::string w; words >> w;) expected.back().push_back(w);
    }
    const auto& layout = bj::interactiveDataLayout();
    ASSERT_EQ(expected.size(), 58u);
    ASSERT_EQ(layout.size(), 58u);
    int items = 0;
    for (std::size_t l = 0; l < layout.size(); ++l) {
        std::vector<std::string> names;
        for (const bj::DumpItem& item : layout[l]) {
            names.emplace_back(item.field->name);
            // Of an array only the last element is in the file, so a recall cannot bring back the
            // others.
            EXPECT_EQ(item.index, item.field->lastIndex()) << item.field->name;
            ++items;
        }
        EXPECT_EQ(names, expected[l]) << "line " << l + 1;
    }
    // The total guards against a change made to the table and the layout alike, which the
    // comparison of names would let through.
    EXPECT_EQ(items, 181);
}

TEST(InteractiveDump, WrittenLinesMatchTheWorkedExamples) {
    ProgramState st{};
    st.StrategyFileName = "BaseStrategy";
    st.ScenarioFileName = "BaseScenario";
    st.CasinoFileName = "BaseCasino";
    st.DealerStopRule = 0;
    st.SplitsAllowed = 4;
    st.NumberOfDecks = st.ShoeDeckCount = 8;
    st.DealerCardCount = 2;
    st.PlayerTurnOver = 0;
    st.HandBusted = 0;
    st.ActiveHand = 1;
    const auto dump = bj::formatInteractiveData(st);
    ASSERT_TRUE(dump);
    const auto lines = splitLines(*dump);
    ASSERT_EQ(lines.size(), 58u);
    // splitLines gives the same lines with or without a final line break, so the break is checked
    // on the dump itself.
    EXPECT_EQ(dump->substr(dump->size() - 2), "\r\n");
    EXPECT_EQ(lines[0], "\"\"");
    // The first name with its quotes is exactly 14 characters, so the second starts at column 14
    // with no blank between them. Two names of 14 and the line break make 30.
    EXPECT_EQ(lines[1] + "\r\n", "\"BaseStrategy\"\"BaseScenario\"\r\n");
    EXPECT_EQ(lines[1].size() + 2, 30u);
    const std::string twelve(12, ' ');
    // Dealer cards 2, turn not over, not busted, active hand 1.
    EXPECT_EQ(lines[7] + "\r\n", " 2" + twelve + " 0" + twelve + " 0" + twelve + " 1 \r\n");
    EXPECT_EQ(lines[7].size() + 2, 47u);
    // A line of texts and numbers: the outcome text and the note.
    EXPECT_EQ(lines[9], "\"\"            \"\"");
}

TEST(InteractiveDump, EveryDumpedFieldReadsBackExactly) {
    const auto saved = distinctiveState();
    const auto dump = bj::formatInteractiveData(*saved);
    ASSERT_TRUE(dump);
    EXPECT_EQ(splitLines(*dump).size(), 58u);

    auto target = std::make_unique<ProgramState>();
    // These four are not dumped. They get values other than the default so that a recall which
    // reset the whole state would be noticed.
    target->StopRequested = 1;
    target->Shoe[5] = 7;
    target->HandCards[3][2] = 9;
    target->StrategyCellWins[4][12] = 77;
    ASSERT_TRUE(bj::readInteractiveData(*dump, *target));
    expectDumpedFieldsEqual(*saved, *target);
    EXPECT_EQ(target->StrategyFileName, "my strategy, tight");
    EXPECT_EQ(target->StatisticsRowPrefix, "P ");
    EXPECT_EQ(target->HandOutcomeTexts[15], "Dealer Busts");
    EXPECT_EQ(target->ControlFileSpare, "");
    EXPECT_EQ(target->PlayerBankroll, 1.0 / 3.0);
    EXPECT_EQ(target->TotalHands, 9007199254740991);
    // Not in the file: left as they were.
    EXPECT_EQ(target->StopRequested, 1);
    EXPECT_EQ(target->Shoe[5], 7);
    EXPECT_EQ(target->HandCards[3][2], 9);
    EXPECT_EQ(target->StrategyCellWins[4][12], 77);
    // Written again, the recalled state gives the same bytes.
    EXPECT_EQ(bj::formatInteractiveData(*target), dump);
}

// A text the file could not hold as it is: a double quote would end it early, a line break would
// change the file's lines.
TEST(InteractiveDump, TextThatCouldNotReadBackIsNotWritten) {
    for (const char* text : {"say \"hi\"", "Dealer\r\nBusts", "a\nb", "a\rb"}) {
        auto st = distinctiveState();
        st->HandOutcomeTexts[15] = text;
        // The whole dump is refused because of one text; no shortened or altered version is
        // returned.
        EXPECT_FALSE(bj::formatInteractiveData(*st)) << text;
    }
}

// What the reader takes, the writer writes back as it was: texts with a line break, and bare texts
// with a double quote, are refused.
TEST(InteractiveDump, TextsTheWriterCouldNotWriteBackAreRefused) {
    const auto saved = distinctiveState();
    const std::string good = *bj::formatInteractiveData(*saved);
    const std::string quoted = "\"Dealer Busts\"";
    ASSERT_NE(good.find(quoted), std::string::npos);
    // The first line holds one text, ControlFileSpare, written as "".
    ASSERT_EQ(good.substr(0, 4), "\"\"\r\n");
    // Each replacement works on a copy, so good stays whole for the next case. The first two put a
    // line break inside a quoted text, the third a quote inside a bare one.
    for (const std::string& bad : {std::string(good).replace(good.find(quoted), quoted.size(), "\"Dealer\r\nBusts\""),
                                   std::string(good).replace(good.find(quoted), quoted.size(), "\"Dealer\nBusts\""),
                                   "abc\"def" + good.substr(2)}) {
        auto target = std::make_unique<ProgramState>();
        // This field is the first item of the dump. A reader that stored items as it met them
        // would already have overwritten it when it reached a bad text further on.
        target->ControlFileSpare = "keep";
        EXPECT_FALSE(bj::readInteractiveData(bad, *target)) << bad.substr(0, 20);
        EXPECT_EQ(target->ControlFileSpare, "keep");
    }
    // A bare text without a quote is read, and written back quoted.
    auto target = std::make_unique<ProgramState>();
    // The blanks at the end of a bare text are dropped, the one inside it is kept. Written back,
    // its 10 characters, two quotes and the line break make the 14 compared below.
    ASSERT_TRUE(bj::readInteractiveData("plain text  " + good.substr(2), *target));
    EXPECT_EQ(target->ControlFileSpare, "plain text");
    EXPECT_EQ(bj::formatInteractiveData(*target)->substr(0, 14), "\"plain text\"\r\n");
}

// One way to spoil a good dump. The description also becomes the test's name.
struct Damage {
    const char* what;
    const char* field;  // a number item replaced; null for the cut
    const char* token;
};

class DamagedDump : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedDump, ChangesNoField) {
    const auto saved = distinctiveState();
    const std::string good = *bj::formatInteractiveData(*saved);
    const Damage& d = GetParam();
    std::string bad;
    if (d.field == nullptr) {
        // Ends before the last line's three items.
        bad = good.substr(0, good.rfind("\r\n", good.size() - 3) + 2);
    } else {
        bad = withNumber(good, d.field, d.token);
    }
    ASSERT_NE(bad, good);

    auto target = std::make_unique<ProgramState>();
    // Values unlike those in the dump, so that any item stored before the refusal shows up against
    // the copy taken below.
    target->ShoeDeckCount = 2;
    target->StrategyFileName = "keep";
    target->PlayerBankroll = 12.5;
    const ProgramState before = *target;
    EXPECT_FALSE(bj::readInteractiveData(bad, *target)) << d.what;
    expectDumpedFieldsEqual(before, *target);
}

// Each token replaces one number in the state of distinctiveState, and several are wrong only next
// to its other values: 417 is one past 8 * 52 cards, and 301 discards exceed the 300 cards taken.
// Others look right once they are doubles: 9007199254740993 rounds to 2^53 and 4.0000000000000001
// to 4, both in range, so they are caught only on their written digits. 1e400 is beyond the
// largest double.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDump,
    ::testing::Values(Damage{"ends early", nullptr, nullptr},
                      Damage{"not a number", "PlayerBankroll", "abc"},
                      Damage{"fraction in a whole-number field", "HandsInPlay", "2.5"},
                      Damage{"decks above 8", "ShoeDeckCount", "9"},
                      Damage{"decks below 2", "NumberOfDecks", "1"},
                      Damage{"position beyond the shoe", "ShoePosition", "417"},
                      Damage{"burn end beyond the shoe", "BurnEndPosition", "500"},
                      Damage{"tray larger than the cards taken", "DiscardCount", "301"},
                      Damage{"hand number 16", "CurrentHand", "16"},
                      Damage{"negative hand count", "HandsInPlay", "-1"},
                      Damage{"active hand 16", "ActiveHand", "16"},
                      Damage{"card count 16", "DealerCardCount", "16"},
                      Damage{"last hand's card count 16", "HandCardCounts", "16"},
                      Damage{"strategy row 71", "StrategyCellRow", "71"},
                      Damage{"dealer card 11", "StrategyCellUpCard", "11"},
                      Damage{"scenario box -2", "SelectedScenarioField", "-2"},
                      Damage{"count beyond exact doubles", "TotalHands", "9223372036854775807"},
                      Damage{"count one past 2^53", "TotalHands", "9007199254740993"},
                      Damage{"negative count one past 2^53", "ConsecutiveLosses", "-9007199254740993"},
                      Damage{"negative next bet", "CurrentBet", "-5"},
                      Damage{"next bet above any scenario's", "CurrentBet", "2000000000000"},
                      // Every field in the range play can reach.
                      Damage{"reshuffles beyond a shoe's", "ReshuffleCount", "100"},
                      Damage{"reshuffles at the largest int", "ReshuffleCount", "2147483647"},
                      Damage{"negative splits", "SplitsAllowed", "-5"},
                      Damage{"no splits at all", "SplitsAllowed", "0"},
                      Damage{"splits beyond unlimited", "SplitsAllowed", "12"},
                      Damage{"negative run", "ConsecutiveLosses", "-5"},
                      Damage{"negative count", "HandWins", "-1"},
                      Damage{"flag 2", "HandWasSplit", "2"},
                      Damage{"cut card beyond its decks", "CutCardPosition", "289"},
                      Damage{"hard total beyond 15 tens", "HandHardTotals", "151"},
                      Damage{"soft total above 21", "SoftTotal", "22"},
                      Damage{"result code 3", "HandResultCodes", "3"},
                      Damage{"card value 11", "DealerCards", "11"},
                      Damage{"suit 5", "DealerCardSuits", "5"},
                      Damage{"upgrade factor below 0", "UpgradeFactor", "-1"},
                      Damage{"money not finite", "PlayerBankroll", "1e400"},
                      // Whole numbers judged on their digits, however far out the fraction is.
                      Damage{"decks a fraction past a double's digits", "ShoeDeckCount", "4.0000000000000001"},
                      Damage{"hand a fraction below 1", "CurrentHand", "0.99999999999999999"},
                      Damage{"count 2^53 + 1 with a point", "TotalHands", "9007199254740993.0"},
                      Damage{"fraction in an exponent form", "HandsInPlay", "15e-1"}),
    [](const auto& info) {
        // Test names may not hold blanks or signs, so these become underscores. Two descriptions
        // that differ only in such characters would give the same name, which GoogleTest rejects.
        std::string s = info.param.what;
        for (char& c : s)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return s;
    });

// Whole-number items in any form whose digits hold no fraction, counts up to 2^53 and no further;
// the save writes each back in its plain form.
TEST(InteractiveDump, WholeNumbersReadInEveryFormTheirDigitsAllow) {
    const auto saved = distinctiveState();
    const std::string good = *bj::formatInteractiveData(*saved);
    // A field, the form put into the dump, and the plain form the save must give for it.
    struct Case {
        const char* field;
        const char* token;
        const char* written;
    };
    // The first is the largest count accepted. 150e-1 is 15 and has no fraction, unlike the 15e-1
    // refused above, and -0 is written without its sign.
    for (const Case& c : {Case{"TotalHands", "9007199254740992", "9007199254740992"},
                          Case{"TotalHands", "9007199254740991", "9007199254740991"},
                          Case{"TotalHands", "9.007199254740992e15", "9007199254740992"},
                          Case{"NumberOfDecks", "4.0000000000000000", "4"},
                          Case{"HandsInPlay", "1e1", "10"},
                          Case{"HandsInPlay", "150e-1", "15"},
                          Case{"HandsInPlay", "+3", "3"},
                          Case{"SelectedScenarioField", "-1.0", "-1"},
                          Case{"ConsecutiveLosses", "-0", "0"}}) {
        auto target = std::make_unique<ProgramState>();
        ASSERT_TRUE(bj::readInteractiveData(withNumber(good, c.field, c.token), *target)) << c.token;
        // A second state reads the plain form, so the two dumps must agree in every item and not
        // just in the one replaced.
        auto plain = std::make_unique<ProgramState>();
        ASSERT_TRUE(bj::readInteractiveData(withNumber(good, c.field, c.written), *plain)) << c.written;
        const auto again = bj::formatInteractiveData(*target);
        ASSERT_TRUE(again) << c.token;
        EXPECT_EQ(again, bj::formatInteractiveData(*plain)) << c.token;
        // The blanks on both sides keep a short number such as 4 from matching inside a longer
        // one.
        EXPECT_NE(again->find(std::string(" ") + c.written + " "), std::string::npos) << c.token;
    }
}

TEST(InteractiveDump, UnterminatedQuoteChangesNoField) {
    const auto saved = distinctiveState();
    std::string dump = *bj::formatInteractiveData(*saved);
    // The last text item (the help topic, line 57) loses its closing quote and the rest.
    const std::size_t help = dump.find("\"#Interactive#\"");
    ASSERT_NE(help, std::string::npos);
    // With its quotes the topic is 15 characters long; keeping 14 leaves the opening quote and the
    // text, and drops the closing quote.
    dump = dump.substr(0, help + 14);
    ProgramState target{};
    EXPECT_FALSE(bj::readInteractiveData(dump, target));
    // The name stands on the second line, long before the damage, so it would be filled if items
    // were stored while reading.
    EXPECT_EQ(target.StrategyFileName, "");
}

TEST(InteractiveDump, ReaderTakesItemsAcrossLines) {
    // The lines carry no meaning for the reader: one item per line reads the same.
    const auto saved = distinctiveState();
    std::string oneItemALine;
    for (const auto& line : bj::interactiveDataLayout()) {
        for (const bj::DumpItem& item : line) {
            // A new writer for each item starts at the first column, so no spacing from an earlier
            // item gets into the line.
            bj::TextWriter w;
            if (item.field->isText())
                w.quoted(item.field->getText(*saved, item.index));
            else
                w.number(item.field->getNumber(*saved, item.index));
            oneItemALine += w.str() + "\r\n";
        }
    }
    ProgramState target{};
    ASSERT_TRUE(bj::readInteractiveData(oneItemALine, target));
    expectDumpedFieldsEqual(*saved, target);
}

}  // namespace
