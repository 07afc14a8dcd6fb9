#pragma once
// What the stats tests share: an Application with the stats windows registered, a stand-in play
// window to take the focus, and a stand-in help window that closes when it loses the focus.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stats/DisplayWindows.h"
#include "stats/Register.h"
#include "toolkit/toolkit.h"

namespace statstest {

class frmPlay : public tk::Form {
public:
    static constexpr const char* kName = "frmPlay";
    explicit frmPlay(tk::Application& app) : tk::Form(app, kName), comAnother(*this, "comAnother") {}
    tk::CommandButton comAnother;
};

class frmBJHelp : public tk::Form {
public:
    static constexpr const char* kName = "frmBJHelp";
    explicit frmBJHelp(tk::Application& app) : tk::Form(app, kName) {}
    void Form_Deactivate() override { unload(); }
};

class StatsTest : public ::testing::Test {
protected:
    StatsTest() {
        bj::registerStatsForms(app);
        app.registerForm<frmBJHelp>();
        app.form<frmPlay>().show();
    }
    bj::ProgramState& st() { return app.state(); }

    // The grid's row as one line, cells joined by "|".
    static std::string rowText(const tk::Grid& g, int r) {
        std::string s;
        for (int c = 0; c < g.cols(); ++c) s += (c ? "|" : "") + g.cellText(r, c);
        return s;
    }

    tk::Application app;
};

}  // namespace statstest
