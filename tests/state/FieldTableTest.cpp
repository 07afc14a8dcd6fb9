/*
 * Checks the table that describes the program state field by field, against a reference list and
 * against the state itself. Each table entry carries a name, a kind, bounds and accessors that
 * reach one element through a flat index. The tests compare the descriptions with a text file,
 * then read and write a fresh state through the accessors, and last set members directly to see
 * which flat index finds them. A change to a state field therefore has to be matched in the table
 * and in the reference list.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <sstream>

#include "state/FieldTable.h"
#include "state/ProgramState.h"

namespace {

const char* kindName(bj::FieldKind k) {
    switch (k) {
        case bj::FieldKind::Number: return "number";
        case bj::FieldKind::Text: return "text";
        case bj::FieldKind::NumberArray: return "number_array";
        case bj::FieldKind::TextArray: return "text_array";
    }
    // Reached only for a value outside the four kinds. The question mark then makes the comparison
    // with the reference line fail.
    return "?";
}

// A negative first bound marks a single value, written "-", and a negative second bound an array
// of one dimension. Bounds of 10 and 70 give "10,70".
std::string boundsOf(const bj::FieldInfo& f) {
    if (f.bound1 < 0) return "-";
    return f.bound2 < 0 ? std::to_string(f.bound1) : std::to_string(f.bound1) + "," + std::to_string(f.bound2);
}

TEST(FieldTable, DeclarationOrderPositionsKindsAndBounds) {
    std::ifstream in(BJ_TEST_DATA "/state/declaration_order.txt");
    ASSERT_TRUE(in);
    std::string line;
    std::size_t i = 0;
    const auto& table = bj::fieldTable();
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Checked before the table is indexed, so a list longer than the table stops the test
        // here.
        ASSERT_LT(i, table.size());
        const auto& f = table[i++];
        std::ostringstream got;
        got << f.position << ' ' << f.name << ' ' << f.group << ' ' << kindName(f.kind) << ' ' << boundsOf(f);
        EXPECT_EQ(got.str(), line);
    }
    // Without this count an empty or shortened list would pass the loop above.
    EXPECT_EQ(i, 182u);
}

TEST(FieldTable, StartValuesAreZeroAndEmpty) {
    auto st = std::make_unique<bj::ProgramState>();
    for (const auto& f : bj::fieldTable()) {
        // The accessors that fit the kind must be present before the loop below calls them.
        ASSERT_TRUE(f.isText() ? (f.getText && f.setText) : (f.getNumber && f.setNumber)) << f.name;
        for (int e = 0; e < f.elementCount(); ++e) {
            if (f.isText())
                EXPECT_EQ(f.getText(*st, e), "") << f.name << '(' << e << ')';
            else
                EXPECT_EQ(f.getNumber(*st, e), 0.0) << f.name << '(' << e << ')';
        }
    }
    EXPECT_EQ(st->Shoe.size(), 521u);
    EXPECT_EQ(st->ShoeSpareCards.size(), 521u);
    EXPECT_EQ(st->DiscardTray.size(), 521u);
    EXPECT_EQ(st->HandCards.size(), 16u);
    EXPECT_EQ(st->HandCards[0].size(), 16u);
    EXPECT_EQ(st->StrategyCellWins.size(), 11u);
    EXPECT_EQ(st->StrategyCellWins[0].size(), 71u);
}

TEST(FieldTable, EachAccessorReachesItsOwnFieldOnly) {
    // Give the last element of every field its own mark, then find each mark where it belongs
    // and nothing anywhere else: a setter that writes another field or element leaves its own
    // place empty.
    const auto& table = bj::fieldTable();
    auto st = std::make_unique<bj::ProgramState>();
    // All marks are set before the first one is checked, so a setter that strays into a field
    // handled earlier is noticed too.
    for (const auto& f : table) {
        if (f.isText())
            f.setText(*st, f.lastIndex(), "x" + std::to_string(f.position));
        else
            f.setNumber(*st, f.lastIndex(), f.position);
    }
    for (const auto& f : table) {
        for (int e = 0; e < f.elementCount(); ++e) {
            const bool mine = e == f.lastIndex();
            if (f.isText()) {
                const std::string want = mine ? "x" + std::to_string(f.position) : "";
                if (f.getText(*st, e) != want) ADD_FAILURE() << f.name << '(' << e << ')';
            } else if (f.getNumber(*st, e) != (mine ? f.position : 0)) {
                ADD_FAILURE() << f.name << '(' << e << ')';
            }
        }
    }
}

TEST(FieldTable, ArraysKeepTheIndexOrderOfTheirNames) {
    auto st = std::make_unique<bj::ProgramState>();
    const auto& table = bj::fieldTable();
    auto field = [&](std::string_view name) -> const bj::FieldInfo& {
        for (const auto& f : table)
            if (f.name == name) return f;
        // Throwing ends the test on a misspelt name, where there is no entry to return a reference
        // to.
        throw std::runtime_error("no field");
    };
    // The two indexes differ on purpose. Row by row the element is 3 * 16 + 12 = 60; with the
    // order swapped it would be 195, and 60 would read 0.
    st->HandCards[3][12] = 9;          // card 3 of hand 12
    st->StrategyCellWins[10][70] = 5;  // dealer card 10, row 70
    st->StrategyRowCells[70] = "YN";
    // Too large for 32 bits, yet small enough for a double to hold exactly, so the accessor must
    // return it unchanged.
    st->TotalHands = 123456789012;
    st->Accumulator = 2.5;
    EXPECT_EQ(field("HandCards").getNumber(*st, 3 * 16 + 12), 9);
    EXPECT_EQ(field("StrategyCellWins").getNumber(*st, field("StrategyCellWins").lastIndex()), 5);
    EXPECT_EQ(field("StrategyRowCells").getText(*st, 70), "YN");
    EXPECT_EQ(field("TotalHands").getNumber(*st, 0), 123456789012.0);
    EXPECT_EQ(field("Accumulator").getNumber(*st, 0), 2.5);
    EXPECT_EQ(field("TotalHands").type, bj::NumberType::Int64);
    EXPECT_EQ(field("Accumulator").type, bj::NumberType::Double);
    EXPECT_EQ(field("ShoePosition").type, bj::NumberType::Int);
}

}  // namespace
