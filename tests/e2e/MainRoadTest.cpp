// The main road on real Qt windows: the main window opens the simulation window, a continuous run
// plays rounds on the real timer, the statistics windows show them, and closing the simulation
// brings the main window back. Leaves screenshots in the build tree for a person to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidget>
#include <filesystem>

#include "assets/CardArt.h"
#include "control/frmBJMain.h"
#include "forms.h"
#include "support/QtApp.h"
#include "support/QtProgram.h"
#include "support/Screenshot.h"
#include "support/WorkDir.h"
#include "simulation/frmCards.h"
#include "simulation/frmSimulation.h"
#include "stats/frmSimStats.h"
#include "stats/frmStratStats.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/toolkit.h"

namespace {

class MainRoad : public testsupport::QtProgram {};

TEST_F(MainRoad, ContinuousSimulationFillsTheStatisticsAndReturnsToTheMainWindow) {
    ASSERT_NE(app.show("frmBJMain"), nullptr);
    ASSERT_TRUE(testsupport::waitFor([&] { return app.activeForm() && app.activeForm()->name() == "frmBJMain"; }));
    EXPECT_TRUE(std::filesystem::exists("BJCon.con"));

    app.find<bj::frmBJMain>()->Simulation.click();
    auto* sim = app.find<bj::frmSimulation>();
    ASSERT_NE(sim, nullptr);
    EXPECT_TRUE(sim->visible());
    testsupport::flushEvents();
    EXPECT_EQ(app.find<bj::frmBJMain>(), nullptr) << "the simulation window unloads the main window";

    sim->mnuBJRun[1].click();  // "Continuous"
    EXPECT_TRUE(sim->Timer1.enabled());
    ASSERT_TRUE(testsupport::waitFor([&] { return app.state().TotalHands >= 40; }))
        << "the real 10 ms timer plays rounds";
    EXPECT_FALSE(sim->mnuBJDisplay[5].enabled()) << "Strategy Statistics is off while the run goes on";
    const QImage table = shot(*sim, "main_road_simulation.png");
    if (QWidget* win = backend.window(*sim); win && !table.isNull())
        EXPECT_EQ(testsupport::colourAt(table, *win, *win, QPoint(win->width() - 3, win->height() - 3)),
                  testsupport::kTableGreen);

    sim->mnuBJDisplay[2].click();  // "Simulation Statistics"
    auto* stats = app.find<bj::frmSimStats>();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->visible());
    EXPECT_EQ(app.state().SimulationStatisticsOpen, 1);
    // Refreshed at the start of every round while open: wait for the next one.
    const auto shown = app.state().TotalHands;
    ASSERT_TRUE(testsupport::waitFor([&] { return app.state().TotalHands > shown; }));
    shot(*stats, "main_road_simstats.png");

    sim->ComEndCont.click();  // activates the simulation window, which closes the statistics window
    EXPECT_FALSE(sim->Timer1.enabled());
    EXPECT_EQ(app.find<bj::frmSimStats>(), nullptr);
    EXPECT_EQ(app.state().SimulationStatisticsOpen, 0);

    sim->mnuBJDisplay[5].click();  // "Strategy Statistics", built once when it opens
    auto* strat = app.find<bj::frmStratStats>();
    ASSERT_NE(strat, nullptr);
    testsupport::flushEvents();
    const QImage grid = shot(*strat, "main_road_stratstats.png");
    // The grid's fixed row and column are grey, its other cells not.
    auto* t = qobject_cast<QTableWidget*>(backend.widget(strat->Grid1));
    ASSERT_NE(t, nullptr);
    ASSERT_FALSE(grid.isNull());
    auto cell = [&](int r, int c) {
        const QRect at = t->visualItemRect(t->item(r, c));
        return testsupport::colourAt(grid, *backend.window(*strat), *t->viewport(), at.topLeft() + QPoint(2, 2));
    };
    EXPECT_EQ(cell(0, 1), QColor(192, 192, 192));
    EXPECT_EQ(cell(1, 0), QColor(192, 192, 192));
    EXPECT_NE(cell(1, 1), QColor(192, 192, 192));

    strat->userClose();
    sim->userClose();
    ASSERT_TRUE(testsupport::waitFor([&] { return app.find<bj::frmBJMain>() != nullptr; }));
    EXPECT_TRUE(app.find<bj::frmBJMain>()->visible());
    EXPECT_EQ(app.find<bj::frmCards>(), nullptr) << "closing the simulation unloads the card store";
    EXPECT_FALSE(app.finished());
}

}  // namespace
