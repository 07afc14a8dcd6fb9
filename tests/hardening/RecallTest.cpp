// Recalling "inter.dat" brings back the shoe's positions and the round's counts but not the cards
// (the dump holds one element of each array), and it may come during a round. Whatever was
// recalled, the rounds that follow must keep inside the shoe and the tray.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "FuzzSupport.h"
#include "Hardening.h"
#include "interactive/InteractiveData.h"
#include "interactive/frmInteractive.h"

namespace {

using hardening::HardeningTest;

struct Recalled {
    const char* name;
    int decks;
    int shoePosition, discards, cutCard;
    int handsInPlay, dealerCards, lastHandCards;
};

void PrintTo(const Recalled& r, std::ostream* os) { *os << r.name; }

class RecallDuringARound : public HardeningTest, public ::testing::WithParamInterface<Recalled> {};

// Deal, recall, finish the round, then play on; the shoe and the tray stay within their arrays.
TEST_P(RecallDuringARound, LaterRoundsKeepInsideTheShoeAndTheTray) {
    const Recalled& r = GetParam();
    ASSERT_TRUE(bj::writeCasinoFile("BaseCasino.cas", {0, 4, r.decks}));
    auto& w = hardening::openWindow<bj::frmInteractive>(app);
    const bj::ProgramState& st = app.state();
    auto dumped = std::make_unique<bj::ProgramState>(st);
    dumped->ShoePosition = r.shoePosition;
    dumped->DiscardCount = r.discards;
    dumped->CutCardPosition = r.cutCard;
    dumped->HandsInPlay = r.handsInPlay;
    dumped->DealerCardCount = r.dealerCards;
    dumped->HandCardCounts[15] = r.lastHandCards;
    hardening::put("inter.dat", *bj::formatInteractiveData(*dumped));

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
        // Every count at its largest and a cut card past the end of the shoe: the tray would
        // outgrow the shoe and the refill would reach before its first card.
        Recalled{"LargestCountsFourDecks", 4, 200, 200, 100000, 15, 15, 15},
        Recalled{"LargestCountsEightDecks", 8, 416, 416, 100000, 15, 15, 15}),
    [](const ::testing::TestParamInfo<Recalled>& info) { return std::string(info.param.name); });

}  // namespace
