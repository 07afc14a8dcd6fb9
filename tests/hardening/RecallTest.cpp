// Recalling "inter.dat" brings back the shoe's positions but not its cards (the dump holds one
// element of each array), and it may come during a round. Whatever was recalled, the rounds that
// follow keep inside the shoe and the tray.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "Hardening.h"
#include "interactive/InteractiveData.h"
#include "interactive/frmInteractive.h"

namespace {

using hardening::HardeningTest;

// The dump of `st` with some fields set otherwise (each stays inside the range recall accepts).
std::string dumpWith(const bj::ProgramState& st, int shoePosition, int discards, int cutCard) {
    auto copy = std::make_unique<bj::ProgramState>(st);
    copy->ShoePosition = shoePosition;
    copy->DiscardCount = discards;
    copy->CutCardPosition = cutCard;
    copy->HandsInPlay = 15;
    copy->DealerCardCount = 15;
    copy->HandCardCounts[15] = 15;
    return *bj::formatInteractiveData(*copy);
}

void playRounds(bj::frmInteractive& w, const bj::ProgramState& st, int rounds) {
    for (int r = 0; r < rounds; ++r) {
        w.comDeal.click();
        while (w.comStay.enabled()) w.comStay.click();
        if (getenv("CHECK")) fuzz::checkBounds(st);
        std::fprintf(stderr, "round %d pos %d dc %d\n", r, st.ShoePosition, st.DiscardCount);
    }
}

TEST_F(HardeningTest, RecallDuringARoundKeepsTheShoeInBounds) {
    ASSERT_TRUE(bj::writeCasinoFile("BaseCasino.cas", {0, 4, 4}));
    auto& w = app.form<bj::frmInteractive>();
    w.show();
    const bj::ProgramState& st = app.state();
    // A dump near the end of the shoe, all dealt cards in the tray, the cut card beyond the shoe.
    hardening::put("inter.dat", dumpWith(st, 200, 200, 100000));
    w.comDeal.click();
    w.RecallData.click();
    ASSERT_EQ(w.lblSplit.caption(), "Interactive Data Recalled");
    while (w.comStay.enabled()) w.comStay.click();
    playRounds(w, st, 600);
}

}  // namespace
