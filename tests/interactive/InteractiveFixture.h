#pragma once
// A fresh working directory with the default control files, an Application with every window the
// interactive window opens, and helpers to stack the shoe and read the five buttons.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "control/ControlFiles.h"
#include "forms.h"
#include "interactive/frmInteractive.h"
#include "state/Files.h"
#include "support/DefaultFiles.h"
#include "support/ScriptedFileDialog.h"
#include "support/WorkDir.h"
#include "toolkit/toolkit.h"

namespace itest {

inline std::string readAll(const std::string& name) { return testsupport::readFile(name); }

// The five buttons' enabled states.
struct Buttons {
    bool deal, split, dd, hit, stay;
    bool operator==(const Buttons&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Buttons& b) {
    return os << "{deal " << b.deal << ", split " << b.split << ", dd " << b.dd << ", hit " << b.hit << ", stay "
              << b.stay << "}";
}
inline constexpr Buttons kBetweenRounds{true, false, false, false, false};
inline constexpr Buttons kPlaying{false, false, true, true, true};
inline constexpr Buttons kPlayingPair{false, true, true, true, true};
inline constexpr Buttons kAllOff{false, false, false, false, false};

// A card the stack leaves as it is (a skipped card for another seat, a burned card).
inline constexpr int kAny = 0;

class InteractiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::writeDefaultControlFiles(/*withCasino=*/false));  // open() writes it
        app.clockSeed = [] { return std::uint64_t{4242}; };
        bj::registerAllForms(app);
    }

    // Opens the window on a casino of these rules (written as "BaseCasino.cas"). Four decks put
    // three seats at the table, so exactly two cards are skipped after the player's first card.
    bj::frmInteractive& open(int decks = 4, int splits = 4, int stopRule = 0) {
        EXPECT_TRUE(bj::writeCasinoFile("BaseCasino.cas", bj::CasinoFile{stopRule, splits, decks}));
        auto& w = app.form<bj::frmInteractive>();
        w.show();
        return w;
    }

    Buttons buttons(const bj::frmInteractive& w) const {
        return {w.comDeal.enabled(), w.comSplit.enabled(), w.comDD.enabled(), w.comHit.enabled(),
                w.comStay.enabled()};
    }

    // Puts these card values next in the shoe, from ShoePosition + 1 on, by swapping them in from
    // later places so the shoe keeps its cards; kAny leaves a place as it is.
    void stackShoe(const std::vector<int>& values) {
        bj::ProgramState& st = app.state();
        const int end = 52 * st.ShoeDeckCount;
        int p = st.ShoePosition + 1;
        for (int v : values) {
            if (v != kAny) {
                int q = p;
                while (q <= end && st.Shoe[q] != v) ++q;
                ASSERT_LE(q, end) << "no card " << v << " left to stack";
                std::swap(st.Shoe[p], st.Shoe[q]);
            }
            ++p;
        }
    }

    // A deal on four decks: player, two skipped cards, hole card, player, up card, then the rest
    // (hits, the card skipped before the dealer plays, the dealer's draws).
    void stackDeal(int p1, int p2, int hole, int up, const std::vector<int>& rest = {}) {
        std::vector<int> cards{p1, kAny, kAny, hole, p2, up};
        cards.insert(cards.end(), rest.begin(), rest.end());
        stackShoe(cards);
    }

    testsupport::WorkDir dir{"bjint"};
    testsupport::TestApplication app;
};

}  // namespace itest
