#pragma once
// A fresh working directory with the default control files, an Application with every window the
// simulation window opens, and helpers to read the run-control state and to stack the shoe.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "control/ControlFiles.h"
#include "control/Register.h"
#include "editors/Register.h"
#include "help/Register.h"
#include "simulation/Register.h"
#include "simulation/frmSimulation.h"
#include "state/Files.h"
#include "stats/Register.h"
#include "support/DefaultFiles.h"
#include "support/ScriptedFileDialog.h"
#include "support/WorkDir.h"
#include "toolkit/toolkit.h"

namespace simtest {

inline void writeDefaults() { ASSERT_TRUE(testsupport::writeDefaultControlFiles()); }

// What the run-control table says of a state.
struct RunControl {
    bool runMenu, another, stopSingle, endContinuous, timer, displayMenu, strategyStatistics;
    bool operator==(const RunControl&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const RunControl& r) {
    return os << "{run " << r.runMenu << ", another " << r.another << ", stop " << r.stopSingle << ", endCont "
              << r.endContinuous << ", timer " << r.timer << ", display " << r.displayMenu << ", stratStats "
              << r.strategyStatistics << "}";
}
inline constexpr RunControl kReady{true, false, false, false, false, false, true};
inline constexpr RunControl kSingle{false, true, true, false, false, true, true};
inline constexpr RunControl kContinuous{false, false, false, true, true, true, false};
inline constexpr RunControl kStopped{true, false, false, false, false, true, true};
inline constexpr RunControl kSingleAtLimit{true, true, true, false, false, true, true};

class SimulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeDefaults();
        app.clockSeed = [] { return std::uint64_t{12345}; };
        bj::registerControlForms(app);
        bj::registerHelpForms(app);
        bj::registerStatsForms(app);
        bj::registerEditorsForms(app);
        bj::registerSimulationForms(app);
    }

    bj::frmSimulation& open() {
        auto& w = app.form<bj::frmSimulation>();
        return w;
    }

    RunControl runControl(bj::frmSimulation& w) {
        return {w.mnuBJ[1].enabled(), w.comSingle.visible(), w.comSingleStop.visible(), w.ComEndCont.visible(),
                w.Timer1.enabled(), w.mnuBJ[2].enabled(), w.mnuBJDisplay[5].enabled()};
    }

    // Puts these card values next in the shoe, from ShoePosition + 1 on, by swapping them in from
    // later places so the shoe keeps its cards.
    void stackShoe(const std::vector<int>& values) {
        bj::ProgramState& st = app.state();
        const int end = 52 * st.ShoeDeckCount;
        int p = st.ShoePosition + 1;
        for (int v : values) {
            int q = p;
            while (q <= end && st.Shoe[q] != v) ++q;
            ASSERT_LE(q, end) << "no card " << v << " left to stack";
            std::swap(st.Shoe[p], st.Shoe[q]);
            ++p;
        }
    }

    testsupport::WorkDir dir{"bjsim"};
    testsupport::TestApplication app;
};

}  // namespace simtest
