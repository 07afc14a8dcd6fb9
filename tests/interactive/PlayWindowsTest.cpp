// What the two play windows do alike, each test a table run over both: the simulation window and
// the interactive one. (Here, since this folder's tests may build either window.)

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "InteractiveFixture.h"
#include "interactive/frmInteractive.h"
#include "simulation/frmSimulation.h"

namespace {

// Both windows on the default files, "BaseCasino.cas" of 4 decks.
class PlayWindows : public itest::InteractiveTest {
protected:
    // Opens the window. The simulation's Display Data menu is on only once a run has begun, so
    // the simulation plays one round when asked to.
    void openWindow(bool interactive, bool runBegun = false) {
        if (interactive) {
            interactive_ = &open();
            return;
        }
        ASSERT_TRUE(bj::writeCasinoFile("BaseCasino.cas", bj::CasinoFile{0, 4, 4}));
        simulation_ = &app.form<bj::frmSimulation>();
        if (runBegun) simulation_->mnuBJRun[0].click();
    }
    // The window's file pick of a kind (0 strategy, 1 scenario, 2 casino; the interactive window
    // picks only casinos) of a file of the working directory, or cancelled (null).
    void pick(int kind, const char* chosen) {
        if (chosen) app.scriptFileDialogs().choose((dir.path() / chosen).string());
        else app.scriptFileDialogs().cancel();
        if (interactive_) {
            ASSERT_EQ(kind, 2);
            interactive_->mnuInter[2].click();
        } else {
            simulation_->mnuBJSel[kind].click();
        }
    }
    // The Display Data menu's item.
    void displayItem(int index) {
        if (interactive_) interactive_->mnuIntDisplay[index].click();
        else simulation_->mnuBJDisplay[index].click();
    }
    const tk::Label& statusLine() const { return interactive_ ? interactive_->lblSplit : simulation_->lblSplit; }

    bj::frmInteractive* interactive_ = nullptr;
    bj::frmSimulation* simulation_ = nullptr;
};

std::string caseName(const char* what) {
    std::string s = what;
    for (char& ch : s)
        if (ch == ' ') ch = '_';
    return s;
}

// ---- A pick whose registry cannot be written -----------------------------------------------------

struct UnwritableRegistryPick {
    const char* what;
    bool interactive;
    int kind;            // as PlayWindows::pick
    const char* chosen;  // null: cancelled
    const char* current;  // the kind's current name afterwards
};

void PrintTo(const UnwritableRegistryPick& c, std::ostream* os) { *os << c.what; }

class RegistryThatCannotBeWritten : public PlayWindows,
                                    public ::testing::WithParamInterface<UnwritableRegistryPick> {};

TEST_P(RegistryThatCannotBeWritten, AfterAPickIsReported) {
    const UnwritableRegistryPick& c = GetParam();
    openWindow(c.interactive);
    ASSERT_TRUE(bj::writeFile("tight.str", bj::defaultStrategyFileText()));
    // A folder in the registry's place: no file can be renamed over it.
    std::filesystem::remove("BJCon.con");
    std::filesystem::create_directory("BJCon.con");
    pick(c.kind, c.chosen);
    EXPECT_TRUE(statusLine().visible());
    EXPECT_EQ(statusLine().caption(), "Could not write BJCon.con");
    const bj::ProgramState& st = app.state();
    const std::string current[] = {st.StrategyFileName, st.ScenarioFileName, st.CasinoFileName};
    EXPECT_EQ(current[c.kind], c.current);
    if (interactive_) {
        EXPECT_FALSE(interactive_->comDeal.enabled());  // the restart could not read it either
    } else {
        EXPECT_TRUE(simulation_->mnuBJ[1].enabled());  // Ready: a run may begin
        EXPECT_FALSE(simulation_->mnuBJ[2].enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryThatCannotBeWritten,
    ::testing::Values(UnwritableRegistryPick{"simulation strategy", false, 0, "tight.str", "tight"},
                      UnwritableRegistryPick{"simulation casino cancelled", false, 2, nullptr, "BaseCasino"},
                      UnwritableRegistryPick{"interactive casino cancelled", true, 2, nullptr, "BaseCasino"}),
    [](const auto& info) { return caseName(info.param.what); });

// ---- The Display Data items ----------------------------------------------------------------------

struct DisplayItem {
    const char* what;
    bool interactive;
    int item;                       // of the window's Display Data menu
    const char* form;               // the window it opens
    int bj::ProgramState::*flag;    // its open flag; null for Casino Rules, which has none
};

void PrintTo(const DisplayItem& c, std::ostream* os) { *os << c.what; }

class DisplayDataItem : public PlayWindows, public ::testing::WithParamInterface<DisplayItem> {};

TEST_P(DisplayDataItem, OpensItsWindowInFront) {
    const DisplayItem& c = GetParam();
    openWindow(c.interactive, /*runBegun=*/true);
    displayItem(c.item);
    const tk::Form* f = app.findByName(c.form);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->visible());
    ASSERT_NE(app.activeForm(), nullptr);
    EXPECT_EQ(app.activeForm(), f);
    if (c.flag) {
        EXPECT_EQ(app.state().*c.flag, 1);
    }
}

using PS = bj::ProgramState;
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayDataItem,
    ::testing::Values(
        DisplayItem{"simulation statistics", false, 2, "frmSimStats", &PS::SimulationStatisticsOpen},
        DisplayItem{"simulation histogram", false, 3, "frmHistogram", &PS::HistogramOpen},
        DisplayItem{"simulation scenario data", false, 4, "frmSimScenario", &PS::ScenarioDataOpen},
        DisplayItem{"simulation strategy statistics", false, 5, "frmStratStats", &PS::StrategyStatisticsOpen},
        DisplayItem{"simulation casino rules", false, 6, "frmCasinoRules", nullptr},
        DisplayItem{"interactive statistics", true, 0, "frmSimStats", &PS::SimulationStatisticsOpen},
        DisplayItem{"interactive histogram", true, 1, "frmHistogram", &PS::HistogramOpen},
        DisplayItem{"interactive strategy statistics", true, 2, "frmStratStats", &PS::StrategyStatisticsOpen},
        DisplayItem{"interactive casino rules", true, 3, "frmCasinoRules", nullptr}),
    [](const auto& info) { return caseName(info.param.what); });

// ---- A read failure at a later pick --------------------------------------------------------------

// What a play window's status line says before a later pick.
enum class SaidBefore {
    UnreadableCasinoPick,  // "Could not read odd.cas", from a casino pick
    UnreadableAtRun,       // "Could not read Missing.str", from the simulation's first-run step
    LimitsReached,         // "Simulation Limits Reached", the simulation's own message
};

// A read failure stays in a play window's status line until a later pick in that window
// succeeds; a pick that fails leaves it or says its own, and the window's own messages stay.
struct LaterPick {
    const char* what;
    bool interactive;
    SaidBefore before;
    int kind;            // the later pick, as PlayWindows::pick
    const char* chosen;  // null: cancelled
    const char* after;   // the status line afterwards; null: cleared and hidden
};

void PrintTo(const LaterPick& c, std::ostream* os) { *os << c.what; }

class ReadFailureAtALaterPick : public PlayWindows, public ::testing::WithParamInterface<LaterPick> {};

TEST_P(ReadFailureAtALaterPick, GoesOnlyWhenThePickSucceeds) {
    const LaterPick& c = GetParam();
    bj::ProgramState& st = app.state();
    ASSERT_TRUE(bj::writeCasinoFile("vegas.cas", bj::CasinoFile{1, 11, 2}));
    ASSERT_TRUE(bj::writeFile("tight.str", bj::defaultStrategyFileText()));
    ASSERT_TRUE(bj::writeScenarioFile("loose.scn", bj::defaultScenarioFile()));
    bj::ScenarioFile oneHand = bj::defaultScenarioFile();
    oneHand.maximumHands = 1;
    ASSERT_TRUE(bj::writeScenarioFile("Short.scn", oneHand));
    ASSERT_TRUE(bj::writeFile("odd.cas", " 0  4  8.5 \r\n"));
    ASSERT_TRUE(bj::writeFile("short.cas", " 1  11 \r\n"));
    ASSERT_TRUE(bj::writeFile("notes.txt", "notes\r\n"));
    openWindow(c.interactive);

    switch (c.before) {
        case SaidBefore::UnreadableCasinoPick:
            pick(2, "odd.cas");
            break;
        case SaidBefore::UnreadableAtRun:
            ASSERT_NE(simulation_, nullptr);
            st.StrategyFileName = "Missing";
            simulation_->mnuBJRun[0].click();
            break;
        case SaidBefore::LimitsReached:
            ASSERT_NE(simulation_, nullptr);
            st.ScenarioFileName = "Short";
            simulation_->mnuBJRun[1].click();
            for (int tick = 0; tick < 10 && simulation_->Timer1.enabled(); ++tick) simulation_->Timer1.tick();
            break;
    }
    const char* said[] = {"Could not read odd.cas", "Could not read Missing.str", "Simulation Limits Reached"};
    ASSERT_EQ(statusLine().caption(), said[static_cast<int>(c.before)]);
    ASSERT_TRUE(statusLine().visible());

    pick(c.kind, c.chosen);
    EXPECT_EQ(statusLine().visible(), c.after != nullptr);
    EXPECT_EQ(statusLine().caption(), c.after ? c.after : "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFailureAtALaterPick,
    ::testing::Values(
        LaterPick{"simulation good casino", false, SaidBefore::UnreadableCasinoPick, 2, "vegas.cas", nullptr},
        LaterPick{"simulation good strategy", false, SaidBefore::UnreadableCasinoPick, 0, "tight.str", nullptr},
        LaterPick{"simulation good scenario", false, SaidBefore::UnreadableCasinoPick, 1, "loose.scn", nullptr},
        LaterPick{"simulation strategy cancelled", false, SaidBefore::UnreadableCasinoPick, 0, nullptr,
                  "Could not read odd.cas"},
        LaterPick{"simulation scenario refused", false, SaidBefore::UnreadableCasinoPick, 1, "notes.txt",
                  "Could not read odd.cas"},
        LaterPick{"simulation casino cancelled", false, SaidBefore::UnreadableCasinoPick, 2, nullptr,
                  "Could not read odd.cas"},
        LaterPick{"simulation another unreadable casino", false, SaidBefore::UnreadableCasinoPick, 2, "short.cas",
                  "Could not read short.cas"},
        LaterPick{"simulation run failure then good strategy", false, SaidBefore::UnreadableAtRun, 0, "tight.str",
                  nullptr},
        LaterPick{"simulation run failure then good casino", false, SaidBefore::UnreadableAtRun, 2, "vegas.cas",
                  nullptr},
        LaterPick{"simulation run failure then strategy refused", false, SaidBefore::UnreadableAtRun, 0,
                  "notes.txt", "Could not read Missing.str"},
        LaterPick{"simulation limits then good strategy", false, SaidBefore::LimitsReached, 0, "tight.str",
                  "Simulation Limits Reached"},
        LaterPick{"simulation limits then good casino", false, SaidBefore::LimitsReached, 2, "vegas.cas",
                  "Simulation Limits Reached"},
        LaterPick{"interactive good casino", true, SaidBefore::UnreadableCasinoPick, 2, "vegas.cas", nullptr},
        LaterPick{"interactive another unreadable casino", true, SaidBefore::UnreadableCasinoPick, 2, "short.cas",
                  "Could not read short.cas"},
        // A cancel makes the default casino current and restarts on it, which clears the line.
        LaterPick{"interactive casino cancelled", true, SaidBefore::UnreadableCasinoPick, 2, nullptr, nullptr}),
    [](const auto& info) { return caseName(info.param.what); });

}  // namespace
