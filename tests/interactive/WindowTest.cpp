// The interactive window: its design, the start of play, Restart, Select Casino, the Display Data
// and Help items, the bet scroll bar, closing, and Save and Recall through its menus.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/HelpItems.h"
#include "InteractiveFixture.h"
#include "engine/Engine.h"
#include "interactive/InteractiveData.h"
#include "editors/frmCasino.h"
#include "editors/frmScenario.h"
#include "editors/frmStrategy.h"
#include "simulation/frmCards.h"
#include "simulation/frmSimulation.h"

namespace {

using itest::InteractiveTest;
using itest::kAny;
using itest::kBetweenRounds;
using itest::readAll;

// Sizes, colours, fonts and captions of the window as it is opened, before any round. A change to
// the layout shows up here by control name.
TEST_F(InteractiveTest, DesignCaptionsColoursAndPlaces) {
    auto& w = open();
    EXPECT_EQ(w.caption(), "Interactive");
    EXPECT_EQ(w.windowState(), tk::WindowState::Maximized);
    EXPECT_FALSE(w.maxButton());
    EXPECT_EQ(w.backColor(), (tk::Color{0, 128, 0}));
    EXPECT_EQ(w.font().name, "Courier");
    EXPECT_EQ(w.font().size, 9.75);
    EXPECT_EQ(w.scaleMode(), tk::ScaleMode::Characters);
    EXPECT_EQ(w.Label1.font()->name, "Copperplate Gothic Bold");
    EXPECT_TRUE(w.Label1.font()->bold);
    EXPECT_EQ(w.txtEvaluation.backColor(), (tk::Color{0, 255, 0}));

    // A control and its expected place, in twips. The table points at the window's own controls,
    // so it is good only while the window is loaded.
    struct Place {
        const tk::Control* control;
        int left, top, width, height;
    };
    // Two-line captions are 480 twips high, the height two lines of the installed monospace need.
    const std::vector<Place> places{
        {&w.Label1, 120, 120, 2175, 495},        {&w.Label4, 120, 2400, 1935, 495},
        {&w.lblSplit, 2520, 240, 4335, 255},     {&w.lblHandSplit, 240, 960, 255, 255},
        {&w.scrHandSplit, 240, 1320, 255, 495},  {&w.txtEvaluation, 1560, 1320, 2055, 285},
        {&w.txtHandCount, 3720, 1320, 2775, 285}, {&w.txtDealerCount, 3720, 3600, 2775, 285},
        {&w.comSplit, 8280, 2160, 975, 375},     {&w.comDD, 8280, 2640, 975, 615},
        {&w.comHit, 8280, 3360, 975, 375},       {&w.comStay, 8280, 3840, 975, 375},
        {&w.comDeal, 8280, 4320, 975, 375},      {&w.lblConLoss, 360, 4920, 1455, 495},
        {&w.ConLoss, 1920, 4920, 375, 255},      {&w.lblConWin, 360, 5400, 1455, 480},
        {&w.ConWin, 1920, 5400, 375, 255},       {&w.lblGcumPrevious, 2400, 4920, 975, 480},
        {&w.GcumPrevious, 3480, 4920, 975, 255}, {&w.lblGcumCurrent, 2400, 5400, 975, 480},
        {&w.GcumCurrent, 3480, 5400, 975, 255},  {&w.lblGnetPrvious, 4560, 4920, 975, 480},
        {&w.GnetPrevious, 5640, 4920, 975, 255}, {&w.lblGnetCurrent, 4560, 5400, 975, 480},
        {&w.GnetCurrent, 5640, 5400, 975, 255},  {&w.lblGbetCurrent, 7200, 4920, 1215, 480},
        {&w.GbetCurrent, 8280, 4920, 975, 255},  {&w.lblGbetNext, 7200, 5400, 975, 255},
        {&w.GbetNext, 8280, 5400, 975, 255},     {&w.HScroll1, 8280, 5760, 975, 255},
        {&w.Label2, 240, 5880, 2655, 255},       {&w.lblPctShoe, 3000, 5880, 495, 255},
        {&w.ReshufInd, 5280, 5880, 375, 255},
    };
    // The four numbers are compared one by one, with the control's name in the message, so a
    // failure tells which control moved and in which direction.
    for (const Place& p : places) {
        EXPECT_EQ(p.control->left(), p.left) << p.control->name();
        EXPECT_EQ(p.control->top(), p.top) << p.control->name();
        EXPECT_EQ(p.control->width(), p.width) << p.control->name();
        EXPECT_EQ(p.control->height(), p.height) << p.control->name();
    }
    for (const tk::Label* l : {&w.Label2, &w.lblConLoss, &w.lblConWin, &w.lblGcumPrevious, &w.lblGcumCurrent,
                               &w.lblGnetPrvious, &w.lblGnetCurrent, &w.lblGbetCurrent, &w.lblGbetNext, &w.ReshufInd})
        EXPECT_EQ(l->backColor(), (tk::Color{0, 128, 0})) << l->name();
    for (const tk::Label* l : {&w.ConLoss, &w.ConWin, &w.GcumPrevious, &w.GcumCurrent, &w.GnetPrevious,
                               &w.GnetCurrent, &w.GbetCurrent, &w.GbetNext, &w.lblPctShoe})
        EXPECT_EQ(l->backColor(), (tk::Color{0, 192, 0})) << l->name();
    EXPECT_EQ(w.comDD.caption(), "Double Down");
    EXPECT_EQ(w.Label2.caption(), "Percent of Shoe Used");
    EXPECT_EQ(w.lblGnetPrvious.caption(), "Previous Net");
    // The bar starts at 1 and ends at 1000; at 2.5 per step the top is a bet of 2500.0. The hand
    // browser ends at 15, the most hands a round can be split into.
    EXPECT_EQ(w.HScroll1.min(), 1);
    EXPECT_EQ(w.HScroll1.max(), 1000);
    EXPECT_EQ(w.scrHandSplit.orientation(), tk::Orientation::Vertical);
    EXPECT_EQ(w.scrHandSplit.max(), 15);
}

// What lies over what, and where the focus moves, follow the order the controls are made in: the
// interactive's cards under its row headings and the simulation's over them, the boxes and buttons
// in each design's order.
TEST_F(InteractiveTest, BothPlayWindowsMakeTheTableInTheirDesignsOrder) {
    // The names whose order matters, from both windows. comSplit belongs to the interactive
    // window, txtStrategy and comSingle to the simulation; a name that a window lacks is simply
    // left out of its list.
    const std::vector<std::string> watched{"Label1", "Image1", "txtHandCount", "txtDealerCount", "txtEvaluation",
                                           "txtStrategy", "comSplit", "comSingle"};
    // Lists the watched names in the order the controls were made. A control array such as Image1
    // has many elements under one name, and only the first of them counts, so each name appears
    // once.
    const auto order = [&watched](const tk::Form& f) {
        std::vector<std::string> seen;
        for (const tk::Control* c : f.controls())
            if (std::find(watched.begin(), watched.end(), c->name()) != watched.end() &&
                std::find(seen.begin(), seen.end(), c->name()) == seen.end())
                seen.push_back(c->name());
        return seen;
    };
    EXPECT_EQ(order(open()), (std::vector<std::string>{"Image1", "Label1", "txtEvaluation", "txtHandCount",
                                                        "txtDealerCount", "comSplit"}));
    EXPECT_EQ(order(app.form<bj::frmSimulation>()),
              (std::vector<std::string>{"Label1", "Image1", "txtHandCount", "txtDealerCount", "txtEvaluation",
                                        "txtStrategy", "comSingle"}));
}

// Tab moves through a window's controls in the order they are made, which must be the order of
// the design's table: every control that takes the focus, arrays element by element.
std::vector<std::string> focusOrder(const tk::Form& f) {
    std::vector<std::string> order;
    for (const tk::Control* c : f.controls()) {
        // Labels, pictures and the like are passed over. A new kind of control that takes the
        // focus has to be added here, or its absence from the list goes unnoticed.
        switch (c->kind()) {
            case tk::ControlKind::TextBox:
            case tk::ControlKind::CommandButton:
            case tk::ControlKind::CheckBox:
            case tk::ControlKind::OptionButton:
            case tk::ControlKind::ScrollBar:
            case tk::ControlKind::Grid:
                // A negative index marks a control that is not part of an array. An element is
                // written with its index, as in "optSpl(3)".
                order.push_back(c->index() < 0 ? c->name() : c->name() + "(" + std::to_string(c->index()) + ")");
                break;
            default: break;
        }
    }
    return order;
}

// The names of a whole control array in focusOrder's form: elements("Option1", 2) gives
// "Option1(0)" and "Option1(1)".
std::vector<std::string> elements(const std::string& name, int count) {
    std::vector<std::string> v;
    for (int i = 0; i < count; ++i) v.push_back(name + "(" + std::to_string(i) + ")");
    return v;
}

// Strings the lists together in the order given, so single controls and whole arrays can be mixed
// in one expected order.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

TEST_F(InteractiveTest, EveryWindowTakesTheFocusInItsDesignsOrder) {
    // One entry per window with its complete expected order. The comparison is exact: a missing,
    // an extra or a swapped control fails.
    const struct {
        const char* form;
        std::vector<std::string> order;
    } cases[] = {
        {"frmInteractive",
         {"scrHandSplit", "txtEvaluation", "txtHandCount", "txtDealerCount", "comSplit", "comDD", "comHit", "comStay",
          "comDeal", "HScroll1"}},
        {"frmSimulation",
         {"txtHandCount", "txtDealerCount", "txtEvaluation", "txtStrategy", "scrHandSplit", "comSingle", "ComEndCont",
          "comSingleStop"}},
        {"frmScenario",
         joined({{"scnBaseBet", "scnLoss", "scnGoal", "scnMaxHands", "scnUpgrade", "Command1", "HScroll1"},
                 elements("scnBGtot", 5), elements("scnBGamt", 5), {"scnSeqLoss"}, elements("scnLossInc", 10),
                 elements("scnWinInc", 10), {"chkUpgrade", "chkAccumulator", "chkConsecutive"}})},
        {"frmCasino", joined({elements("Option1", 2), elements("optSpl", 11), elements("optDecks", 7)})},
        {"frmStrategyUpdate", joined({elements("ChkStr", 200), {"Text1", "Command1"}})},
    };
    open();
    for (const auto& c : cases) {
        // The windows are loaded by name and not shown. The order comes from how a window is
        // built, so loading is enough.
        tk::Form* f = app.load(c.form);
        ASSERT_NE(f, nullptr) << c.form;
        EXPECT_EQ(focusOrder(*f), c.order) << c.form;
    }
}

TEST_F(InteractiveTest, MenusInOrderAndNeverDisabled) {
    auto& w = open();
    std::vector<std::string> bar;
    for (const tk::MenuItem* m : w.menuBar()) bar.push_back(m->caption());
    EXPECT_EQ(bar, (std::vector<std::string>{"Interactive", "Display Data", "Select Casino", "Help"}));
    // Captions of a menu's direct children, in order. Captions are compared as they stand,
    // including the leading space of " Primary Help".
    auto captions = [](const tk::MenuItem& m) {
        std::vector<std::string> c;
        for (const tk::MenuItem* i : m.children()) c.push_back(i->caption());
        return c;
    };
    EXPECT_EQ(captions(w.mnuInter[0]),
              (std::vector<std::string>{"Restart", "Save Interactive Data", "Recall Interactive Data"}));
    EXPECT_EQ(captions(w.mnuInter[1]), (std::vector<std::string>{"Simulation Statistics", "Histogram",
                                                                 "Strategy Statistics", "Display Casino Rules"}));
    // Select Casino has no submenu; a click on the menu itself starts the pick.
    EXPECT_TRUE(w.mnuInter[2].children().empty());
    EXPECT_EQ(captions(w.InterHelp), (std::vector<std::string>{" Primary Help", "Quick Help"}));

    // The menus are checked in the middle of a round, when the buttons change most. 16 against 17
    // has no blackjack, so the round is still in play after the Deal.
    stackDeal(10, 6, 10, 7);
    w.comDeal.click();
    for (const tk::MenuItem* m : {&w.mnuInter[0], &w.mnuInter[1], &w.mnuInter[2], &w.RestartInteractive,
                                  &w.SaveData, &w.RecallData, &w.mnuIntDisplay[0], &w.mnuIntDisplay[3],
                                  &w.InterHelp, &w.InteractivePrimaryHelp, &w.InteractiveQuickHelp})
        EXPECT_TRUE(m->effectivelyEnabled()) << m->caption();
}

TEST_F(InteractiveTest, OpenedFromTheMainWindowStartsPlay) {
    // The registry names a strategy, a scenario and a casino, in this order. The first two differ
    // from the default names, which shows below that the names are kept although the default
    // strategy is played.
    ASSERT_TRUE(bj::writeFile("BJCon.con", "MyStrat\r\nMyScen\r\nBaseCasino\r\n"));
    app.show("frmBJMain");
    auto* main = app.findByName("frmBJMain");
    ASSERT_NE(main, nullptr);
    // The click unloads the main window: stop looking at its menus then.
    for (tk::MenuItem* m : main->menuBar())
        if (m->name() == "Interactive") {
            // The click opens the interactive window and unloads the main one together with its
            // menu items. Going on with the loop would use items that are gone, hence the break.
            m->click();
            break;
        }

    auto* w = app.find<bj::frmInteractive>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(app.findByName("frmBJMain"), nullptr);
    // The window needs the card store for its pictures, so opening it has to load frmCards too.
    EXPECT_NE(app.find<bj::frmCards>(), nullptr);

    const bj::ProgramState& st = app.state();
    EXPECT_EQ(buttons(*w), kBetweenRounds);
    EXPECT_EQ(w->GbetNext.caption(), "5.0");
    EXPECT_EQ(w->GbetCurrent.caption(), "5.0");
    for (const tk::Label* l : {&w->GcumPrevious, &w->GnetPrevious, &w->GcumCurrent, &w->GnetCurrent})
        EXPECT_EQ(l->caption(), "0.0") << l->name();
    EXPECT_EQ(w->ConLoss.caption(), "0");
    EXPECT_EQ(w->lblPctShoe.caption(), "0");
    EXPECT_EQ(w->lblGbetCurrent.caption(), "Previous Bet");
    EXPECT_FALSE(w->lblSplit.visible());
    // The casts give the list one common type, since its members are text boxes, a label and a
    // scroll bar.
    for (const tk::Control* c : {static_cast<const tk::Control*>(&w->txtEvaluation), static_cast<const tk::Control*>(&w->txtHandCount),
                                 static_cast<const tk::Control*>(&w->txtDealerCount), static_cast<const tk::Control*>(&w->lblHandSplit),
                                 static_cast<const tk::Control*>(&w->scrHandSplit)})
        EXPECT_FALSE(c->visible()) << c->name();
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(w->Image2[i].visible());

    // The strategy always comes from the default file; the registry's names stay.
    EXPECT_EQ(st.StrategyFileName, "MyStrat");
    EXPECT_EQ(st.ScenarioFileName, "MyScen");
    // The first row, the last row and one row's text are enough to show that the strategy table
    // was filled. The row numbers start at 1.
    EXPECT_EQ(st.StrategyRowKeys[1], 1);
    EXPECT_EQ(st.StrategyRowKeys[70], 21);
    EXPECT_EQ(st.StrategyRowCells[1], "YYYYYYYYYY");
    // The default casino: 8 decks.
    EXPECT_EQ(st.ShoeDeckCount, 8);
    // Shoe and tray both start at position 1, before any card is dealt. The bet is 5 even though
    // no one has moved the bar.
    EXPECT_EQ(st.ShoePosition, 1);
    EXPECT_EQ(st.DiscardCount, 1);
    EXPECT_EQ(st.CurrentBet, 5);
    EXPECT_EQ(st.PlayerBankroll, 0);
    EXPECT_EQ(st.BuyIn, 0);
}

TEST_F(InteractiveTest, BetScrollBarSetsTheNextBet) {
    auto& w = open();
    // The bet is 2.5 times the bar's value but not below 5. So 3 gives 7.5 and 40 gives 100, while
    // 1 would give 2.5 and is raised to 5, the same as 2.
    const struct {
        int value;
        const char* shown;
        double bet;
    } cases[] = {{3, "7.5", 7.5}, {1000, "2500.0", 2500}, {2, "5.0", 5}, {1, "5.0", 5}, {40, "100.0", 100}};
    for (const auto& c : cases) {
        w.HScroll1.userScroll(c.value, false);
        EXPECT_EQ(w.GbetNext.caption(), c.shown) << c.value;
        EXPECT_EQ(app.state().CurrentBet, c.bet) << c.value;
    }
    // After a restart the bet is 5.0 wherever the bar stands; its next change counts again.
    w.RestartInteractive.click();
    EXPECT_EQ(w.GbetNext.caption(), "5.0");
    EXPECT_EQ(app.state().CurrentBet, 5);
    // One step further counts from the bar's place and not from the bet: 41 times 2.5 is 102.5.
    w.HScroll1.userScroll(41, false);
    EXPECT_EQ(w.GbetNext.caption(), "102.5");
}

// The stake is read when the round is settled, not when it is dealt. Moving the bar during a round
// therefore changes what is won or lost, while the label keeps the bet of the deal.
TEST_F(InteractiveTest, BetMovedDuringARoundChangesItsStake) {
    auto& w = open();
    w.HScroll1.userScroll(4, false);  // 10.0
    stackDeal(10, 9, 10, 7, {kAny});
    w.comDeal.click();
    EXPECT_EQ(w.GbetCurrent.caption(), "10.0");
    EXPECT_FALSE(w.GbetNext.visible());
    EXPECT_EQ(w.lblGbetCurrent.caption(), "Current Bet");
    w.HScroll1.userScroll(10, false);  // 25.0, while the round is in play
    EXPECT_EQ(app.state().CurrentBet, 25);
    w.comStay.click();
    // 19 beats 17 and pays the 25 set during play. GbetCurrent still says 10.0 after the round and
    // takes the new bet at the next Deal.
    EXPECT_EQ(app.state().PlayerBankroll, 25);
    EXPECT_TRUE(w.GbetNext.visible());
    EXPECT_EQ(w.GbetNext.caption(), "25.0");
    EXPECT_EQ(w.GnetCurrent.caption(), "25.0");
    EXPECT_EQ(w.GbetCurrent.caption(), "10.0");
    EXPECT_EQ(w.lblGbetCurrent.caption(), "Previous Bet");
    // The next round is played for the same stake.
    stackDeal(10, 9, 10, 7, {kAny});
    w.comDeal.click();
    EXPECT_EQ(w.GbetCurrent.caption(), "25.0");
    // A Deal moves the last round's figures to the "previous" labels, so the 25.0 just won appears
    // there.
    EXPECT_EQ(w.GnetPrevious.caption(), "25.0");
}

TEST_F(InteractiveTest, RestartMidRoundStartsAfreshAndDeletesTheDump) {
    auto& w = open();
    stackDeal(10, 6, 10, 7);
    w.comDeal.click();
    // Saving writes the dump and shows a message in lblSplit. Both give the restart something to
    // clear away: the file, the text and the label's visibility.
    w.SaveData.click();
    ASSERT_TRUE(bj::fileExists("inter.dat"));
    ASSERT_TRUE(w.lblSplit.visible());
    w.RestartInteractive.click();
    EXPECT_FALSE(bj::fileExists("inter.dat"));
    EXPECT_FALSE(w.lblSplit.visible());
    EXPECT_EQ(w.lblSplit.caption(), "");
    EXPECT_EQ(buttons(w), kBetweenRounds);
    // The round was broken off with cards on the table, so the player's and the dealer's boxes
    // must be hidden again.
    for (int i = 0; i < 15; ++i) {
        EXPECT_FALSE(w.Image1[i].visible());
        EXPECT_FALSE(w.Image2[i].visible());
    }
    EXPECT_EQ(app.state().ShoePosition, 1);
    EXPECT_EQ(app.state().PlayerBankroll, 0);
    // Without a dump the restart is the same.
    w.RestartInteractive.click();
    EXPECT_EQ(buttons(w), kBetweenRounds);
    EXPECT_FALSE(w.lblSplit.visible());
}

TEST_F(InteractiveTest, SelectCasinoPicksRewritesTheRegistryAndRestarts) {
    ASSERT_TRUE(bj::writeFile("BJCon.con", "MyStrat\r\nMyScen\r\nBaseCasino\r\n"));
    // The three numbers are the dealer's stop rule, the splits allowed and the number of decks.
    // They differ from the default casino in each place, so a number that is not taken over shows.
    ASSERT_TRUE(bj::writeCasinoFile("tight.cas", bj::CasinoFile{1, 2, 3}));
    auto& w = open();
    // Opens the casino rules window and then writes a dump. Both belong to the old casino, and the
    // restart after the pick has to remove them.
    w.mnuIntDisplay[3].click();
    ASSERT_NE(app.findByName("frmCasinoRules"), nullptr);
    w.SaveData.click();

    app.scriptFileDialogs().choose((dir.path() / "tight.cas").string());
    w.mnuInter[2].click();
    const bj::ProgramState& st = app.state();
    // The pick rewrites the registry's third name and leaves the first two as they were. The
    // casino is stored by its base name, without folder or extension.
    EXPECT_EQ(readAll("BJCon.con"), "MyStrat\r\nMyScen\r\ntight\r\n");
    EXPECT_EQ(st.CasinoFileName, "tight");
    EXPECT_EQ(st.DealerStopRule, 1);
    EXPECT_EQ(st.SplitsAllowed, 2);
    EXPECT_EQ(st.ShoeDeckCount, 3);
    // The pick goes through the casino window's own file handling. Where that window was not open
    // before, it must not stay behind.
    EXPECT_EQ(app.findByName("frmCasino"), nullptr);
    EXPECT_EQ(app.findByName("frmCasinoRules"), nullptr);
    EXPECT_FALSE(bj::fileExists("inter.dat"));
    EXPECT_EQ(buttons(w), kBetweenRounds);
    EXPECT_FALSE(w.lblSplit.visible());

    // Cancelled: the default casino.
    app.scriptFileDialogs().cancel();
    // Cancelling does not keep "tight": it makes BaseCasino current, writes that name into the
    // registry and restarts with its four decks and four hands.
    w.mnuInter[2].click();
    EXPECT_EQ(readAll("BJCon.con"), "MyStrat\r\nMyScen\r\nBaseCasino\r\n");
    EXPECT_EQ(st.ShoeDeckCount, 4);
    EXPECT_EQ(st.SplitsAllowed, 4);
    EXPECT_EQ(buttons(w), kBetweenRounds);
}

// A set of start files with one thing wrong, and the message the window should show for it.
struct Unreadable {
    const char* what;
    const char* registry;     // null: no registry
    const char* casinoText;   // "BaseCasino.cas"; null: none
    bool strategy;            // "BaseStrategy.str" present and whole
    const char* message;
};

// Runs the same steps for each broken start. The test brings the window up itself instead of
// calling open(), so that the files it has prepared are the ones being read.
class InteractiveUnreadable : public InteractiveTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(InteractiveUnreadable, TellsWhichFileAndKeepsDealDisabled) {
    const Unreadable& u = GetParam();
    // Removing a file that is not there is no error, so this line also works in a fresh folder.
    // The cases that want a registry write their own right after it.
    std::filesystem::remove("BJCon.con");
    if (u.registry) {
        ASSERT_TRUE(bj::writeFile("BJCon.con", u.registry));
    }
    if (!u.strategy) {
        // The first 500 characters make a file that begins well and stops in the middle of the
        // table. Reading it must fail as a whole.
        ASSERT_TRUE(bj::writeFile("BaseStrategy.str", bj::defaultStrategyFileText().substr(0, 500)));
    }
    if (u.casinoText) {
        ASSERT_TRUE(bj::writeFile("BaseCasino.cas", u.casinoText));
    }
    auto& w = app.form<bj::frmInteractive>();
    w.show();
    // lblSplit doubles as the status line. Deal stays off because there is no complete set of
    // rules to play by, and the card store is loaded all the same.
    EXPECT_TRUE(w.lblSplit.visible()) << u.what;
    EXPECT_EQ(w.lblSplit.caption(), u.message) << u.what;
    EXPECT_EQ(buttons(w), itest::kAllOff) << u.what;
    EXPECT_EQ(w.lblPctShoe.caption(), "0") << u.what;
    EXPECT_NE(app.find<bj::frmCards>(), nullptr);

    // A recall brings its data back but opens no table that could not start play.
    auto dumped = std::make_unique<bj::ProgramState>(app.state());
    // (The main window would have put the default rules in before; this table never had any.)
    dumped->ShoeDeckCount = dumped->NumberOfDecks = 4;
    dumped->SplitsAllowed = 4;
    dumped->ShoePosition = dumped->DiscardCount = 10;
    dumped->CutCardPosition = 140;
    const auto dump = bj::formatInteractiveData(*dumped);
    ASSERT_TRUE(dump) << u.what;
    ASSERT_TRUE(bj::writeFile("inter.dat", *dump));
    w.RecallData.click();
    EXPECT_EQ(w.lblSplit.caption(), "Interactive Data Recalled") << u.what;
    // A recall brings back numbers but does not repair the files play starts from, so even a
    // successful one leaves the buttons off.
    EXPECT_EQ(buttons(w), itest::kAllOff) << u.what;

    // Mended, a restart starts play.
    ASSERT_TRUE(bj::writeFile("BJCon.con", bj::defaultRegistryText()));
    ASSERT_TRUE(bj::writeFile("BaseCasino.cas", bj::defaultCasinoFileText()));
    ASSERT_TRUE(bj::writeFile("BaseStrategy.str", bj::defaultStrategyFileText()));
    // With the three files whole again the Restart alone is enough; the window does not have to be
    // closed and opened again. It also clears the recall message.
    w.RestartInteractive.click();
    EXPECT_EQ(buttons(w), kBetweenRounds);
    EXPECT_FALSE(w.lblSplit.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InteractiveUnreadable,
    ::testing::Values(
        Unreadable{"no registry", nullptr, " 0             4             8 \r\n", true, "Could not read BJCon.con"},
        Unreadable{"casino missing", "BaseStrategy\r\nBaseScenario\r\nnowhere\r\n", " 0 4 8\r\n", true,
                   "Could not read nowhere.cas"},
        Unreadable{"nine decks", "BaseStrategy\r\nBaseScenario\r\nBaseCasino\r\n", " 0 4 9\r\n", true,
                   "Could not read BaseCasino.cas"},
        Unreadable{"twelve splits", "BaseStrategy\r\nBaseScenario\r\nBaseCasino\r\n", " 0 12 8\r\n", true,
                   "Could not read BaseCasino.cas"},
        Unreadable{"casino short", "BaseStrategy\r\nBaseScenario\r\nBaseCasino\r\n", " 0 4\r\n", true,
                   "Could not read BaseCasino.cas"},
        Unreadable{"strategy cut short", "BaseStrategy\r\nBaseScenario\r\nBaseCasino\r\n", " 0 4 8\r\n", false,
                   "Could not read BaseStrategy.str"}),
    [](const auto& info) {
        // A test name may hold letters, digits and underscores, so the spaces of the description
        // are replaced.
        std::string s = info.param.what;
        for (char& c : s)
            if (c == ' ') c = '_';
        return s;
    });

TEST_F(InteractiveTest, PickFromAnotherFolderCannotBeReadAtTheRestart) {
    // The restart reads the casino by base name in the working directory.
    std::filesystem::create_directory("games");
    std::ofstream("games/far.cas", std::ios::binary) << bj::formatCasino(bj::CasinoFile{0, 3, 6});
    auto& w = open();
    // The Deal moves the shoe on, so the label shows a share other than 0. That is needed for the
    // last check, which would otherwise pass without any clearing.
    w.comDeal.click();
    ASSERT_NE(w.lblPctShoe.caption(), "0");
    app.scriptFileDialogs().choose((dir.path() / "games" / "far.cas").string());
    w.mnuInter[2].click();
    // The registry takes the base name "far" and loses the folder, so the restart looks for
    // far.cas beside BJCon.con. The file exists only in "games", hence the message and the
    // disabled Deal.
    EXPECT_EQ(readAll("BJCon.con"), "BaseStrategy\r\nBaseScenario\r\nfar\r\n");
    EXPECT_EQ(w.lblSplit.caption(), "Could not read far.cas");
    EXPECT_FALSE(w.comDeal.enabled());
    // The table was cleared: no share of the shoe from before stays.
    EXPECT_EQ(w.lblPctShoe.caption(), "0");
}

// A play window's casino pick of a file that cannot be read: the default casino becomes current,
// as after a cancel (the table restarts on it), and the play window's status line, shown, names
// the file; the casino window's own message is never seen. A cancel or a refused name says
// nothing.
struct UnreadablePick {
    // Names the case in the test's name and in failure messages.
    const char* what;
    const char* file;     // in the working directory; null: the dialog is cancelled
    const char* content;  // null: a named pipe
    const char* message;  // null: the status line stays hidden
};

// GoogleTest finds this function by the parameter's type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const UnreadablePick& c, std::ostream* os) { *os << c.what; }

// The first part of the parameter chooses the play window, true for the interactive one and false
// for the simulation. Each pick is run in both.
class UnreadableCasinoPick : public InteractiveTest,
                             public ::testing::WithParamInterface<std::tuple<bool, UnreadablePick>> {};

TEST_P(UnreadableCasinoPick, SaysSoInThePlayWindow) {
    const auto& [interactive, c] = GetParam();
    // The current casino is "tight" with three decks, not the default. The fall back to BaseCasino
    // can then be seen in the name, in the registry and, in the interactive window, in the deck
    // count.
    ASSERT_TRUE(bj::writeFile("BJCon.con", "MyStrat\r\nMyScen\r\ntight\r\n"));
    ASSERT_TRUE(bj::writeCasinoFile("tight.cas", bj::CasinoFile{1, 2, 3}));
    if (c.file && !c.content) {
        // A null content asks for a named pipe. No one writes to it, and a plain open for reading
        // would wait for a writer without end, so the pick has to turn it down instead of hanging.
        ASSERT_EQ(::mkfifo(c.file, 0600), 0);
    } else if (c.file) {
        ASSERT_TRUE(bj::writeFile(c.file, c.content));
    }
    if (c.file) app.scriptFileDialogs().choose((dir.path() / c.file).string());
    else app.scriptFileDialogs().cancel();

    const tk::Label* status = nullptr;
    if (interactive) {
        auto& w = open();  // "BaseCasino.cas" of 4 decks
        // Makes sure the table started on "tight", so that the 4 after the pick can only come from
        // the fall back.
        ASSERT_EQ(app.state().ShoeDeckCount, 3);
        w.mnuInter[2].click();
        // The restart, which clears the status line, came before the message.
        EXPECT_EQ(app.state().ShoeDeckCount, 4);
        EXPECT_EQ(buttons(w), kBetweenRounds);
        status = &w.lblSplit;
    } else {
        // The simulation has no table to restart. The pick is the third entry of its selection
        // menu, and its status line is named lblSplit as well.
        auto& w = app.form<bj::frmSimulation>();
        w.mnuBJSel[2].click();
        EXPECT_TRUE(w.mnuBJ[1].enabled());
        status = &w.lblSplit;
    }
    EXPECT_EQ(app.state().CasinoFileName, "BaseCasino");
    EXPECT_EQ(readAll("BJCon.con"), "MyStrat\r\nMyScen\r\nBaseCasino\r\n");
    // No message means a hidden line with empty text. A cancel and a refused name such as
    // rules.txt must look alike here, although both lead back to the default casino.
    EXPECT_EQ(status->visible(), c.message != nullptr);
    EXPECT_EQ(status->caption(), c.message ? c.message : "");
    EXPECT_EQ(app.findByName("frmCasino"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableCasinoPick,
    ::testing::Combine(
        ::testing::Bool(),
        ::testing::Values(
            UnreadablePick{"EightAndAHalfDecks", "odd.cas", " 0  4  8.5 \r\n", "Could not read odd.cas"},
            UnreadablePick{"TwoNumbers", "short.cas", " 1  11 \r\n", "Could not read short.cas"},
            UnreadablePick{"AWord", "word.cas", " 1  11  many \r\n", "Could not read word.cas"},
            UnreadablePick{"ANamedPipe", "pipe.cas", nullptr, "Could not read pipe.cas"},
            UnreadablePick{"NamedAsChosen", "Odd.CAS", " 0  4  8.5 \r\n", "Could not read Odd.CAS"},
            UnreadablePick{"Cancelled", nullptr, nullptr, nullptr},
            UnreadablePick{"RefusedName", "rules.txt", " 0  4  8.5 \r\n", nullptr})),
    [](const auto& info) {
        // Puts the window's name before the case's, as in "SimulationCancelled", so the two runs
        // of a case get different test names.
        return std::string(std::get<0>(info.param) ? "Interactive" : "Simulation") + std::get<1>(info.param).what;
    });

// Both fail: the registry's failure is said last, as after any pick.
TEST_F(InteractiveTest, UnreadablePickWithARegistryThatCannotBeWritten) {
    auto& w = open();
    ASSERT_TRUE(bj::writeFile("odd.cas", " 0  4  8.5 \r\n"));
    // The file has to go first, because a directory cannot be made under a name that is taken.
    // With a directory in its place BJCon.con can no longer be written. The table was opened
    // before that and has read its registry.
    std::filesystem::remove("BJCon.con");
    std::filesystem::create_directory("BJCon.con");
    app.scriptFileDialogs().choose((dir.path() / "odd.cas").string());
    w.mnuInter[2].click();
    // One line has room for one message, so the later one replaces "Could not read odd.cas".
    EXPECT_EQ(w.lblSplit.caption(), "Could not write BJCon.con");
    EXPECT_TRUE(w.lblSplit.visible());
}

// A play window's pick through an editor window that the user has open, with an edit not saved.
struct OpenEditorPick {
    // The description, which also becomes the test's name.
    const char* what;
    bool interactive;  // the play window: the interactive one, else the simulation
    int kind;          // 0 strategy, 1 scenario, 2 casino
    const char* chosen;  // a file of the working directory; null: the dialog is cancelled
    const char* current;  // the current name of the kind afterwards
    int stopRule;         // the casino: DealerStopRule afterwards
    const char* said = nullptr;  // the play window's status line afterwards, where it says something
};

void PrintTo(const OpenEditorPick& c, std::ostream* os) { *os << c.what; }

// Each case opens one editor window, makes an edit in it and then picks a file of the same kind
// from a play window.
class PickThroughOpenEditor : public InteractiveTest, public ::testing::WithParamInterface<OpenEditorPick> {};

// The pick normally works through the editor window of its kind. If the user already has that
// window open, it must be left as it is: the same window, still visible, with the edit and its own
// file selection unchanged.
TEST_P(PickThroughOpenEditor, LeavesItOpenAsItWas) {
    const OpenEditorPick& c = GetParam();
    bj::ProgramState& st = app.state();
    ASSERT_TRUE(bj::writeCasinoFile("BaseCasino.cas", bj::CasinoFile{0, 4, 4}));
    // vegas.cas can be read and differs from BaseCasino in its stop rule, 1 against 0, while the
    // 2.5 decks of odd.cas make it unreadable. Only casino files are written here; for the other
    // kinds the test checks the names.
    ASSERT_TRUE(bj::writeCasinoFile("vegas.cas", bj::CasinoFile{1, 11, 2}));
    ASSERT_TRUE(bj::writeFile("odd.cas", " 1  11  2.5 \r\n"));
    const auto here = [&](const char* name) { return (dir.path() / name).string(); };

    // The user's editor window: a file open in the strategy window, a box typed into in the
    // scenario window, "Hard 17" clicked in the casino window.
    tk::Form* editor = nullptr;
    // A function that reads the editor's visible state as a list of strings. It is called before
    // and after the pick, and one comparison then covers the caption, the edit and the file
    // selection.
    std::function<std::vector<std::string>()> seen;  // what the user sees of it, and its file selection
    switch (c.kind) {
        case 0: {
            auto& e = app.form<bj::frmStrategy>();
            // This choice serves the editor's own Open. The choice or cancel for the play window's
            // pick is scripted later, after the first snapshot.
            app.scriptFileDialogs().choose(here("BaseStrategy.str"));
            e.strOpenFile.click();
            editor = &e;
            // The lambda refers to the form itself through e. The form belongs to the application,
            // so the lambda can still be called after this block has ended, as long as the window
            // stays loaded.
            seen = [&e, &st] {
                return std::vector<std::string>{e.Label1.caption(), std::to_string(e.strChange.enabled()),
                                                std::to_string(e.strSave.enabled()),
                                                std::to_string(st.StrategyFileSelected), st.SelectedStrategyFile};
            };
            break;
        }
        case 1: {
            auto& e = app.form<bj::frmScenario>();
            // Typed as a user types it and not saved. A pick that loaded a file into this window
            // would replace the 25.
            e.scnBaseBet.userSetText("25");
            editor = &e;
            seen = [&e, &st] {
                return std::vector<std::string>{e.Label1.caption(), e.scnBaseBet.text(),
                                                std::to_string(st.ScenarioFileSelected), st.SelectedScenarioFile};
            };
            break;
        }
        default: {
            auto& e = app.form<bj::frmCasino>();
            // This click also sets DealerStopRule to 1 in the shared state. The cancelled
            // simulation case depends on it: nothing is read there, so the 1 stays.
            e.Option1[1].click();
            editor = &e;
            seen = [&e, &st] {
                return std::vector<std::string>{e.Label1.caption(), std::to_string(e.Option1[1].value()),
                                                std::to_string(st.CasinoFileSelected), st.SelectedCasinoFile};
            };
            break;
        }
    }
    const std::vector<std::string> before = seen();

    if (c.chosen) app.scriptFileDialogs().choose(here(c.chosen));
    else app.scriptFileDialogs().cancel();
    const tk::Label* status = nullptr;
    if (c.interactive) {
        auto& w = open();
        // The interactive window offers a pick for the casino only, so kind is not used here; its
        // cases all have kind 2.
        w.mnuInter[2].click();
        status = &w.lblSplit;
    } else {
        auto& w = app.form<bj::frmSimulation>();
        w.mnuBJSel[c.kind].click();
        status = &w.lblSplit;
    }
    // Cases without an expected message do not look at the status line at all.
    if (c.said) {
        EXPECT_EQ(status->caption(), c.said);
    }

    const char* titles[] = {"Select a Strategy File", "Select a Scenario File", "Select a Casino File"};
    // The strategy case has already asked once for the editor's own Open, so the last request is
    // the one that belongs to the pick.
    EXPECT_EQ(app.scriptFileDialogs().requests().back().title, titles[c.kind]);
    const char* names[] = {"frmStrategy", "frmScenario", "frmCasino"};
    // Comparing pointers shows that it is the very window from before and not a new one of the
    // same name.
    EXPECT_EQ(app.findByName(names[c.kind]), editor);
    EXPECT_TRUE(editor->visible());
    EXPECT_EQ(seen(), before);
    const std::string current[] = {st.StrategyFileName, st.ScenarioFileName, st.CasinoFileName};
    EXPECT_EQ(current[c.kind], c.current);
    // The registry must be readable before it is used in the next line. It then has to hold the
    // same three names as the state, whichever kind was picked.
    ASSERT_TRUE(bj::readRegistry().has_value());
    EXPECT_EQ(*bj::readRegistry(), bj::registryNamesOf(st));
    // The stop rule tells where the rules came from: 1 from vegas.cas or from the user's click, 0
    // from BaseCasino.cas, read by the restart.
    if (c.kind == 2) {
        EXPECT_EQ(st.DealerStopRule, c.stopRule);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickThroughOpenEditor,
    ::testing::Values(
        OpenEditorPick{"simulation strategy", false, 0, "tight.str", "tight", 0},
        OpenEditorPick{"simulation strategy cancelled", false, 0, nullptr, "BaseStrategy", 0},
        OpenEditorPick{"simulation scenario", false, 1, "loose.scn", "loose", 0},
        OpenEditorPick{"simulation scenario refused", false, 1, "loose.txt", "BaseScenario", 0},
        OpenEditorPick{"simulation casino", false, 2, "vegas.cas", "vegas", 1},
        // The user's click stays: the open window is not loaded anew from "BaseCasino.cas".
        OpenEditorPick{"simulation casino cancelled", false, 2, nullptr, "BaseCasino", 1},
        OpenEditorPick{"simulation casino unreadable", false, 2, "odd.cas", "BaseCasino", 1, "Could not read odd.cas"},
        OpenEditorPick{"interactive casino", true, 2, "vegas.cas", "vegas", 1},
        // The restart reads "BaseCasino.cas" into the rules.
        OpenEditorPick{"interactive casino cancelled", true, 2, nullptr, "BaseCasino", 0},
        OpenEditorPick{"interactive casino unreadable", true, 2, "odd.cas", "BaseCasino", 0, "Could not read odd.cas"}),
    [](const auto& info) {
        // The descriptions contain spaces, which a test name may not.
        std::string s = info.param.what;
        for (char& ch : s)
            if (ch == ' ') ch = '_';
        return s;
    });

TEST_F(InteractiveTest, EndOfRoundRefreshesTheWindowsWhoseFlagIsSet) {
    auto& w = open();
    // Flags as a recalled dump can leave them, with no window open.
    app.state().HistogramOpen = 1;
    app.state().ScenarioDataOpen = 1;
    stackDeal(10, 9, 10, 7, {kAny});
    w.comDeal.click();
    // The Deal alone refreshes nothing. The histogram appears after the Stay, when the round has
    // been settled.
    EXPECT_EQ(app.findByName("frmHistogram"), nullptr);
    w.comStay.click();
    EXPECT_NE(app.findByName("frmHistogram"), nullptr);  // created hidden by the refresh
    // The scenario flag is set as well, but the end of an interactive round does not bring up that
    // window. The simulation statistics have no flag set here, so they stay away too.
    EXPECT_EQ(app.findByName("frmSimScenario"), nullptr);
    EXPECT_EQ(app.findByName("frmSimStats"), nullptr);
}

// Pairs each Help item with the topic it has to ask for; the shared helper clicks them and
// compares.
TEST_F(InteractiveTest, HelpItemsAskForTheirTopics) {
    auto& w = open();
    testsupport::expectHelpItemsShowTheirTopics(
        app, {{&w.InteractivePrimaryHelp, "#Interactive#"}, {&w.InteractiveQuickHelp, "#InteractiveQuick#"}});
}

TEST_F(InteractiveTest, ClosingBringsTheMainWindowBack) {
    auto& w = open();
    w.mnuIntDisplay[2].click();  // Strategy Statistics stays open
    // Opening the statistics may take the activation, so the interactive window is made the active
    // one again before the user closes it.
    app.activate(w);
    w.userClose();
    EXPECT_EQ(app.find<bj::frmInteractive>(), nullptr);
    ASSERT_NE(app.findByName("frmBJMain"), nullptr);
    EXPECT_TRUE(app.findByName("frmBJMain")->visible());
    // Closing takes the card store with it, but not a statistics window the user has opened: that
    // one stays, its flag still 1. The program goes on with the main window.
    EXPECT_EQ(app.find<bj::frmCards>(), nullptr);
    ASSERT_NE(app.findByName("frmStratStats"), nullptr);
    EXPECT_EQ(app.state().StrategyStatisticsOpen, 1);
    EXPECT_FALSE(app.finished());
}

// ---- Save and Recall through the menus --------------------------------------------------------

TEST_F(InteractiveTest, SaveThenRecallGivesTheSavedRoundBack) {
    auto& w = open();
    stackDeal(10, 9, 10, 7, {kAny});
    w.comDeal.click();
    w.comStay.click();  // +5
    const bj::ProgramState& st = app.state();
    ASSERT_EQ(st.PlayerBankroll, 5);
    w.SaveData.click();
    EXPECT_EQ(w.lblSplit.caption(), "Interactive Data Saved");
    EXPECT_TRUE(w.lblSplit.visible());
    const std::string saved = readAll("inter.dat");
    // The file's text must be exactly what formatting the current state gives. The same comparison
    // at the end of the test shows that the recall restored it.
    EXPECT_EQ(bj::formatInteractiveData(st), saved);

    // 16 against 19 loses, which takes the bankroll from 5 back to 0. The state now differs from
    // the dump, so the recall has something to change.
    stackDeal(10, 6, 10, 9, {kAny});
    w.comDeal.click();
    w.comStay.click();  // -5
    ASSERT_EQ(st.PlayerBankroll, 0);
    // Two things that the recall must leave alone are noted here: the previous net on the screen
    // and one card of the shoe.
    const std::string previousNet = w.GnetPrevious.caption();
    const int shoeCard = st.Shoe[100];

    w.RecallData.click();
    EXPECT_EQ(w.lblSplit.caption(), "Interactive Data Recalled");
    EXPECT_TRUE(w.lblSplit.visible());
    EXPECT_EQ(st.PlayerBankroll, 5);
    EXPECT_EQ(w.GnetCurrent.caption(), "5.0");
    // The saved round was a win, so the streaks read 1 and 0 again and not the loss that came
    // after it.
    EXPECT_EQ(w.ConWin.caption(), "1");
    EXPECT_EQ(w.ConLoss.caption(), "0");
    EXPECT_EQ(w.GbetNext.caption(), "5.0");
    EXPECT_EQ(w.GnetPrevious.caption(), previousNet);  // until the next Deal
    EXPECT_EQ(w.lblPctShoe.caption(), bj::PercentOfShoeUsedText(st));
    EXPECT_EQ(st.Shoe[100], shoeCard);  // the shoe's cards are not in the file
    EXPECT_EQ(bj::formatInteractiveData(st), saved);
}

// The dump holds the round's counts but not its cards: a recall ends the round unsettled and puts
// the table between rounds, with the round's cards in the tray.
TEST_F(InteractiveTest, SaveAndRecallDuringARoundPutTheTableBetweenRounds) {
    auto& w = open();
    const bj::ProgramState& st = app.state();
    // 16 against 17 without a blackjack: the round is still open when it is saved.
    stackDeal(10, 6, 10, 7);
    w.comDeal.click();
    w.SaveData.click();
    EXPECT_EQ(w.lblSplit.caption(), "Interactive Data Saved");
    const std::string previous = w.GcumPrevious.caption();
    // Taken between save and recall. Had the recall settled the open round, the bet would have
    // moved this amount.
    const double bankroll = st.PlayerBankroll;
    const int position = st.ShoePosition;
    w.RecallData.click();
    EXPECT_EQ(w.lblSplit.caption(), "Interactive Data Recalled");
    EXPECT_TRUE(w.lblSplit.visible());
    EXPECT_EQ(buttons(w), kBetweenRounds);
    for (int i = 0; i < w.Image1.size(); ++i) EXPECT_FALSE(w.Image1[i].visible()) << i;
    for (int i = 0; i < w.Image2.size(); ++i) EXPECT_FALSE(w.Image2[i].visible()) << i;
    for (const tk::Control* c : std::initializer_list<const tk::Control*>{
             &w.txtEvaluation, &w.txtHandCount, &w.txtDealerCount, &w.lblHandSplit, &w.scrHandSplit})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(w.GbetNext.visible());
    EXPECT_TRUE(w.GcumCurrent.visible());
    EXPECT_EQ(w.lblGbetCurrent.caption(), "Previous Bet");
    EXPECT_EQ(w.GcumPrevious.caption(), previous);
    // Not settled: the money is the saved money; the six dealt and skipped cards are in the tray.
    EXPECT_EQ(st.PlayerBankroll, bankroll);
    EXPECT_EQ(st.ShoePosition, position);
    // The tray catches up with the shoe. Otherwise the broken-off round's cards would be neither
    // in the shoe's rest nor in the tray.
    EXPECT_EQ(st.DiscardCount, position);
    w.comDeal.click();  // a new round from the recalled shoe
    EXPECT_EQ(st.ShoePosition, position + 6);
    EXPECT_NE(buttons(w), kBetweenRounds);
}

TEST_F(InteractiveTest, DumpOfEightDecksRecalledAtTwo) {
    auto& w = open(8);
    stackDeal(10, 9, 10, 7, {kAny});
    w.comDeal.click();
    w.comStay.click();
    w.SaveData.click();
    // The text is kept in memory because the restart below deletes the file; it is written back
    // afterwards.
    const std::string eightDecks = readAll("inter.dat");
    const int position = app.state().ShoePosition;
    const int cut = app.state().CutCardPosition;

    // The casino now has two decks, 104 cards, fewer than the dump's shoe of 416. The recall has
    // to go by the dump's deck count and not by the casino that is current.
    ASSERT_TRUE(bj::writeCasinoFile("BaseCasino.cas", bj::CasinoFile{0, 4, 2}));
    w.RestartInteractive.click();  // deletes the dump
    ASSERT_EQ(app.state().ShoeDeckCount, 2);
    ASSERT_TRUE(bj::writeFile("inter.dat", eightDecks));
    w.RecallData.click();
    const bj::ProgramState& st = app.state();
    EXPECT_EQ(w.lblSplit.caption(), "Interactive Data Recalled");
    EXPECT_EQ(st.ShoeDeckCount, 8);
    EXPECT_EQ(st.NumberOfDecks, 8);
    EXPECT_EQ(st.ShoePosition, position);
    EXPECT_EQ(st.CutCardPosition, cut);
    EXPECT_EQ(w.lblPctShoe.caption(), bj::PercentOfShoeUsedText(st));
    // The two-deck shoe could not serve: a new shoe of eight decks, its first cards in the tray.
    std::array<int, 11> count{};
    // Eight decks are 416 cards, stored from index 1. The clamp keeps a value out of range from
    // indexing outside the array; a 0 would land in count[0] and leave another count too low.
    for (int k = 1; k <= 416; ++k) ++count[static_cast<std::size_t>(std::clamp(st.Shoe[k], 0, 10))];
    // Each value from 1 to 9 occurs 4 times per deck, so 32 times. Tens, jacks, queens and kings
    // all count as 10, which gives 128.
    for (int v = 1; v <= 10; ++v) EXPECT_EQ(count[static_cast<std::size_t>(v)], v == 10 ? 128 : 32) << v;
    EXPECT_EQ(st.DiscardCount, position);
    // The used cards at the front of the new shoe must be the same cards, in the same order, as
    // those in the tray.
    EXPECT_TRUE(std::equal(st.Shoe.begin() + 1, st.Shoe.begin() + 1 + position, st.DiscardTray.begin() + 1));
    // Saved between rounds: recalled and saved again, the same bytes.
    EXPECT_EQ(bj::formatInteractiveData(st), eightDecks);
}

TEST_F(InteractiveTest, RecallWithoutADumpOrFromADamagedOneChangesNothing) {
    auto& w = open();
    stackDeal(10, 9, 10, 7, {kAny});
    w.comDeal.click();
    w.comStay.click();
    // The formatted state serves as a snapshot: if the text is the same afterwards, nothing that a
    // dump holds has changed.
    const std::string before = *bj::formatInteractiveData(app.state());
    const std::string net = w.GnetCurrent.caption();

    // No Save has been made in this test, so there is no file to find.
    w.RecallData.click();
    EXPECT_EQ(w.lblSplit.caption(), "No Interactive Data Found");
    EXPECT_TRUE(w.lblSplit.visible());
    EXPECT_EQ(*bj::formatInteractiveData(app.state()), before);

    // A dump of another state, cut short.
    bj::ProgramState other = app.state();
    // A bankroll that does not occur in the test. If the half file were taken over as far as it
    // goes, the 999 would give it away.
    other.PlayerBankroll = 999;
    const std::string dump = *bj::formatInteractiveData(other);
    ASSERT_TRUE(bj::writeFile("inter.dat", dump.substr(0, dump.size() / 2)));
    // The message is already there from the first recall. Hiding the label makes sure that the
    // second recall shows it again itself.
    w.lblSplit.setVisible(false);
    w.RecallData.click();
    EXPECT_EQ(w.lblSplit.caption(), "No Interactive Data Found");
    EXPECT_TRUE(w.lblSplit.visible());
    EXPECT_EQ(*bj::formatInteractiveData(app.state()), before);
    EXPECT_EQ(w.GnetCurrent.caption(), net);
}

TEST_F(InteractiveTest, SaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
    auto& w = open();
    w.SaveData.click();
    const std::string good = readAll("inter.dat");
    // A name with a double quote could not be read back.
    app.state().ScenarioFileName = "odd\"name";
    w.SaveData.click();
    EXPECT_EQ(w.lblSplit.caption(), "Interactive Data Not Saved");
    EXPECT_EQ(readAll("inter.dat"), good);

    // The name is made valid again, so that the next failure can come only from the missing
    // folder.
    app.state().ScenarioFileName = "BaseScenario";
    // This removes the working directory itself. The save then fails while writing and no longer
    // while formatting, and must give the same message.
    std::filesystem::remove_all(dir.path());  // nothing can be created any more
    w.SaveData.click();
    EXPECT_EQ(w.lblSplit.caption(), "Interactive Data Not Saved");
    EXPECT_TRUE(w.lblSplit.visible());
}

}  // namespace
