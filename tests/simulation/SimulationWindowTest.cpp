// The simulation window: its design, the run-control states and transitions, the first-run step,
// control-file selection, the card display switch, the split review and the Display Data items.

#include <filesystem>

#include "support/HelpItems.h"
#include "SimulationFixture.h"
#include "simulation/frmCards.h"
#include "state/NumberFormat.h"
#include "state/Files.h"
#include "stats/frmCasinoRules.h"
#include "stats/frmHistogram.h"
#include "stats/frmSimStats.h"

namespace {

using simtest::kContinuous;
using simtest::kReady;
using simtest::kSingle;
using simtest::kSingleAtLimit;
using simtest::kStopped;
using simtest::SimulationTest;

// Stores the three control-file names that the window takes over when it opens, so a test calls
// this before open(). The names carry no extension: "Missing" here later gives the caption "Could
// not read Missing.str". A failed ASSERT in a helper leaves only the helper, and the calling test
// goes on.
void writeRegistry(const char* strategy, const char* scenario, const char* casino) {
    ASSERT_TRUE(bj::writeRegistry({strategy, scenario, casino}));
}

// Takes the default scenario and changes nothing but the hand limit, so a run ends after a few
// rounds under otherwise default settings. The extension is added here; the registry gets the bare
// name.
void writeShortScenario(const char* name, double maxHands) {
    bj::ScenarioFile s = bj::defaultScenarioFile();
    s.maximumHands = maxHands;
    ASSERT_TRUE(bj::writeScenarioFile(std::string(name) + ".scn", s));
}

TEST_F(SimulationTest, DesignAndMenus) {
    auto& w = open();
    EXPECT_EQ(w.caption(), "Simulation");
    EXPECT_EQ(w.windowState(), tk::WindowState::Maximized);
    EXPECT_FALSE(w.maxButton());
    EXPECT_EQ(w.backColor(), (tk::Color{0, 128, 0}));
    EXPECT_EQ(w.font().name, "Courier");
    EXPECT_EQ(w.scaleMode(), tk::ScaleMode::Characters);
    EXPECT_EQ(w.Timer1.interval(), 10);

    // Holds each control by reference, so the rows read the live window. The numbers are twips,
    // although the form's scale mode is Characters.
    struct Place { tk::Control& c; int left, top, width, height; };
    const Place places[] = {
        {w.Label1, 240, 120, 2175, 495}, {w.Label4, 240, 2400, 1935, 495}, {w.txtHandCount, 3840, 1800, 2655, 285},
        {w.txtEvaluation, 1680, 1800, 2055, 285}, {w.lblSplit, 2760, 240, 4095, 255}, {w.scrHandSplit, 240, 1200, 255, 495},
        {w.GbetNext, 7800, 5640, 975, 255}, {w.ReshufInd, 9000, 4920, 375, 255}, {w.ComEndCont, 7800, 120, 1455, 375},
        {w.Image2[3], 1440 + 3 * 360, 2880, 375, 495},
    };
    // The last row works out to 1440 + 3 * 360 = 2520. Each check prints the control's name, since
    // the line number is the same for every row.
    for (const Place& p : places) {
        EXPECT_EQ(p.c.left(), p.left) << p.c.name();
        EXPECT_EQ(p.c.top(), p.top) << p.c.name();
        EXPECT_EQ(p.c.width(), p.width) << p.c.name();
        EXPECT_EQ(p.c.height(), p.height) << p.c.name();
    }
    EXPECT_EQ(w.Label1.font()->name, "Copperplate Gothic Bold");
    EXPECT_EQ(w.txtEvaluation.backColor(), (tk::Color{0, 255, 0}));
    EXPECT_EQ(w.GcumPrevious.backColor(), (tk::Color{0, 192, 0}));
    EXPECT_EQ(w.lblConLoss.backColor(), (tk::Color{0, 128, 0}));
    EXPECT_FALSE(w.ReshufInd.enabled());
    EXPECT_EQ(w.lblGnetPrvious.caption(), "Previous Net");
    EXPECT_EQ(w.comSingle.caption(), "Another");
    EXPECT_EQ(w.comSingleStop.caption(), "Stop Single");

    // An ASSERT, because the next lines index the bar up to element 3 and a shorter bar would be
    // read past its end.
    ASSERT_EQ(w.menuBar().size(), 4u);
    EXPECT_EQ(w.menuBar()[0]->caption(), "Select Control Files");
    EXPECT_EQ(w.menuBar()[3]->caption(), "Help");
    EXPECT_EQ(w.mnuBJRun[0].caption(), "Single  Hand");
    EXPECT_EQ(w.mnuBJDisplay[6].caption(), "Display Casino Rules");
    EXPECT_EQ(w.mnuBJSel[2].parent(), &w.mnuBJ[0]);
    EXPECT_EQ(w.SimulationQuickHelp.caption(), "Quick Help");
}

TEST_F(SimulationTest, LoadShowsReadyWindowAndUnloadsMainWindow) {
    // The main window is opened and the histogram flag set to 1 first, so the checks below pass
    // only if opening the simulation window unloads the one and clears the other.
    app.show("frmBJMain");
    app.state().HistogramOpen = 1;
    writeRegistry("tight", "loose", "vegas");
    auto& w = open();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(app.findByName("frmBJMain"), nullptr);
    // Ready means that only the Run menu and the strategy statistics item are on; the buttons, the
    // timer and the Display menu are all off.
    EXPECT_EQ(runControl(w), kReady);
    EXPECT_EQ(w.lblPctShoe.caption(), "0");
    EXPECT_FALSE(w.lblSplit.visible());
    EXPECT_FALSE(w.txtHandCount.visible());
    EXPECT_FALSE(w.scrHandSplit.visible());
    // Goes over all 15 boxes of both rows, element 0 included, although cards are drawn from
    // element 1 on.
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(w.Image1[i].visible() || w.Image2[i].visible());
    // Items 0 and 1 switch the card display off and on, so just one of them is enabled at a time.
    // They already have this setting here, while the Display menu itself is still disabled.
    EXPECT_TRUE(w.mnuBJDisplay[0].enabled());
    EXPECT_FALSE(w.mnuBJDisplay[1].enabled());
    const bj::ProgramState& st = app.state();
    EXPECT_EQ(st.CardDisplayEnabled, 1);
    EXPECT_EQ(st.HistogramOpen, 0);
    EXPECT_EQ(st.SimulationStarted, 0);
    EXPECT_EQ(st.StrategyFileName, "tight");
    EXPECT_EQ(st.ScenarioFileName, "loose");
    EXPECT_EQ(st.CasinoFileName, "vegas");
}

// The registry holds three names and this one has two lines, so reading it fails. The name is set
// before open() because opening is the moment at which a readable registry would replace it.
TEST_F(SimulationTest, UnreadableRegistryKeepsTheNamesItHas) {
    ASSERT_TRUE(bj::writeFile("BJCon.con", "only\ntwo\n"));
    app.state().StrategyFileName = "kept";
    open();
    EXPECT_EQ(app.state().StrategyFileName, "kept");
}

// Walks one window through its run states in a row; every step starts from the state the step
// before it left, so the order of the clicks matters.
TEST_F(SimulationTest, RunControlTransitions) {
    auto& w = open();
    bj::ProgramState& st = app.state();

    w.mnuBJRun[0].click();  // Single  Hand: prepares the run and plays one round
    EXPECT_EQ(runControl(w), kSingle);
    EXPECT_EQ(st.SimulationStarted, 1);
    // A lower bound and not an exact count, as a round can be split into several hands.
    EXPECT_GE(st.TotalHands, 1);
    EXPECT_EQ(w.GbetCurrent.caption(), "5.0");

    w.comSingle.click();  // Another
    EXPECT_EQ(runControl(w), kSingle);
    // Kept to show that the next "Single  Hand" goes on counting from here instead of starting
    // over.
    const auto handsAfterAnother = st.TotalHands;
    EXPECT_GT(handsAfterAnother, 1);

    w.comSingleStop.click();
    EXPECT_EQ(runControl(w), kStopped);

    w.mnuBJRun[0].click();  // goes on with the same run: no reload, no reset
    EXPECT_EQ(runControl(w), kSingle);
    EXPECT_GT(st.TotalHands, handsAfterAnother);
    w.comSingleStop.click();

    w.mnuBJRun[1].click();  // Continuous: the first round comes with the first tick
    EXPECT_EQ(runControl(w), kContinuous);
    // Read after the click and before the first tick: the click plays nothing, and five ticks then
    // add five rounds of at least one hand each.
    const auto beforeTicks = st.TotalHands;
    for (int i = 0; i < 5; ++i) w.Timer1.tick();
    EXPECT_GE(st.TotalHands, beforeTicks + 5);
    EXPECT_EQ(runControl(w), kContinuous);

    w.ComEndCont.click();
    EXPECT_EQ(runControl(w), kStopped);
    const auto afterEnd = st.TotalHands;
    // The tick is fired by hand on a timer that is switched off, and it must not play a round.
    w.Timer1.tick();
    EXPECT_EQ(st.TotalHands, afterEnd);

    w.mnuBJRun[2].click();  // Restart: reloads, resets and plays one round as a single-round run
    EXPECT_EQ(runControl(w), kSingle);
    EXPECT_EQ(st.SimulationStarted, 1);
    EXPECT_LE(st.TotalHands, 15);
    // The previous net is the bankroll less the buy-in as it stood before the round, so "0.0"
    // shows that the restart put the money back as well as the hand count.
    EXPECT_EQ(w.GnetPrevious.caption(), "0.0");
    EXPECT_EQ(st.RunResultsCount, 0);
}

// The shoe position tells whether the end-of-hand step has run: after it the position is 1, and
// after a round alone it lies further on.
TEST_F(SimulationTest, SingleHandIsNotFollowedByTheEndOfHandStep) {
    // Two decks: every end-of-hand step reshuffles, so the burn card puts ShoePosition back to 1.
    ASSERT_TRUE(bj::writeCasinoFile("Two.cas", {0, 4, 2}));
    writeRegistry("BaseStrategy", "BaseScenario", "Two");
    auto& w = open();
    bj::ProgramState& st = app.state();
    w.mnuBJRun[0].click();
    // "Single  Hand" returns straight after its round, with the dealt cards still counted in the
    // position.
    EXPECT_GT(st.ShoePosition, 1);
    w.comSingle.click();
    // "Another" plays its round and then takes the end-of-hand step, so the position is back at 1
    // when the click returns.
    EXPECT_EQ(st.ShoePosition, 1);
    // Only one of the two rounds was followed by the end-of-hand step, so the other reshuffle was
    // counted outside that step.
    EXPECT_EQ(st.ReshuffleCount, 2);
}

// A limit of three hands keeps the run short. The scenario has to be written and named in the
// registry before the window opens.
TEST_F(SimulationTest, LimitStopsContinuousRun) {
    writeShortScenario("Short", 3);
    writeRegistry("BaseStrategy", "Short", "BaseCasino");
    auto& w = open();
    bj::ProgramState& st = app.state();
    w.mnuBJRun[1].click();
    int ticks = 0;
    // The bound of ten ticks makes a run that misses its limit fail the checks below instead of
    // looping for ever.
    while (w.Timer1.enabled() && ticks < 10) {
        w.Timer1.tick();
        ++ticks;
    }
    // Each tick plays a round of at least one hand, so three hands are reached by the third tick,
    // and sooner when a round is split.
    EXPECT_LE(ticks, 3);
    EXPECT_GE(st.TotalHands, 3);
    EXPECT_EQ(runControl(w), kStopped);
    EXPECT_TRUE(w.lblSplit.visible());
    // The label that announces a split also carries the limit message and the message about an
    // unreadable file.
    EXPECT_EQ(w.lblSplit.caption(), "Simulation Limits Reached");
    const auto hands = st.TotalHands;
    w.Timer1.tick();
    EXPECT_EQ(st.TotalHands, hands);

    // Continuous again: one more round, and the limit stops it again.
    w.mnuBJRun[1].click();
    // The limit is tested after a round and not before it: the run starts again, plays this one
    // round past the limit and is then stopped.
    w.Timer1.tick();
    EXPECT_GT(st.TotalHands, hands);
    EXPECT_EQ(runControl(w), kStopped);

    // "Another" past the limit plays on and keeps its buttons.
    w.mnuBJRun[0].click();
    w.comSingle.click();
    // This differs from the plain single-round state only in the Run menu, which is enabled beside
    // the two buttons.
    EXPECT_EQ(runControl(w), kSingleAtLimit);
    EXPECT_EQ(w.lblSplit.caption(), "Simulation Limits Reached");
    // Repeated to show that the state holds however many rounds are played past the limit.
    w.comSingle.click();
    EXPECT_EQ(runControl(w), kSingleAtLimit);
}

// The strategy name in the registry has no file behind it, and each of the three run items must
// refuse in the same way and leave the window ready.
TEST_F(SimulationTest, UnreadableControlFilePlaysNoRound) {
    writeRegistry("Missing", "BaseScenario", "BaseCasino");
    auto& w = open();
    bj::ProgramState& st = app.state();
    for (int item : {0, 1, 2}) {
        w.mnuBJRun[item].click();
        EXPECT_EQ(runControl(w), kReady) << item;
        EXPECT_TRUE(w.lblSplit.visible());
        EXPECT_EQ(w.lblSplit.caption(), "Could not read Missing.str");
        // The flag stays 0, which is what makes the later click prepare the run from the start.
        EXPECT_EQ(st.SimulationStarted, 0);
        EXPECT_EQ(st.TotalHands, 0);
        // A prepared run would have put its bet here, "5.0" with the default files.
        EXPECT_EQ(w.GbetCurrent.caption(), "0");
        // Matters most for item 1, the continuous run, whose rounds come from the timer and not
        // from the click.
        w.Timer1.tick();
        EXPECT_EQ(st.TotalHands, 0);
    }
    // Once the file is there the next run prepares itself.
    ASSERT_TRUE(bj::writeFile("Missing.str", bj::defaultStrategyFileText()));
    // The same window is used again without being reopened, which shows that the control files are
    // read at the run click and not when the window loads.
    w.mnuBJRun[0].click();
    EXPECT_EQ(runControl(w), kSingle);
    EXPECT_GE(st.TotalHands, 1);
}

TEST_F(SimulationTest, SelectionDuringContinuousRunLeavesRunUnprepared) {
    auto& w = open();
    bj::ProgramState& st = app.state();
    w.mnuBJRun[1].click();
    w.Timer1.tick();
    w.Timer1.tick();
    // The answer is scripted before the click, because the click opens the file dialog and needs
    // the answer at once.
    app.scriptFileDialogs().cancel();
    w.mnuBJSel[1].click();  // Select Scenario File, cancelled
    // The ready state except for the last flag: the continuous run had switched the strategy
    // statistics item off, and a selection does not switch it on again.
    EXPECT_EQ(runControl(w), (simtest::RunControl{true, false, false, false, false, false, false}));
    // The run that was going on is given up, so the next one has to prepare itself.
    EXPECT_EQ(st.SimulationStarted, 0);
    EXPECT_EQ(st.ScenarioFileName, "BaseScenario");
    EXPECT_EQ(app.findByName("frmScenario"), nullptr);

    // The next run reloads and resets.
    writeShortScenario("Short", 1);
    // No such folder is needed. Only the bare name "Short" is kept, and the run reads the
    // Short.scn just written to the working directory, as the limit of 1 below shows.
    app.scriptFileDialogs().choose("/somewhere/Short.scn");
    w.mnuBJSel[1].click();
    EXPECT_EQ(st.ScenarioFileName, "Short");
    w.mnuBJRun[0].click();
    EXPECT_EQ(st.MaxHands, 1);
    EXPECT_LE(st.TotalHands, 15);
    EXPECT_FALSE(w.mnuBJDisplay[5].enabled());  // stays off until a continuous run ends
    w.comSingleStop.click();
    w.mnuBJRun[1].click();
    w.Timer1.tick();  // the limit of one hand ends it
    EXPECT_TRUE(w.mnuBJDisplay[5].enabled());
}

TEST_F(SimulationTest, PicksThroughHiddenEditorWindowsAndRewritesRegistry) {
    auto& w = open();
    bj::ProgramState& st = app.state();
    // The pointer to member lets one loop check three different name fields. A null path stands
    // for a cancelled dialog.
    struct Case { int item; const char* path; std::string bj::ProgramState::*field; const char* expected; };
    const Case cases[] = {
        {0, "/games/tight.str", &bj::ProgramState::StrategyFileName, "tight"},
        {0, "/games/notes.txt", &bj::ProgramState::StrategyFileName, "BaseStrategy"},
        {1, "/games/a.b.scn", &bj::ProgramState::ScenarioFileName, "a"},
        {1, nullptr, &bj::ProgramState::ScenarioFileName, "BaseScenario"},
        {2, nullptr, &bj::ProgramState::CasinoFileName, "BaseCasino"},
    };
    for (const Case& c : cases) {
        // A marker value, so that a row expecting a default name cannot pass just because that
        // name was already there. The rows show the rules: "a.b.scn" is cut at its first dot to
        // "a", and a wrong extension or a cancelled dialog gives the default.
        st.*c.field = "before";
        if (c.path) app.scriptFileDialogs().choose(c.path);
        else app.scriptFileDialogs().cancel();
        w.mnuBJSel[c.item].click();
        EXPECT_EQ(st.*c.field, c.expected) << c.item;
        EXPECT_EQ(runControl(w), kReady);
        // Reads the registry back from disk and compares all three names with the state, so a pick
        // must not lose the two names it did not touch.
        const auto names = bj::readRegistry();
        ASSERT_TRUE(names.has_value());
        EXPECT_EQ(*names, bj::registryNamesOf(st));
        // A pick goes through an editor window, and no editor may be left loaded once the click
        // returns.
        for (const char* editor : {"frmStrategy", "frmScenario", "frmCasino"})
            EXPECT_EQ(app.findByName(editor), nullptr) << editor;
        EXPECT_EQ(app.activeForm(), &w);
    }
}

// Unlike the strategy and scenario picks above, a casino pick reads the chosen file at once, so
// the files must exist.
TEST_F(SimulationTest, CasinoPickReadsRulesAndClosesCasinoRules) {
    auto& w = open();
    bj::ProgramState& st = app.state();
    // The numbers stand for the dealer's stop rule, the splits allowed and the number of decks, in
    // that order.
    ASSERT_TRUE(bj::writeFile("vegas.cas", "1, 11, 2\n"));
    ASSERT_TRUE(bj::writeFile("short.cas", "1, 11\n"));
    // A round comes first because the Display menu is disabled until a run has started.
    w.mnuBJRun[0].click();
    w.mnuBJDisplay[6].click();
    ASSERT_NE(app.findByName("frmCasinoRules"), nullptr);

    // The full path is given here, since the file is opened as part of the pick.
    app.scriptFileDialogs().choose((dir.path() / "vegas.cas").string());
    w.mnuBJSel[2].click();
    EXPECT_EQ(app.findByName("frmCasinoRules"), nullptr);
    EXPECT_EQ(st.CasinoFileName, "vegas");
    EXPECT_EQ(st.DealerStopRule, 1);
    EXPECT_EQ(st.SplitsAllowed, 11);
    EXPECT_EQ(st.NumberOfDecks, 2);

    // A casino file of two numbers is no pick: the default becomes current.
    app.scriptFileDialogs().choose((dir.path() / "short.cas").string());
    w.mnuBJSel[2].click();
    EXPECT_EQ(st.CasinoFileName, "BaseCasino");
}

TEST_F(SimulationTest, CardDisplayOff) {
    auto& w = open();
    bj::ProgramState& st = app.state();
    w.mnuBJRun[0].click();
    w.mnuBJDisplay[0].click();
    EXPECT_EQ(st.CardDisplayEnabled, 0);
    EXPECT_FALSE(w.Label1.visible());
    EXPECT_FALSE(w.Label4.visible());
    EXPECT_FALSE(w.mnuBJDisplay[0].enabled());
    EXPECT_TRUE(w.mnuBJDisplay[1].enabled());
    // Many rounds, so that splits and strategy texts get a chance to turn up; each of them would
    // show controls that a plain hand leaves hidden.
    for (int round = 0; round < 30; ++round) {
        w.comSingle.click();
        for (int i = 0; i < 15; ++i) ASSERT_FALSE(w.Image1[i].visible() || w.Image2[i].visible());
        ASSERT_FALSE(w.txtHandCount.visible() || w.txtDealerCount.visible() || w.txtEvaluation.visible());
        ASSERT_FALSE(w.txtStrategy.visible() || w.scrHandSplit.visible() || w.lblHandSplit.visible());
        ASSERT_FALSE(w.lblSplit.visible());
    }
    // The money labels and the shoe go on.
    EXPECT_EQ(w.GbetNext.caption(), bj::formatNumber(st.CurrentBet, "###0.0"));
    // "0" is the caption of a window that has played nothing, so another value shows that the shoe
    // percentage is still kept up with the display off.
    EXPECT_NE(w.lblPctShoe.caption(), "0");

    // The fixed labels return at once, while the card boxes are checked only after the next round
    // has drawn them.
    w.mnuBJDisplay[1].click();
    EXPECT_TRUE(w.Label1.visible());
    EXPECT_TRUE(w.mnuBJDisplay[0].enabled());
    w.comSingle.click();
    EXPECT_TRUE(w.Image1[1].visible());
    EXPECT_TRUE(w.Image2[1].visible());
    EXPECT_TRUE(w.txtDealerCount.visible());
}

// The review draws a hand of the last round again from what the round stored.
TEST_F(SimulationTest, SplitReviewFromStoredHands) {
    auto& w = open();
    bj::ProgramState& st = app.state();
    st.CardDisplayEnabled = 1;
    // The round's results are written straight into the state; no round is played, so the review
    // can draw on nothing but these fields.
    st.HandsInPlay = 2;
    st.SplitHands = 2;
    // Hands and cards count from 1 in the state, so row 0 is padding, and a trailing 0 marks an
    // unused place.
    const int cards[3][4] = {{0}, {8, 10, 0, 0}, {8, 2, 9, 0}};
    for (int h = 1; h <= 2; ++h)
        for (int k = 1; k <= 3; ++k) {
            // The card number is the first index and the hand number the second, the other way
            // round from the local table.
            st.HandCards[k][h] = cards[h][k - 1];
            st.HandCardSuits[k][h] = 1 + (k % 4);
            st.HandCardPictures[k][h] = 1;
        }
    st.HandCardCounts[1] = 2;
    st.HandCardCounts[2] = 3;
    // The totals are stored and not worked out by the review: 8 + 10 = 18 here and 8 + 2 + 9 = 19
    // for hand 2.
    st.HandHardTotals[1] = 18;
    st.HandHardTotals[2] = 19;
    st.HandDoubledFlags[2] = 1;
    st.HandSoftStandFlags[2] = 1;
    st.HandOutcomeTexts[1] = "Dealer Wins";
    st.HandOutcomeTexts[2] = "Hand Wins";
    w.scrHandSplit.setValue(1);

    w.scrHandSplit.setValue(4);  // beyond the round's hands: back to 2
    EXPECT_EQ(w.scrHandSplit.value(), 2);
    EXPECT_EQ(st.CurrentHand, 2);
    EXPECT_EQ(w.lblHandSplit.caption(), "2");
    EXPECT_EQ(w.txtHandCount.text(), "Count = 19");
    EXPECT_EQ(w.txtEvaluation.text(), "Hand Wins");
    EXPECT_EQ(w.txtStrategy.text(), "Soft");  // soft wins over double down
    EXPECT_TRUE(w.txtStrategy.visible());
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(w.Image1[k].visible());
    // The review also copies the stored count and flags into the fields of the current hand, not
    // just into the controls.
    EXPECT_EQ(st.PlayerCardCount, 3);
    EXPECT_EQ(st.HandDoubled, 1);
    EXPECT_EQ(st.HandStoodSoft, 1);

    w.scrHandSplit.setVisible(true);  // as the round leaves it after a split
    w.scrHandSplit.userScroll(1, false);
    EXPECT_EQ(w.txtHandCount.text(), "Count = 18");
    EXPECT_EQ(w.txtEvaluation.text(), "Dealer Wins");
    // Hand 1 has neither flag set, so the text shown for hand 2 has to go away again.
    EXPECT_FALSE(w.txtStrategy.visible());
    // Hand 2 had a third card; its box must be hidden or it would seem to belong to hand 1.
    EXPECT_FALSE(w.Image1[3].visible());
    EXPECT_EQ(w.Image1[2].left(), 25 * 120);  // two cards side by side again
}

TEST_F(SimulationTest, SplitRoundShowsReviewOfHandOne) {
    ASSERT_TRUE(bj::writeCasinoFile("Two.cas", {0, 4, 2}));
    writeRegistry("BaseStrategy", "BaseScenario", "Two");
    auto& w = open();
    bj::ProgramState& st = app.state();
    // The first click prepares the run and its shoe, so the stacking has to come after it. "Single
    // Hand" takes no end-of-hand step, so no reshuffle comes between the stacking and the next
    // round.
    w.mnuBJRun[0].click();
    // Player A A against a dealer 10 6: the base strategy splits aces; every later card a ten, so
    // each ace takes a ten and the dealer busts.
    stackShoe({1, 10, 1, 6, 10, 10, 10, 10, 10, 10, 10, 10});
    w.comSingle.click();
    ASSERT_EQ(st.HandsInPlay, 2);
    EXPECT_TRUE(w.lblSplit.visible());
    EXPECT_EQ(w.lblSplit.caption(), "2 hand split");
    EXPECT_TRUE(w.scrHandSplit.visible());
    EXPECT_TRUE(w.lblHandSplit.visible());
    // The review opens on the first hand, although the second was played last.
    EXPECT_EQ(w.scrHandSplit.value(), 1);
    EXPECT_EQ(w.lblHandSplit.caption(), "1");
    EXPECT_EQ(w.txtHandCount.text(), "Count = 11 or 21");  // not a blackjack after a split
    EXPECT_EQ(w.txtEvaluation.text(), "Dealer Busts");
    // The dealer's 10 and 6 take one more ten: 10 + 6 + 10 = 26.
    EXPECT_EQ(w.txtDealerCount.text(), "Count = 26");
    // Each split hand holds its ace and one ten, so box 3 stays empty.
    EXPECT_TRUE(w.Image1[2].visible());
    EXPECT_FALSE(w.Image1[3].visible());
    w.scrHandSplit.userScroll(2, false);
    EXPECT_EQ(st.CurrentHand, 2);
    EXPECT_EQ(w.lblHandSplit.caption(), "2");
    EXPECT_EQ(w.txtHandCount.text(), "Count = 11 or 21");
    EXPECT_EQ(w.txtEvaluation.text(), "Dealer Busts");
    // Searching backwards from position 0 tests for a prefix: the box holds a card face.
    EXPECT_EQ(w.Image1[1].picture().id.rfind("card.", 0), 0u);
}

// (Each item opening its window, in both play windows: tests/interactive/PlayWindowsTest.cpp.)
// An open display window closes at a click in the play window or when another takes the focus;
// a flag that is 1 without its window makes the next round create it.
TEST_F(SimulationTest, DisplayWindowsCloseOnLosingTheFocusAndFollowTheirFlags) {
    auto& w = open();
    bj::ProgramState& st = app.state();
    w.mnuBJRun[0].click();
    w.mnuBJDisplay[2].click();
    ASSERT_NE(app.find<bj::frmSimStats>(), nullptr);
    // A click in the play window closes it before the round.
    w.comSingle.click();
    EXPECT_EQ(app.find<bj::frmSimStats>(), nullptr);
    // The flag has to fall together with the window; left at 1, it would make the next round
    // create the window again.
    EXPECT_EQ(st.SimulationStatisticsOpen, 0);

    w.mnuBJDisplay[3].click();
    ASSERT_NE(app.find<bj::frmHistogram>(), nullptr);
    w.mnuBJDisplay[6].click();
    EXPECT_EQ(app.activeForm()->name(), "frmCasinoRules");
    EXPECT_EQ(app.find<bj::frmHistogram>(), nullptr);  // it lost the focus to the play window

    // A flag that is 1 without its window (as a recall leaves it): the next round creates the
    // window hidden and fills it.
    st.HistogramOpen = 1;
    w.comSingle.click();
    ASSERT_NE(app.find<bj::frmHistogram>(), nullptr);
    // The round creates the window without showing it, so the play window is not covered.
    EXPECT_FALSE(app.find<bj::frmHistogram>()->visible());
    EXPECT_EQ(st.HistogramOpen, 1);
}

TEST_F(SimulationTest, ContinuousRunRefreshesFocusedDisplayWindow) {
    auto& w = open();
    bj::ProgramState& st = app.state();
    w.mnuBJRun[1].click();
    // The item is clicked while the run goes on, and the run must neither end nor close the new
    // window.
    w.mnuBJDisplay[2].click();
    EXPECT_EQ(st.SimulationStatisticsOpen, 1);
    w.Timer1.tick();
    w.Timer1.tick();
    EXPECT_NE(app.find<bj::frmSimStats>(), nullptr);  // ticks are not clicks: it stays open
    // Still off, which shows that opening the window did not end the continuous run.
    EXPECT_FALSE(w.mnuBJDisplay[5].enabled());
}

TEST_F(SimulationTest, HelpItems) {
    auto& w = open();
    testsupport::expectHelpItemsShowTheirTopics(
        app, {{&w.SimulationPrimaryHelp, "#Simulation#"}, {&w.SimulationQuickHelp, "#SimulationQuick#"}});
}

TEST_F(SimulationTest, CloseBringsMainWindowBackAndUnloadsCardStore) {
    auto& w = open();
    // Drawing the first card loads the card store; without this round its absence after the close
    // would prove nothing.
    w.mnuBJRun[0].click();
    ASSERT_NE(app.find<bj::frmCards>(), nullptr);
    w.userClose();
    EXPECT_EQ(app.find<bj::frmSimulation>(), nullptr);
    EXPECT_EQ(app.find<bj::frmCards>(), nullptr);
    ASSERT_NE(app.findByName("frmBJMain"), nullptr);
    EXPECT_TRUE(app.findByName("frmBJMain")->visible());
    // The main window is back before the last play window is gone, so the application goes on.
    EXPECT_FALSE(app.finished());
}

}  // namespace
