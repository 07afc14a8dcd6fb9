// A recall of "inter.dat" brings back the money, the counters, the rules and the shoe's positions,
// but not the cards they refer to. Whatever the file holds and whenever it is saved or recalled,
// every card of the shoe stays in exactly one place, no card outside 1..10 reaches the table, and
// the buttons offer only the moves the table can play.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "InteractiveFixture.h"
#include "interactive/InteractiveData.h"
#include "state/Random.h"

namespace {

using bj::ProgramState;
using itest::InteractiveTest;
using itest::kBetweenRounds;

// The cards on the table during a round: each hand's cards up to its count (the hand in play up to
// PlayerCardCount, which runs ahead of its stored count until the hand is stored) and the dealer's.
std::vector<int> tableCards(const ProgramState& st) {
    std::vector<int> cards;
    for (int h = 1; h <= std::min(st.HandsInPlay, bj::kMaxHands); ++h) {
        int n = st.HandCardCounts[h];
        if (h == st.CurrentHand) n = std::max(n, st.PlayerCardCount);
        for (int k = 1; k <= std::min(n, bj::kMaxCards); ++k) cards.push_back(st.HandCards[k][h]);
    }
    for (int k = 1; k <= std::min(st.DealerCardCount, bj::kMaxCards); ++k) cards.push_back(st.DealerCards[k]);
    return cards;
}

// The shoe after its position, the tray and (during a round) the table hold the full decks between
// them, every card a value 1..10.
::testing::AssertionResult cardsKept(const ProgramState& st, bool inRound) {
    const int decks = st.ShoeDeckCount;
    if (decks < 2 || decks > 8) return ::testing::AssertionFailure() << "decks " << decks;
    const int n = 52 * decks;
    if (!(0 <= st.DiscardCount && st.DiscardCount <= st.ShoePosition && st.ShoePosition <= n))
        return ::testing::AssertionFailure() << "tray " << st.DiscardCount << ", position " << st.ShoePosition;
    std::array<int, 11> count{};
    auto add = [&count](int v, const char* where) -> ::testing::AssertionResult {
        if (v < 1 || v > 10) return ::testing::AssertionFailure() << "card " << v << " in " << where;
        ++count[static_cast<std::size_t>(v)];
        return ::testing::AssertionSuccess();
    };
    for (int p = st.ShoePosition + 1; p <= n; ++p)
        if (auto r = add(st.Shoe[p], "the shoe"); !r) return r;
    for (int k = 1; k <= st.DiscardCount; ++k)
        if (auto r = add(st.DiscardTray[k], "the tray"); !r) return r;
    if (inRound)
        for (int v : tableCards(st))
            if (auto r = add(v, "the table"); !r) return r;
    for (int v = 1; v <= 10; ++v)
        if (count[static_cast<std::size_t>(v)] != (v == 10 ? 16 : 4) * decks)
            return ::testing::AssertionFailure() << count[static_cast<std::size_t>(v)] << " cards of " << v << " in "
                                                 << decks << " decks";
    return ::testing::AssertionSuccess();
}

// A shoe just shuffled (position 1, the burn card alone in the tray) holds exactly its decks.
::testing::AssertionResult newShoeWhole(const ProgramState& st) {
    if (st.ShoePosition != 1 || st.DiscardCount != 1) return ::testing::AssertionSuccess();
    std::array<int, 11> count{};
    for (int p = 1; p <= 52 * st.ShoeDeckCount; ++p) ++count[static_cast<std::size_t>(std::clamp(st.Shoe[p], 0, 10))];
    for (int v = 1; v <= 10; ++v)
        if (count[static_cast<std::size_t>(v)] != (v == 10 ? 16 : 4) * st.ShoeDeckCount)
            return ::testing::AssertionFailure() << "a new shoe of " << st.ShoeDeckCount << " decks holds "
                                                 << count[static_cast<std::size_t>(v)] << " cards of " << v;
    return count[0] == 0 ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "a new shoe holds a 0";
}

// Between rounds only Deal is on; during a round a button is on only for the hand in play, while its
// turn lasts, and Split only for a pair. A round whose buttons are all off shows another hand in the
// browser.
::testing::AssertionResult onlyPlayableMoves(const bj::frmInteractive& w, const ProgramState& st) {
    const bool turn = w.comHit.enabled() || w.comDD.enabled() || w.comStay.enabled();
    if (w.comDeal.enabled()) {
        if (turn || w.comSplit.enabled()) return ::testing::AssertionFailure() << "Deal with another button";
        return ::testing::AssertionSuccess();
    }
    if (!turn && !w.comSplit.enabled())
        return w.scrHandSplit.visible() ? ::testing::AssertionSuccess()
                                        : ::testing::AssertionFailure() << "a round with no move and no browser";
    const int h = st.CurrentHand;
    if (st.PlayerTurnOver != 0 || h < 1 || h > st.HandsInPlay || h != st.ActiveHand || st.HandBusted != 0 ||
        st.PlayerCardCount < 1)
        return ::testing::AssertionFailure() << "a move for hand " << h << " of " << st.HandsInPlay << " (active "
                                             << st.ActiveHand << ", turn over " << st.PlayerTurnOver << ", busted "
                                             << st.HandBusted << ", cards " << st.PlayerCardCount << ")";
    if (w.comSplit.enabled() && !(st.PlayerCardCount == 2 && st.HandCards[1][h] == st.HandCards[2][h]))
        return ::testing::AssertionFailure() << "Split without a pair";
    return ::testing::AssertionSuccess();
}

// After a recall: the table between rounds, cards and round outputs hidden.
::testing::AssertionResult tableBetweenRounds(const bj::frmInteractive& w) {
    if (w.comSplit.enabled() || w.comDD.enabled() || w.comHit.enabled() || w.comStay.enabled() || !w.comDeal.enabled())
        return ::testing::AssertionFailure() << "buttons of a round";
    for (int i = 0; i < w.Image1.size(); ++i)
        if (w.Image1[i].visible()) return ::testing::AssertionFailure() << "player card " << i << " shows";
    for (int i = 0; i < w.Image2.size(); ++i)
        if (w.Image2[i].visible()) return ::testing::AssertionFailure() << "dealer card " << i << " shows";
    for (const tk::Control* c : std::initializer_list<const tk::Control*>{
             &w.txtEvaluation, &w.txtHandCount, &w.txtDealerCount, &w.lblHandSplit, &w.scrHandSplit})
        if (c->visible()) return ::testing::AssertionFailure() << c->name() << " shows";
    return ::testing::AssertionSuccess();
}

// ---- The reported faults ----------------------------------------------------------------------

struct Saved {
    const char* name;
    int hits;        // Hits after the deal before the save; -1: saved after the round
};

void PrintTo(const Saved& s, std::ostream* os) { *os << s.name; }

class RecallInAnotherProgram : public InteractiveTest, public ::testing::WithParamInterface<Saved> {};

// Saved, then recalled by a new start of the program during its first deal, then Hit: the recall
// ended that round, Hit is off, and the rounds that follow deal only the shoe's own cards.
TEST_P(RecallInAnotherProgram, KeepsEveryCardOfTheShoe) {
    auto& w = open();
    // Four aces and two twos: six cards that leave the hand standing.
    stackDeal(1, 1, 10, 7, {1, 1, 2, 2});
    w.comDeal.click();
    const int hits = GetParam().hits;
    for (int i = 0; i < hits; ++i) w.comHit.click();
    if (hits < 0) w.comStay.click();
    ASSERT_EQ(app.state().PlayerCardCount, 2 + std::max(hits, 0));
    w.SaveData.click();
    const std::string saved = itest::readAll("inter.dat");

    testsupport::TestApplication again;
    again.clockSeed = [] { return std::uint64_t{77}; };
    bj::registerAllForms(again);
    auto& w2 = again.form<bj::frmInteractive>();
    w2.show();
    const ProgramState& st = again.state();
    w2.comDeal.click();
    w2.RecallData.click();
    ASSERT_EQ(w2.lblSplit.caption(), "Interactive Data Recalled");
    w2.comHit.click();
    EXPECT_TRUE(tableBetweenRounds(w2));
    EXPECT_EQ(st.PlayerBankroll, app.state().PlayerBankroll);
    EXPECT_EQ(st.ShoePosition, app.state().ShoePosition);
    EXPECT_TRUE(cardsKept(st, false));
    if (hits < 0) EXPECT_EQ(bj::formatInteractiveData(st), saved);

    for (int round = 0; round < 300; ++round) {
        w2.comDeal.click();
        ASSERT_TRUE(cardsKept(st, !w2.comDeal.enabled())) << "round " << round;  // a blackjack ends it at once
        for (int i = 0; i < 20 && w2.comStay.enabled(); ++i) w2.comStay.click();
        ASSERT_TRUE(cardsKept(st, false)) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Dumps, RecallInAnotherProgram,
                         ::testing::Values(Saved{"WithSixCardsInTheHand", 4}, Saved{"BetweenRounds", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Random play ------------------------------------------------------------------------------

// A value of the range, its edges often.
double inRange(const bj::ValueRange& range, bool whole, bj::Random& r) {
    const double u = r.next();
    if (u < 0.2) return range.lo;
    if (u < 0.4) return range.hi;
    if (range.hi - range.lo <= 1000 || u < 0.7) {
        const double v = range.lo + std::floor(r.next() * std::min(range.hi - range.lo + 1, 1000.0));
        return std::min(v, range.hi);
    }
    const double t = r.next();
    const double v = range.lo * (1 - t) + range.hi * t;  // no span that passes the largest double
    return whole ? std::floor(v) : v;
}

// A dump of another table: any value the reader takes in any field (a quarter of them changed,
// the edges of their ranges often), other decks and split limit, positions anywhere in the shoe,
// a round's counts that refer to no card, any card values the dump's card elements may hold.
std::string foreignDump(const ProgramState& st, bj::Random& r) {
    auto pick = [&r](int n) { return static_cast<int>(r.next() * n); };
    auto d = std::make_unique<ProgramState>(st);
    for (const auto& line : bj::interactiveDataLayout())
        for (const bj::DumpItem& item : line) {
            const bj::FieldInfo& f = *item.field;
            if (r.next() >= 0.25) continue;
            if (f.isText())
                f.setText(*d, item.index, std::string(static_cast<std::size_t>(pick(40)), 'a' + pick(26)) + ", x ");
            else
                f.setNumber(*d, item.index, inRange(f.range, f.isWhole(), r));
        }
    constexpr int kDecks[] = {2, 3, 4, 5, 6, 8};
    constexpr int kSplits[] = {1, 2, 4, 11};
    const int decks = kDecks[pick(6)];
    d->ShoeDeckCount = d->NumberOfDecks = decks;
    d->SplitsAllowed = kSplits[pick(4)];
    d->DealerStopRule = pick(2);
    d->ShoePosition = pick(52 * decks + 1);
    d->DiscardCount = pick(2) == 0 ? d->ShoePosition : pick(d->ShoePosition + 1);
    d->BurnEndPosition = pick(52 * decks + 1);
    d->CutCardPosition = pick(3) == 0 ? pick(36 * decks + 1) : 36 * decks - pick(10);
    for (int* v : {&d->HandsInPlay, &d->CurrentHand, &d->ActiveHand, &d->PlayerCardCount, &d->DealerCardCount,
                   &d->SplitHands, &d->HandCardCounts[15]})
        *v = pick(16);
    d->PlayerTurnOver = pick(2);
    d->HandBusted = pick(2);
    d->AcesSplit = pick(2);
    d->HandWasSplit = pick(2);
    d->HandCards[15][15] = pick(11);
    d->DealerCards[15] = pick(11);
    d->Shoe[520] = pick(11);
    d->DiscardTray[520] = pick(11);
    d->PlayerBankroll = 2.5 * (pick(400) - 200);
    d->CurrentBet = 2.5 * (2 + pick(50));
    const auto dump = bj::formatInteractiveData(*d);
    EXPECT_TRUE(dump);
    return dump.value_or("");
}

struct Casino {
    int decks, splits;
};

TEST_F(InteractiveTest, RandomPlayWithSavesAndRecallsKeepsTheShoeWholeAndTheMovesPlayable) {
    constexpr Casino kCasinos[] = {{4, 4}, {2, 1}, {8, 11}, {3, 2}, {6, 4}, {5, 11}};
    constexpr int kSequences = 24;
    constexpr int kSteps = 80;
    auto& w = open();
    const ProgramState& st = app.state();
    enum Action { Deal, Hit, DoubleDown, Split, Stay, Save, Recall, RecallForeign, Restart, Browse, kActions };
    constexpr const char* kNames[] = {"Deal", "Hit", "Double Down", "Split", "Stay", "Save",
                                      "Recall", "Recall foreign", "Restart", "Browse"};
    constexpr int kWeights[kActions] = {6, 7, 2, 4, 5, 1, 2, 2, 1, 2};
    int recalled = 0, recalledInRound = 0;

    for (int s = 0; s < kSequences; ++s) {
        const Casino casino = kCasinos[s % std::size(kCasinos)];
        ASSERT_TRUE(bj::writeCasinoFile("BaseCasino.cas", bj::CasinoFile{s % 2, casino.splits, casino.decks}));
        app.clockSeed = [s] { return std::uint64_t(1000 + s); };
        w.RestartInteractive.click();
        bj::Random driver(std::uint64_t(77 + s));
        std::ostringstream trail;  // the sequence so far, for a failure's message
        trail << "sequence " << s << " (" << casino.decks << " decks, splits " << casino.splits << "):";

        for (int step = 0; step < kSteps; ++step) {
            int roll = static_cast<int>(driver.next() * 32);
            int a = 0;
            while (roll >= kWeights[a]) roll -= kWeights[a++];
            trail << ' ' << kNames[a];
            const bool roundBefore = !w.comDeal.enabled();
            std::optional<std::string> file;
            // Whatever was recalled and played, a save can write it.
            const auto saved = bj::formatInteractiveData(st);
            ASSERT_TRUE(saved) << trail.str();
            const std::string& before = *saved;
            switch (a) {
                case Deal: w.comDeal.click(); break;
                case Hit: w.comHit.click(); break;
                case DoubleDown: w.comDD.click(); break;
                case Split: w.comSplit.click(); break;
                case Stay: w.comStay.click(); break;
                case Save:
                    w.SaveData.click();
                    ASSERT_EQ(w.lblSplit.caption(), "Interactive Data Saved") << trail.str();
                    break;
                case Recall:
                    if (std::filesystem::exists("inter.dat")) file = itest::readAll("inter.dat");
                    w.RecallData.click();
                    break;
                case RecallForeign:
                    file = foreignDump(st, driver);
                    testsupport::writeFile("inter.dat", *file);
                    w.RecallData.click();
                    break;
                case Restart: w.RestartInteractive.click(); break;
                case Browse: w.scrHandSplit.userScroll(1 + static_cast<int>(driver.next() * 15), false); break;
            }
            const bool inRound = !w.comDeal.enabled();
            ASSERT_TRUE(cardsKept(st, inRound)) << trail.str();
            ASSERT_TRUE(newShoeWhole(st)) << trail.str();
            ASSERT_TRUE(onlyPlayableMoves(w, st)) << trail.str();

            if (a != Recall && a != RecallForeign) continue;
            if (!file) {
                ASSERT_EQ(w.lblSplit.caption(), "No Interactive Data Found") << trail.str();
                ASSERT_EQ(*bj::formatInteractiveData(st), before) << trail.str();
                continue;
            }
            ASSERT_EQ(w.lblSplit.caption(), "Interactive Data Recalled") << trail.str();
            ++recalled;
            recalledInRound += roundBefore;
            ASSERT_TRUE(tableBetweenRounds(w)) << trail.str();
            // Everything as saved but the tray, which now holds the round's cards too.
            auto expected = std::make_unique<ProgramState>(st);
            ASSERT_TRUE(bj::readInteractiveData(*file, *expected)) << trail.str();
            const bool savedBetweenRounds = expected->DiscardCount == expected->ShoePosition;
            expected->DiscardCount = expected->ShoePosition;
            ASSERT_EQ(bj::formatInteractiveData(st), bj::formatInteractiveData(*expected)) << trail.str();
            if (savedBetweenRounds) ASSERT_EQ(bj::formatInteractiveData(st), *file) << trail.str();
        }
    }
    // The sequences did reach the cases they are for.
    EXPECT_GT(recalled, 40);
    EXPECT_GT(recalledInRound, 10);
}

}  // namespace
