#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "control/ControlFiles.h"
#include "control/Register.h"
#include "control/frmBJMain.h"

namespace {

// Stand-ins for the windows the main window opens by name, behaving on Load as those windows do.
int loads = 0;

// The class name doubles as the name the form is found under. The remaining arguments become the
// rest of Form_Load, after the count; they may be empty, as for frmBJHelp.
#define STAND_IN(Name, ...)                                                 \
    struct Name : tk::Form {                                                \
        static constexpr const char* kName = #Name;                         \
        explicit Name(tk::Application& a) : tk::Form(a, kName) {}           \
        void Form_Load() override { ++loads; __VA_ARGS__; }                 \
    };
STAND_IN(frmStrategy, show())
STAND_IN(frmScenario, show())
STAND_IN(frmCasino, show())
STAND_IN(frmSimulation, show(); app().unload("frmBJMain"))
STAND_IN(frmInteractive, app().unload("frmBJMain"))
STAND_IN(frmBJHelp, )
#undef STAND_IN

class MainWindow : public InTempDir {
protected:
    void SetUp() override {
        InTempDir::SetUp();
        // The counter is shared by all tests of the process, so counting starts again here.
        loads = 0;
        bj::registerControlForms(app);
    }
    // Not part of SetUp, because one test needs items whose windows are not registered.
    void registerStandIns() {
        app.registerForm<frmStrategy>();
        app.registerForm<frmScenario>();
        app.registerForm<frmCasino>();
        app.registerForm<frmSimulation>();
        app.registerForm<frmInteractive>();
        app.registerForm<frmBJHelp>();
    }
    // Showing the window also activates it, which runs the registry step. The reference is good
    // only until the window is unloaded, as by a click on Simulation.
    bj::frmBJMain& start() {
        app.show("frmBJMain");
        return *app.find<bj::frmBJMain>();
    }
    std::vector<tk::MenuItem*> windowItems(bj::frmBJMain& m) {
        // Help is left out, because it stays enabled when clicked.
        return {&m.Strategy, &m.Scenario, &m.Casino, &m.Simulation, &m.Interactive};
    }
    tk::Application app;
};

TEST_F(MainWindow, Design) {
    auto& m = app.form<bj::frmBJMain>();
    EXPECT_EQ(m.caption(), "Blackjack Simulation Main");
    EXPECT_EQ(m.windowState(), tk::WindowState::Maximized);
    EXPECT_FALSE(m.minButton());
    EXPECT_FALSE(m.maxButton());
    EXPECT_EQ(m.backColor(), (tk::Color{0, 128, 0}));
    EXPECT_EQ(m.Label1.caption(),
              "Kestrin BlackJack - Version 9602\r\n   Enjoy!\r\n\r\nUse the mouse and left-click on Help for more information");
    EXPECT_EQ(m.Label1.backColor(), (tk::Color{0, 128, 0}));
    EXPECT_EQ(m.Label1.font()->size, 9.75);
    EXPECT_EQ(m.Label1.font()->name, "MS Sans Serif");
    EXPECT_EQ(m.Label1.left(), 1320);
    EXPECT_EQ(m.Label1.top(), 1080);
    EXPECT_EQ(m.Label1.width(), 6855);
    EXPECT_EQ(m.Label1.height(), 4095);
    std::vector<std::string> menu;
    // Joining name and caption in bar order checks both and the order at once; the Help item is
    // the one whose name differs from its caption.
    for (const tk::MenuItem* item : m.menuBar()) menu.push_back(item->name() + "=" + item->caption());
    EXPECT_EQ(menu, (std::vector<std::string>{"Strategy=Strategy", "Scenario=Scenario", "Casino=Casino",
                                              "Simulation=Simulation", "Interactive=Interactive", "BJMainHelp=Help"}));
}

TEST_F(MainWindow, TheFirstActivationRunsTheRegistryStep) {
    auto& m = start();
    EXPECT_EQ(app.activeForm(), &m);
    EXPECT_EQ(entries(), (std::set<std::string>{"BaseStrategy.str", "BaseScenario.scn", "BaseCasino.cas", "BJCon.con"}));
    EXPECT_EQ(get("BJCon.con"), bj::defaultRegistryText());
    EXPECT_EQ(bj::registryNamesOf(app.state()), bj::defaultRegistryNames());
    EXPECT_EQ(bj::casinoOf(app.state()), (bj::CasinoFile{0, 4, 8}));
    for (auto* item : windowItems(m)) EXPECT_TRUE(item->enabled()) << item->name();
}

TEST_F(MainWindow, WindowItemsDisableThemselvesAndOpenTheirWindow) {
    registerStandIns();
    auto& m = start();
    const std::pair<tk::MenuItem*, const char*> items[] = {
        {&m.Strategy, "frmStrategy"}, {&m.Scenario, "frmScenario"}, {&m.Casino, "frmCasino"}};
    for (const auto& [item, window] : items) {
        item->click();
        EXPECT_FALSE(item->enabled()) << window;
        ASSERT_NE(app.findByName(window), nullptr) << window;
        EXPECT_TRUE(app.findByName(window)->visible()) << window;
    }
    EXPECT_EQ(loads, 3);
    // Activation is what enables the items again; until then the three clicked ones stay disabled.
    app.activate(m);  // the user comes back to the main window
    for (auto* item : windowItems(m)) EXPECT_TRUE(item->enabled()) << item->name();

    // An editor that is still open is not loaded again.
    m.Strategy.click();
    // The item is disabled as on a first click, but the count stays at 3 because Form_Load does
    // not run again for a loaded form.
    EXPECT_FALSE(m.Strategy.enabled());
    EXPECT_EQ(loads, 3);
}

TEST_F(MainWindow, ItemsOfWindowsNotThereYetOpenNothing) {
    auto& m = start();
    // With no form registered under the name, the click still disables the item, and frmBJMain
    // remains the sole loaded form.
    for (auto* item : windowItems(m)) {
        item->click();
        EXPECT_FALSE(item->enabled());
    }
    EXPECT_EQ(app.loadedForms().size(), 1u);
}

TEST_F(MainWindow, SimulationAndInteractiveTakeThePlaceOfTheMainWindow) {
    registerStandIns();
    // The result of start() is not kept, since the click unloads that window.
    start().Simulation.click();
    EXPECT_EQ(app.find<bj::frmBJMain>(), nullptr);
    EXPECT_TRUE(app.findByName("frmSimulation")->visible());
    app.unload("frmSimulation");
    app.show("frmBJMain");  // as the closing window does

    start().Interactive.click();
    EXPECT_EQ(app.find<bj::frmBJMain>(), nullptr);
    ASSERT_NE(app.findByName("frmInteractive"), nullptr);
    EXPECT_TRUE(app.findByName("frmInteractive")->visible());
    EXPECT_EQ(app.activeForm(), app.findByName("frmInteractive"));
}

TEST_F(MainWindow, HelpIsNeverDisabled) {
    registerStandIns();
    auto& m = start();
    for (int i = 0; i < 3; ++i) {
        // Cleared in every round, so the topic found below was set by this click.
        app.state().HelpTopic.clear();
        m.BJMainHelp.click();
        EXPECT_EQ(app.state().HelpTopic, "#BJMain#");
        EXPECT_TRUE(m.BJMainHelp.enabled());
        ASSERT_NE(app.findByName("frmBJHelp"), nullptr);
        EXPECT_TRUE(app.findByName("frmBJHelp")->visible());
        // Unloaded so that the next click has to open it afresh.
        app.unload("frmBJHelp");
        app.activate(m);
    }
}

TEST_F(MainWindow, EachActivationRereadsTheRegistryAndRecreatesFiles) {
    registerStandIns();
    auto& m = start();
    m.Strategy.click();  // another window becomes active
    // Three changes made while the window is inactive, each answered by the activation: the new
    // names are read, the strategy file is written again, and the new rules are taken.
    put("BJCon.con", "tight\r\nloose\r\nhigh\r\n");
    std::filesystem::remove("BaseStrategy.str");
    put("BaseCasino.cas", " 1 11 2 ");
    app.activate(m);
    EXPECT_EQ(bj::registryNamesOf(app.state()), (bj::RegistryNames{"tight", "loose", "high"}));
    EXPECT_EQ(get("BaseStrategy.str"), bj::defaultStrategyFileText());
    EXPECT_EQ(bj::casinoOf(app.state()), (bj::CasinoFile{1, 11, 2}));
}

TEST_F(MainWindow, StartsInAWorkingDirectoryThatCannotBeWritten) {
    loseWorkingDirectory();
    // The registry step fails here, and the window has to open all the same, with the default
    // names and its usual caption. The 32 characters compared below reach to the end of the
    // version number.
    auto& m = start();
    EXPECT_EQ(bj::registryNamesOf(app.state()), bj::defaultRegistryNames());
    EXPECT_EQ(m.Label1.caption().substr(0, 32), "Kestrin BlackJack - Version 9602");
}

}  // namespace
