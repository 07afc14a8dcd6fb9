// Dumps at the edges of what "inter.dat" holds, recalled. The recall brings back the shoe's
// positions and the round's counts but not the cards (the dump holds one element of each array),
// and it may come during a round: whatever was recalled, the rounds that follow must keep inside
// the shoe and the tray. Money at the largest amounts stays finite, round after round.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "FuzzSupport.h"
#include "HostileFiles.h"
#include "interactive/InteractiveData.h"
#include "interactive/frmInteractive.h"
#include "support/FiniteNumbers.h"

namespace {

using hostile::HostileFilesTest;

// Writes "inter.dat" as a save of the state would, after `edit` changed a copy of it.
template <class Edit>
void putDump(const bj::ProgramState& st, Edit edit) {
    auto dumped = std::make_unique<bj::ProgramState>(st);
    edit(*dumped);
    hostile::put("inter.dat", *bj::formatInteractiveData(*dumped));
}

struct Recalled {
    const char* name;
    int decks;
    int shoePosition, discards, cutCard;
    int handsInPlay, dealerCards, lastHandCards;
};

void PrintTo(const Recalled& r, std::ostream* os) { *os << r.name; }

class RecallDuringARound : public HostileFilesTest, public ::testing::WithParamInterface<Recalled> {};

// Deal, recall, finish the round, then play on; the shoe and the tray stay within their arrays.
TEST_P(RecallDuringARound, LaterRoundsKeepInsideTheShoeAndTheTray) {
    const Recalled& r = GetParam();
    ASSERT_TRUE(bj::writeCasinoFile("BaseCasino.cas", {0, 4, r.decks}));
    auto& w = hostile::openWindow<bj::frmInteractive>(app);
    const bj::ProgramState& st = app.state();
    putDump(st, [&r](bj::ProgramState& dumped) {
        dumped.ShoePosition = r.shoePosition;
        dumped.DiscardCount = r.discards;
        dumped.CutCardPosition = r.cutCard;
        dumped.HandsInPlay = r.handsInPlay;
        dumped.DealerCardCount = r.dealerCards;
        dumped.HandCardCounts[15] = r.lastHandCards;
    });

    w.comDeal.click();
    w.RecallData.click();
    ASSERT_EQ(w.lblSplit.caption(), "Interactive Data Recalled");
    for (int round = 0; round < 300; ++round) {
        while (w.comStay.enabled()) w.comStay.click();
        fuzz::checkBounds(st);
        w.comDeal.click();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dumps, RecallDuringARound,
    ::testing::Values(
        // Saved between rounds near the end of a four-deck shoe, as a user may.
        Recalled{"BetweenRounds", 4, 200, 200, 130, 1, 3, 0},
        // Every count at its largest and the cut card as far in as its decks allow: the tray would
        // outgrow the shoe and the refill would reach before its first card.
        Recalled{"LargestCountsFourDecks", 4, 200, 200, 36 * 4, 15, 15, 15},
        Recalled{"LargestCountsEightDecks", 8, 416, 416, 36 * 8, 15, 15, 15}),
    [](const ::testing::TestParamInfo<Recalled>& info) { return std::string(info.param.name); });

// Money a dump may bring back: any finite bankroll, accumulator and buy-in, a bet up to the most
// a scenario holds.
struct RecalledMoney {
    const char* name;
    double bankroll, accumulator, buyIn, bet;
};

void PrintTo(const RecalledMoney& r, std::ostream* os) { *os << r.name; }

class RecallLargeMoney : public HostileFilesTest, public ::testing::WithParamInterface<RecalledMoney> {};

// Rounds of every kind (stood, hit, doubled, split) after the recall: the money and the net the
// window shows stay finite, at the largest amount where they would pass it.
TEST_P(RecallLargeMoney, RoundsKeepTheMoneyAndTheNetFinite) {
    const RecalledMoney& r = GetParam();
    auto& w = hostile::openWindow<bj::frmInteractive>(app);
    const bj::ProgramState& st = app.state();
    putDump(st, [&r](bj::ProgramState& dumped) {
        dumped.PlayerBankroll = r.bankroll, dumped.Accumulator = r.accumulator;
        dumped.BuyIn = r.buyIn, dumped.CurrentBet = r.bet;
    });

    w.RecallData.click();
    ASSERT_EQ(w.lblSplit.caption(), "Interactive Data Recalled");
    // The labels show "Inf", "-Inf" or "NaN" for an amount that is not finite.
    auto shownFinite = [&w] {
        for (const auto* label : {&w.GnetCurrent, &w.GnetPrevious, &w.GcumCurrent, &w.GcumPrevious})
            if (label->caption().find("Inf") != std::string::npos || label->caption().find("NaN") != std::string::npos)
                return false;
        return true;
    };
    ASSERT_TRUE(shownFinite()) << w.GnetCurrent.caption();
    for (int round = 0; round < 200; ++round) {
        w.comDeal.click();
        if (round % 4 == 1 && w.comSplit.enabled()) w.comSplit.click();
        if (round % 4 == 2 && w.comDD.enabled()) w.comDD.click();
        if (round % 4 == 3 && w.comHit.enabled()) w.comHit.click();
        while (w.comStay.enabled()) w.comStay.click();
        ASSERT_TRUE(testsupport::allNumbersFinite(st)) << "round " << round;
        ASSERT_TRUE(shownFinite()) << "round " << round << ": net " << w.GnetCurrent.caption();
    }
    EXPECT_EQ(st.CurrentBet, r.bet);
}

constexpr double kLargest = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(
    Dumps, RecallLargeMoney,
    ::testing::Values(
        // The net of the largest bankroll less the most negative buy-in would pass the largest amount.
        RecalledMoney{"LargestBankrollNegativeBuyIn", kLargest, kLargest, -kLargest, 1e12},
        RecalledMoney{"MostNegativeBankrollLargestBuyIn", -kLargest, -kLargest, kLargest, 1e12},
        // The largest bet on a bankroll and an accumulator that start at the largest amounts.
        RecalledMoney{"LargestBankrollLargestBet", kLargest, -kLargest, 0, 1e12}),
    [](const ::testing::TestParamInfo<RecalledMoney>& info) { return std::string(info.param.name); });

}  // namespace
