/*
 * Checks how a hand is totalled, how the strategy table turns it into a decision, and which table
 * cell is credited for it. Each case fills a new ProgramState in a fixed order: strategy keys and
 * their index, cards, the dealer's up card, totals, then the call under test. The table has five
 * sections, each searched by its own kind of key: splits (rows 1 to 10), hard doubles (11 to 30),
 * soft doubles (31 to 40), soft totals (41 to 50) and hard totals (51 to 70). Results come back
 * partly as the return value and partly as fields of the state.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"

namespace {

// Cards are stored from index 1, with the card number first and the hand second. Cards left by an
// earlier, longer hand are not cleared, so callers start from a new state.
void setHand(bj::ProgramState& st, std::vector<int> cards, int hand = 1) {
    st.CurrentHand = hand;
    for (std::size_t k = 0; k < cards.size(); ++k) st.HandCards[k + 1][hand] = cards[k];
    st.PlayerCardCount = static_cast<int>(cards.size());
}

// The soft total is the hard total plus 10 when the hand holds an ace and the sum stays within 21;
// otherwise it is 0. Four aces and a 7 give 11 and 21, while three aces and a 9 give 12 and 0,
// since 22 would be too much.
TEST(Totals, HardAndSoft) {
    struct Case { std::vector<int> cards; int hard, soft; };
    const Case cases[] = {
        {{1, 1}, 2, 12}, {{1, 10}, 11, 21}, {{1, 6, 10}, 17, 0}, {{10, 6}, 16, 0}, {{1}, 1, 11},
        {{1, 1, 1, 1, 7}, 11, 21}, {{1, 1, 1, 9}, 12, 0}, {{}, 0, 0},
    };
    for (const auto& c : cases) {
        bj::ProgramState st;
        setHand(st, c.cards, 3);
        bj::ComputeHandTotals(st, bj::HandSide::Player, st.PlayerCardCount);
        EXPECT_EQ(st.HardTotal, c.hard);
        EXPECT_EQ(st.SoftTotal, c.soft);
        for (std::size_t k = 0; k < c.cards.size(); ++k) st.DealerCards[k + 1] = c.cards[k];
        // The player's cards were dealt to hand 3, so moving the current hand away shows that the
        // dealer's side does not read through it.
        st.CurrentHand = 1;  // the dealer's totals ignore the current hand
        bj::ComputeHandTotals(st, bj::HandSide::Dealer, static_cast<int>(c.cards.size()));
        EXPECT_EQ(st.HardTotal, c.hard);
        EXPECT_EQ(st.SoftTotal, c.soft);
    }
    bj::ProgramState st;
    setHand(st, {10, 10, 5});
    bj::ComputeHandTotals(st, bj::HandSide::Player, 2);  // only the first count cards
    EXPECT_EQ(st.HardTotal, 20);
}

// A strategy row change for one case: row, letters.
struct Change { int row; const char* cells; int key = -1; };  // cells nullptr: keep; key -1: keep

// The default strategy with the case's changes.
void setStrategy(bj::ProgramState& st, const std::vector<Change>& changes) {
    // The defaults go in first because they fill all 70 rows and would wipe out the case's
    // changes.
    bjtest::setDefaultStrategy(st);
    for (const auto& ch : changes) {
        if (ch.cells) st.StrategyRowCells[ch.row] = ch.cells;
        // Key 99 serves the cases as a way to take a row out: no hand here totals 99, so the row
        // keeps its letters but is not found.
        if (ch.key >= 0) st.StrategyRowKeys[ch.row] = ch.key;
    }
    // setDefaultStrategy has already built an index, but from the default keys; without this
    // second pass, lookups would not see the changed ones.
    bj::IndexStrategyRows(st);  // as the loaders do after setting the keys
}

// One hand, the table it is played by, and everything DecidePlay should leave in the state.
struct DecideCase {
    const char* name;
    std::vector<int> cards;
    int up;
    int handsInPlay;
    int splitsAllowed;
    std::vector<Change> changes;
    bj::PlayDecision decision;
    int blackjack, acesSplit, doubled, stoodSoft;
    // Split and Hit results record no cell; standing and doubling do.
    int cellRow;  // -1: nothing recorded
    const char* note;
};

TEST(DecidePlay, ByTheStrategyTable) {
    // A row has ten letters, one for each up card from ace to ten, so an up card of 7 reads the
    // seventh. Rows of equal letters keep a case independent of the up card.
    const char* Y = "YYYYYYYYYY";
    const char* N = "NNNNNNNNNN";
    const DecideCase cases[] = {
        {"blackjack stands by soft 21, not split or doubled", {1, 10}, 6, 1, 4, {{10, Y}, {40, Y}}, bj::PlayDecision::Stand, 1, 0, 0, 0, 50, ""},
        {"blackjack with a Y in soft 21 still stands", {10, 1}, 6, 1, 4, {{50, Y}}, bj::PlayDecision::Stand, 1, 0, 0, 0, 50, ""},
        {"blackjack without a soft-21 row stands, not by hard 11", {1, 10}, 6, 1, 4, {{50, nullptr, 99}}, bj::PlayDecision::Stand, 1, 0, 0, 0, 50, ""},
        {"ace and ten after a split is no blackjack", {1, 10}, 6, 2, 4, {}, bj::PlayDecision::Stand, 0, 0, 0, 1, 50, "Soft"},
        {"pair of aces splits", {1, 1}, 5, 1, 4, {}, bj::PlayDecision::Split, 0, 1, 0, 0, -1, ""},
        {"jack and king are a pair", {10, 10}, 5, 1, 4, {{10, Y}}, bj::PlayDecision::Split, 0, 0, 0, 0, -1, ""},
        {"splits allowed 1: never split, hard double row next", {5, 5}, 5, 1, 1, {{5, Y}}, bj::PlayDecision::DoubleDown, 0, 0, 1, 0, 19, "Double Down"},
        {"third hand at limit 3 is not split", {9, 9}, 5, 3, 3, {{9, Y}}, bj::PlayDecision::Stand, 0, 0, 0, 0, 67, ""},
        {"fifteen hands: no split", {9, 9}, 5, 15, 0, {{9, Y}}, bj::PlayDecision::Stand, 0, 0, 0, 0, 67, ""},
        {"unlimited below 11 hands splits", {9, 9}, 5, 10, 11, {{9, Y}}, bj::PlayDecision::Split, 0, 0, 0, 0, -1, ""},
        {"unlimited at 11 hands does not split", {9, 9}, 5, 11, 11, {{9, Y}}, bj::PlayDecision::Stand, 0, 0, 0, 0, 67, ""},
        {"aces marked N for split go to soft double row key 1", {1, 1}, 5, 1, 4, {{1, N}, {31, Y}}, bj::PlayDecision::DoubleDown, 0, 0, 1, 0, 31, "Double Down"},
        {"soft double row N decides over the hard row", {1, 6}, 5, 1, 4, {{36, N}, {16, Y}, {46, N}}, bj::PlayDecision::Stand, 0, 0, 0, 1, 46, "Soft"},
        {"soft double row Y doubles", {6, 1}, 5, 1, 4, {{36, Y}}, bj::PlayDecision::DoubleDown, 0, 0, 1, 0, 36, "Double Down"},
        {"no soft double row for the key: hard double rows", {1, 6}, 5, 1, 4, {{36, nullptr, 99}, {16, Y}}, bj::PlayDecision::DoubleDown, 0, 0, 1, 0, 16, "Double Down"},
        {"a mark other than N acts in a double row", {6, 4}, 5, 1, 4, {{19, "NNNNxNNNNN"}}, bj::PlayDecision::DoubleDown, 0, 0, 1, 0, 19, "Double Down"},
        {"default doubles hard 11", {6, 5}, 10, 1, 4, {}, bj::PlayDecision::DoubleDown, 0, 0, 1, 0, 20, "Double Down"},
        {"three cards never double or split", {2, 3, 5}, 5, 1, 4, {{19, Y}}, bj::PlayDecision::Hit, 0, 0, 0, 0, -1, ""},
        {"soft 17 hits by default", {1, 6}, 5, 1, 4, {}, bj::PlayDecision::Hit, 0, 0, 0, 0, -1, ""},
        {"soft 18 stands", {1, 2, 5}, 9, 1, 4, {}, bj::PlayDecision::Stand, 0, 0, 0, 1, 47, "Soft"},
        {"hard 16 hits, hard 17 stands", {10, 7}, 9, 1, 4, {}, bj::PlayDecision::Stand, 0, 0, 0, 0, 66, ""},
        {"a mark other than Y stands in a hard row", {10, 7}, 9, 1, 4, {{66, "NNNNNNNNxN"}}, bj::PlayDecision::Stand, 0, 0, 0, 0, 66, ""},
        {"hard total without a row hits", {10, 7}, 9, 1, 4, {{66, nullptr, 99}}, bj::PlayDecision::Hit, 0, 0, 0, 0, -1, ""},
        {"mark by up card column", {10, 6}, 7, 1, 4, {{65, "NNNNNNYNNN"}}, bj::PlayDecision::Hit, 0, 0, 0, 0, -1, ""},
        {"soft total above 21 made 0 uses hard rows", {1, 6, 10}, 10, 1, 4, {}, bj::PlayDecision::Stand, 0, 0, 0, 0, 66, ""},
    };
    // Row numbers follow from the section's offset. A pair of fives with splitting off has hard
    // total 10, so its double row is 9 + 10 = 19; a pair of nines that may not split stands on
    // hard 18, row 49 + 18 = 67. A soft double row goes by the card beside the ace: ace and 6 use
    // row 30 + 6 = 36.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bj::ProgramState st;
        setStrategy(st, c.changes);
        // The hand sits in place 2 even where one hand is in play, so the blackjack cases depend
        // on the number of hands and not on which hand is current.
        setHand(st, c.cards, 2);
        // The second dealer card is the up card, which picks the letter within a row.
        st.DealerCards[2] = c.up;
        // A round counts its hands in both: every split adds one to each.
        st.HandsInPlay = st.SplitHands = c.handsInPlay;
        st.SplitsAllowed = c.splitsAllowed;
        // No row or up card is -1, so a cell that was never recorded can be told from one that
        // was.
        st.StrategyCellRow = -1;
        st.StrategyCellUpCard = -1;
        // A leftover note shows that DecidePlay replaces it in every case, with an empty one where
        // there is nothing to say.
        st.HandNote = "old";
        // Totals come before the decision: ace, 6 and 10 have soft total 0 and hard total 17,
        // which sends the hand to row 66 instead of the soft rows.
        bj::ComputeHandTotals(st, bj::HandSide::Player, st.PlayerCardCount);
        EXPECT_EQ(bj::DecidePlay(st), c.decision);
        EXPECT_EQ(st.HandIsBlackjack, c.blackjack);
        EXPECT_EQ(st.AcesSplit, c.acesSplit);
        EXPECT_EQ(st.HandDoubled, c.doubled);
        EXPECT_EQ(st.HandStoodSoft, c.stoodSoft);
        EXPECT_EQ(st.StrategyCellRow, c.cellRow);
        EXPECT_EQ(st.StrategyCellUpCard, c.cellRow < 0 ? -1 : c.up);
        EXPECT_EQ(st.HandNote, c.note);
    }
}

// Each lookup sees its own section only: the hand's key is taken from its row in the section
// and given to the rows just before and after it, marked so that a lookup reaching them would
// decide otherwise.
TEST(DecidePlay, EachLookupStaysWithinItsSection) {
    // In the first case the nines lose their split row, and row 11 offers key 9 with a Y. A split
    // lookup running one row too far would split; one that stops at row 10 leaves hard 18 to
    // stand.
    const char* Y = "YYYYYYYYYY";
    const char* N = "NNNNNNNNNN";
    struct Case {
        const char* name;
        std::vector<int> cards;
        std::vector<Change> changes;
        bj::PlayDecision decision;
    };
    const Case cases[] = {
        {"split rows end at row 10", {9, 9}, {{9, nullptr, 99}, {11, Y, 9}}, bj::PlayDecision::Stand},
        {"double hard rows are 11 to 30", {5, 6}, {{20, nullptr, 99}, {10, Y, 11}, {31, Y, 11}}, bj::PlayDecision::Hit},
        {"double soft rows are 31 to 40", {1, 6}, {{36, nullptr, 99}, {30, Y, 6}, {41, Y, 6}}, bj::PlayDecision::Hit},
        {"soft rows are 41 to 50", {1, 2, 5}, {{47, nullptr, 99}, {40, N, 18}, {51, N, 18}}, bj::PlayDecision::Hit},
        {"hard rows begin at row 51", {10, 7}, {{66, nullptr, 99}, {50, N, 17}}, bj::PlayDecision::Hit},
    };
    // With its own row gone, a hand falls through to the next lookup. Ace, 2 and 5 without a soft
    // 18 row are played as hard 8, which hits, whereas either neighbour marked N would have made
    // them stand.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bj::ProgramState st;
        setStrategy(st, c.changes);
        setHand(st, c.cards);
        st.DealerCards[2] = 5;
        st.HandsInPlay = 1;
        st.SplitsAllowed = 4;
        bj::ComputeHandTotals(st, bj::HandSide::Player, st.PlayerCardCount);
        EXPECT_EQ(bj::DecidePlay(st), c.decision);
    }
}

// The cell is worked out from the finished hand, not remembered from the decision. A doubled 6 and
// 4 that drew an ace counts as hard 11, row 20, not as the 10 it was doubled on. A doubled hand
// starting with an ace goes by the other starting card, and an undoubled one uses the soft rows
// only when the ace is among its first two cards.
TEST(FindStrategyCell, DescribesTheHandAtTheEndOfItsPlay) {
    struct Case { const char* name; std::vector<int> cards; int doubled, blackjack, row; };
    const Case cases[] = {
        {"doubled ace 5 9: soft double row key 5", {1, 5, 9}, 1, 0, 35},
        {"doubled 6 4 1: hard double row by hard total", {6, 4, 1}, 1, 0, 20},
        {"stood 5 2 ace: the ace came late, hard row 8", {5, 2, 1}, 0, 0, 57},
        {"ace 5 10: soft 0, hard row 16", {1, 5, 10}, 0, 0, 65},
        {"blackjack: row 50 without a key", {1, 10}, 0, 1, 50},
        {"ace 7: soft row 18", {7, 1}, 0, 0, 47},
        {"hard 19", {10, 9}, 0, 0, 68},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bj::ProgramState st;
        bjtest::setDefaultStrategy(st);
        if (c.blackjack) st.StrategyRowKeys[50] = 99;  // no key comparison for a blackjack
        // Needed again after the blackjack case has changed the key of row 50.
        bj::IndexStrategyRows(st);
        setHand(st, c.cards, 4);
        st.DealerCards[2] = 3;
        st.HandDoubled = c.doubled;
        st.HandIsBlackjack = c.blackjack;
        // A note from earlier play, which the lookup has to clear.
        st.HandNote = "DD";
        bj::ComputeHandTotals(st, bj::HandSide::Player, st.PlayerCardCount);
        bj::FindStrategyCell(st);
        EXPECT_EQ(st.StrategyCellRow, c.row);
        EXPECT_EQ(st.StrategyCellUpCard, 3);
        EXPECT_EQ(st.HandNote, "");
    }
    // No row found: the previous cell stays.
    bj::ProgramState st;
    // This state was given no strategy, so hard 19 matches nothing. A caller who must tell a miss
    // from a hit has to reset the cell beforehand, as the next test does with -1.
    setHand(st, {10, 9});
    st.DealerCards[2] = 3;
    st.StrategyCellRow = 12;
    st.StrategyCellUpCard = 7;
    bj::ComputeHandTotals(st, bj::HandSide::Player, 2);
    bj::FindStrategyCell(st);
    EXPECT_EQ(st.StrategyCellRow, 12);
    EXPECT_EQ(st.StrategyCellUpCard, 7);
}

}  // namespace

// The rows are found through an index of their keys: it follows every change of the keys, takes
// the first of two equal keys, skips fractional ones and still finds a key beyond its range.
TEST(FindStrategyCell, FollowsTheKeysAsIndexed) {
    // Keys are doubles here because the table can hold fractions such as 19.5, which no whole
    // total equals.
    struct Case { const char* name; std::vector<std::pair<int, double>> keys; std::vector<int> cards; int row; };
    const Case cases[] = {
        {"the default hard 19", {}, {10, 9}, 68},
        {"a key moved to another row", {{68, 99}, {55, 19}}, {10, 9}, 55},
        {"the first of two equal keys", {{60, 19}}, {10, 9}, 60},
        {"a fractional key matches no hand", {{68, 19.5}}, {10, 9}, -1},
        {"a key beyond the index", {{70, 40}}, {10, 10, 10, 10}, 70},
    };
    // The default row for hard 19 is 68. Giving row 60 the same key makes 60 the answer, as the
    // lower row wins. Four tens total 40, which only the changed key of row 70 matches.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bj::ProgramState st;
        bjtest::setDefaultStrategy(st);
        for (const auto& [row, key] : c.keys) st.StrategyRowKeys[row] = key;
        // The index is rebuilt after the last key change, since lookups go through it and not
        // through the keys as they stand.
        bj::IndexStrategyRows(st);
        setHand(st, c.cards, 4);
        st.DealerCards[2] = 3;
        st.StrategyCellRow = -1;
        bj::ComputeHandTotals(st, bj::HandSide::Player, st.PlayerCardCount);
        bj::FindStrategyCell(st);
        EXPECT_EQ(st.StrategyCellRow, c.row);
    }
}
