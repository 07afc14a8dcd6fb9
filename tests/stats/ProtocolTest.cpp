// The display-window protocol: design of the five windows, open flags, the refresh trigger,
// closing on deactivation or by the user, and the Help items.

#include "StatsTestSupport.h"
#include "stats/frmCasinoRules.h"
#include "stats/frmHistogram.h"
#include "stats/frmSimScenario.h"
#include "stats/frmSimStats.h"
#include "stats/frmStratStats.h"

namespace statstest {
namespace {

using bj::DisplayWindow;

// The four windows that have an open flag. Casino Rules is not among them; it is shown and closed
// through functions of its own.
constexpr DisplayWindow kAll[] = {DisplayWindow::Histogram, DisplayWindow::SimulationStatistics,
                                  DisplayWindow::ScenarioData, DisplayWindow::StrategyStatistics};
// Indexed by the numeric value of the DisplayWindow, so the order here must follow the
// enumerators. A new window needs an entry in both tables.
const char* const kNames[] = {"frmHistogram", "frmSimStats", "frmSimScenario", "frmStratStats"};

int indexOf(DisplayWindow w) { return static_cast<int>(w); }

TEST_F(StatsTest, DesignOfTheFiveWindows) {
    struct Design {
        const char* name;
        const char* caption;
        int left, top, width, height;
        tk::BorderStyle border;
    };
    const Design designs[] = {
        {"frmSimStats", "Simulation Statistics", 2505, 1905, 5745, 2535, tk::BorderStyle::Sizable},
        {"frmHistogram", "Histogram", 2820, 2010, 1995, 2835, tk::BorderStyle::FixedSingle},
        {"frmSimScenario", "Scenario Data", 1230, 1725, 8130, 3885, tk::BorderStyle::Sizable},
        {"frmStratStats", "Strategy Statistics", 2070, 1830, 7305, 4890, tk::BorderStyle::FixedSingle},
        {"frmCasinoRules", "Casino Rules", 1800, 1890, 6690, 975, tk::BorderStyle::Sizable},
    };
    for (const Design& d : designs) {
        // Loading creates the form without showing it, which is why each one is expected to be
        // invisible below.
        tk::Form* f = app.load(d.name);
        ASSERT_NE(f, nullptr) << d.name;
        EXPECT_EQ(f->caption(), d.caption);
        EXPECT_EQ(f->left(), d.left);
        EXPECT_EQ(f->top(), d.top);
        EXPECT_EQ(f->width(), d.width);
        EXPECT_EQ(f->height(), d.height);
        EXPECT_EQ(f->borderStyle(), d.border) << d.name;
        EXPECT_FALSE(f->minButton());
        EXPECT_FALSE(f->maxButton());
        EXPECT_FALSE(f->showInTaskbar());
        EXPECT_EQ(f->backColor(), (tk::Color{128, 0, 0}));
        EXPECT_FALSE(f->visible());
        ASSERT_EQ(f->menuBar().size(), 1u);
        EXPECT_EQ(f->menuBar()[0]->caption(), "Help");
        // Strategy Statistics starts maximized, yet its design size is checked like the others.
        EXPECT_EQ(f->windowState(),
                  std::string(d.name) == "frmStratStats" ? tk::WindowState::Maximized : tk::WindowState::Normal);
    }
    struct GridDesign {
        tk::Grid* grid;
        int rows, cols, fixedRows, fixedCols, left, top, width, height;
        tk::GridScrollBars bars;
    };
    // Grid sizes do not follow from window sizes: the first grid is 5895 wide in a window of 5745.
    // The pointers lead into the loaded forms, and nothing in this test closes them.
    const GridDesign grids[] = {
        {&app.form<bj::frmSimStats>().Grid1, 10, 6, 0, 0, 0, 120, 5895, 2655, tk::GridScrollBars::Both},
        {&app.form<bj::frmHistogram>().Grid1, 11, 3, 1, 1, 120, 120, 1695, 2655, tk::GridScrollBars::None},
        {&app.form<bj::frmSimScenario>().Grid1, 11, 11, 0, 1, 240, 840, 7815, 3015, tk::GridScrollBars::Both},
        {&app.form<bj::frmStratStats>().Grid1, 150, 13, 1, 1, 120, 0, 9375, 6015, tk::GridScrollBars::Both},
    };
    for (const GridDesign& d : grids) {
        EXPECT_EQ(d.grid->rows(), d.rows);
        EXPECT_EQ(d.grid->cols(), d.cols);
        EXPECT_EQ(d.grid->fixedRows(), d.fixedRows);
        EXPECT_EQ(d.grid->fixedCols(), d.fixedCols);
        EXPECT_EQ(d.grid->left(), d.left);
        EXPECT_EQ(d.grid->top(), d.top);
        EXPECT_EQ(d.grid->width(), d.width);
        EXPECT_EQ(d.grid->height(), d.height);
        EXPECT_EQ(d.grid->scrollBars(), d.bars);
    }
    const bj::frmCasinoRules& cr = app.form<bj::frmCasinoRules>();
    EXPECT_EQ(cr.lblCas17.left(), 240);
    EXPECT_EQ(cr.lblSplits.left(), 2040);
    EXPECT_EQ(cr.lblDecks.left(), 4080);
    EXPECT_EQ(cr.lblDecks.width(), 1695);
    EXPECT_EQ(cr.Label1.top(), 600);
    EXPECT_EQ(cr.Label1.width(), 4695);
}

TEST_F(StatsTest, OpeningSetsFlagFillsAndShows) {
    for (DisplayWindow w : kAll) {
        bj::OpenDisplayWindow(app, w);
        // Checked inside the loop because the next opening takes the focus away and may clear this
        // flag again.
        EXPECT_EQ(bj::DisplayWindowOpenFlag(app, w), 1);
        tk::Form* f = app.findByName(kNames[indexOf(w)]);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->visible());
        EXPECT_EQ(app.activeForm(), f);
    }
    // Each opening took the focus from the one before: only Strategy Statistics stayed.
    EXPECT_EQ(st().HistogramOpen, 0);
    EXPECT_EQ(st().SimulationStatisticsOpen, 0);
    EXPECT_EQ(st().ScenarioDataOpen, 0);
    EXPECT_EQ(st().StrategyStatisticsOpen, 1);
    EXPECT_EQ(app.find<bj::frmHistogram>(), nullptr);
    EXPECT_EQ(app.find<bj::frmSimStats>(), nullptr);
    EXPECT_EQ(app.find<bj::frmSimScenario>(), nullptr);
    ASSERT_NE(app.find<bj::frmStratStats>(), nullptr);
    EXPECT_FALSE(app.find<bj::frmStratStats>()->Text1.visible());
}

TEST_F(StatsTest, RefreshWithoutFlagsCreatesNothing) {
    // Compared with a count taken beforehand, so the test does not depend on which forms the
    // fixture has loaded.
    const auto before = app.loadedForms().size();
    bj::RefreshDisplayWindows(app);
    bj::RefreshInteractiveDisplayWindows(app);
    EXPECT_EQ(app.loadedForms().size(), before);
}

// A flag restored while its window is absent: the refresh creates the window hidden and fills it,
// visiting the windows in the play window's order. The interactive refresh skips Scenario Data.
TEST_F(StatsTest, RestoredFlagsCreateHiddenFilledWindowsInOrder) {
    struct Case {
        // Both refresh functions have the same signature, so one loop can run them over the same
        // setup and differ only in the windows expected.
        void (*refresh)(tk::Application&);
        std::vector<std::string> created;
    };
    const Case cases[] = {
        {bj::RefreshDisplayWindows, {"frmHistogram", "frmSimStats", "frmSimScenario", "frmStratStats"}},
        {bj::RefreshInteractiveDisplayWindows, {"frmHistogram", "frmSimStats", "frmStratStats"}},
    };
    for (const Case& c : cases) {
        // A new application per case, since windows created by the first refresh would still be
        // there for the second.
        tk::Application a;
        bj::registerStatsForms(a);
        a.form<frmPlay>().show();
        // The flags are set directly, not through OpenDisplayWindow, so flag and window disagree
        // as they do after a restore.
        a.state().HistogramOpen = a.state().SimulationStatisticsOpen = 1;
        a.state().ScenarioDataOpen = a.state().StrategyStatisticsOpen = 1;
        a.state().Pushes = 3;
        c.refresh(a);
        std::vector<std::string> created;
        // The vector comparison below checks the order as well as the set of windows, taking
        // loadedForms in the order the forms were created. The play window is left out because the
        // test loaded it itself.
        for (tk::Form* f : a.loadedForms()) {
            if (f->name() == "frmPlay") continue;
            created.push_back(f->name());
            EXPECT_FALSE(f->visible()) << f->name();
        }
        EXPECT_EQ(created, c.created);
        // Three pushes in the Push row prove that the hidden window was filled and not merely
        // created.
        EXPECT_EQ(a.find<bj::frmSimStats>()->Grid1.cellText(6, 1), "3");
        EXPECT_EQ(a.find<bj::frmHistogram>()->Grid1.cellText(0, 1), "Loss");
        // Y is the value the trigger is left with after a fill.
        EXPECT_EQ(a.find<bj::frmSimStats>()->Text1.text(), "Y");
        // The next opening shows the hidden window as it is.
        bj::OpenDisplayWindow(a, DisplayWindow::SimulationStatistics);
        EXPECT_TRUE(a.find<bj::frmSimStats>()->visible());
    }
}

// Each refresh writes "X" then "Y", so a window is filled even when its trigger already reads "Y".
TEST_F(StatsTest, EveryRefreshRefills) {
    bj::OpenDisplayWindow(app, DisplayWindow::SimulationStatistics);
    bj::frmSimStats& f = *app.find<bj::frmSimStats>();
    for (int round = 1; round <= 3; ++round) {
        // A new value in each round: if a refresh were skipped, the cell would still show the
        // number of the round before.
        st().DealerWins = round;
        bj::RefreshDisplayWindows(app);
        // Row 5 is the Dealer Win row and column 1 its count.
        EXPECT_EQ(f.Grid1.cellText(5, 1), std::to_string(round));
        EXPECT_EQ(f.Text1.text(), "Y");
    }
}

TEST_F(StatsTest, LosingTheFocusClosesAllButStrategyStatistics) {
    for (DisplayWindow w : kAll) {
        bj::OpenDisplayWindow(app, w);
        // Activating the play window is what takes the focus from the window just opened.
        app.activate(app.form<frmPlay>());
        const bool staysOpen = w == DisplayWindow::StrategyStatistics;
        EXPECT_EQ(bj::DisplayWindowOpenFlag(app, w), staysOpen ? 1 : 0) << kNames[indexOf(w)];
        // The form must be gone exactly when its flag is cleared. A flag left at 1 for a closed
        // window would make the next refresh create it again, hidden.
        EXPECT_EQ(app.findByName(kNames[indexOf(w)]) != nullptr, staysOpen) << kNames[indexOf(w)];
    }
    // A click in the play window closes an open Histogram before the click acts.
    bj::OpenDisplayWindow(app, DisplayWindow::Histogram);
    bool histogramGoneAtClick = false;
    // The handler notes the flag at the moment it runs. Checking after the click could not tell a
    // close before the handler from one after it.
    app.form<frmPlay>().comAnother.onClick = [&] { histogramGoneAtClick = st().HistogramOpen == 0; };
    app.form<frmPlay>().comAnother.click();
    EXPECT_TRUE(histogramGoneAtClick);
    // The round then played refreshes nothing and creates no Histogram.
    bj::RefreshDisplayWindows(app);
    EXPECT_EQ(app.find<bj::frmHistogram>(), nullptr);
}

TEST_F(StatsTest, ClosingByTheUserClearsEveryFlag) {
    for (DisplayWindow w : kAll) {
        bj::OpenDisplayWindow(app, w);
        // Closing by the user differs from losing the focus: it also ends Strategy Statistics,
        // which stays open in the other case.
        app.findByName(kNames[indexOf(w)])->userClose();
        EXPECT_EQ(bj::DisplayWindowOpenFlag(app, w), 0) << kNames[indexOf(w)];
        EXPECT_EQ(app.findByName(kNames[indexOf(w)]), nullptr);
        // Tests the flag by its effect: were it still set, this refresh would bring the window
        // back.
        bj::RefreshDisplayWindows(app);
        EXPECT_EQ(app.findByName(kNames[indexOf(w)]), nullptr);
    }
}

TEST_F(StatsTest, CasinoRulesClosesOnDeactivate) {
    bj::ShowCasinoRulesWindow(app);
    ASSERT_NE(app.find<bj::frmCasinoRules>(), nullptr);
    // The window has to hold the focus first, or activating the play window would not deactivate
    // it.
    EXPECT_EQ(app.activeForm(), app.find<bj::frmCasinoRules>());
    app.activate(app.form<frmPlay>());
    EXPECT_EQ(app.find<bj::frmCasinoRules>(), nullptr);
    bj::CloseCasinoRulesWindow(app);  // nothing to close: does nothing
    EXPECT_EQ(app.find<bj::frmCasinoRules>(), nullptr);
}

// Each Help item stores its tag and opens the help window; the window then loses the focus, so all
// but Strategy Statistics close.
TEST_F(StatsTest, HelpItems) {
    struct Case {
        const char* window;
        const char* tag;
        bool staysOpen;
    };
    // The tags are compared literally, so a changed tag has to be changed here as well. Strategy
    // Statistics is the one window expected to outlive its Help click.
    const Case cases[] = {
        {"frmSimStats", "#SimStats#", false},     {"frmHistogram", "#Histogram#", false},
        {"frmSimScenario", "#ScenData#", false},  {"frmStratStats", "#StratStats#", true},
        {"frmCasinoRules", "#CasinoRules#", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const std::string w = c.window;
        // Casino Rules has no DisplayWindow value, so it is opened separately; the loop below
        // finds no match for it.
        if (w == "frmCasinoRules") bj::ShowCasinoRulesWindow(app);
        for (DisplayWindow d : kAll)
            if (w == kNames[indexOf(d)]) bj::OpenDisplayWindow(app, d);
        tk::Form* f = app.findByName(w);
        ASSERT_NE(f, nullptr);
        // The first menu is Help on all five windows, as the design test checks.
        f->menuBar()[0]->click();
        EXPECT_EQ(st().HelpTopic, c.tag);
        ASSERT_NE(app.find<frmBJHelp>(), nullptr);
        // The help window has become the active one, and this is what deactivates the window under
        // test.
        EXPECT_EQ(app.activeForm(), app.find<frmBJHelp>());
        // Looked up again by name because f may point to a form that the click has closed.
        EXPECT_EQ(app.findByName(w) != nullptr, c.staysOpen);
        app.activate(app.form<frmPlay>());  // the help window closes in turn
        EXPECT_EQ(app.find<frmBJHelp>(), nullptr);
    }
    // Strategy Statistics was opened in the fourth case and nothing has closed it since. It
    // survived its own Help click, the activation of the play window and the whole Casino Rules
    // case.
    EXPECT_EQ(st().HistogramOpen, 0);
    EXPECT_EQ(st().StrategyStatisticsOpen, 1);
    ASSERT_NE(app.find<bj::frmStratStats>(), nullptr);
}

TEST_F(StatsTest, HistogramHelpClosesHistogramButNotStrategyStatistics) {
    bj::OpenDisplayWindow(app, DisplayWindow::StrategyStatistics);
    // Takes the focus from Strategy Statistics, which must still be loaded on the next line.
    bj::OpenDisplayWindow(app, DisplayWindow::Histogram);
    ASSERT_NE(app.find<bj::frmStratStats>(), nullptr);
    // Clicks the item through its member, where the test above goes through the menu bar. The
    // focus moves on to the help window, so Histogram closes while Strategy Statistics, already
    // without the focus, is left alone.
    app.find<bj::frmHistogram>()->HistogramHelp.click();
    EXPECT_EQ(st().HelpTopic, "#Histogram#");
    EXPECT_EQ(app.activeForm(), app.find<frmBJHelp>());
    EXPECT_EQ(app.find<bj::frmHistogram>(), nullptr);
    EXPECT_EQ(st().HistogramOpen, 0);
    ASSERT_NE(app.find<bj::frmStratStats>(), nullptr);
    // Still on display, not merely loaded: a refresh can also leave a window loaded but hidden, so
    // both are checked.
    EXPECT_TRUE(app.find<bj::frmStratStats>()->visible());
    EXPECT_EQ(st().StrategyStatisticsOpen, 1);
}

}  // namespace
}  // namespace statstest
