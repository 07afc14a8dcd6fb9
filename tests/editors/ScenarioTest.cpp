// The scenario editor: selection and entry, positions, the consistency rules, Open and Save.

#include <functional>

#include "EditorTest.h"
#include "control/ControlFiles.h"
#include "editors/frmScenario.h"

namespace {

using BoxOf = std::function<tk::TextBox&(bj::frmScenario&)>;

// The helpers act as a user would, through the dialog, clicks and scrolling, so a test passes
// through the same event handlers as the program.
class ScenarioTest : public EditorTest {
protected:
    bj::frmScenario& window() { return app.form<bj::frmScenario>(); }
    // The answer is queued first because the click opens the dialog at once. A failed read is not
    // reported here; tests that depend on the file check the caption or the values themselves.
    bj::frmScenario& openFile(const std::string& path) {
        auto& w = window();
        dialogs->choose(path);
        w.scnOpenTry.click();
        return w;
    }
    // Selects the box, moves the scroll bar to p and returns to selection.
    static void setBy(bj::frmScenario& w, tk::TextBox& box, int p) {
        // The click may already move the bar and run the rules before the scroll does. Command1
        // must end the sequence, because in entry mode all the boxes are disabled and the next
        // click would do nothing. Position 10 on the base bet, for example, writes 10 x 5 = "50".
        box.click();
        w.HScroll1.userScroll(p, false);
        w.Command1.click();
    }
    static std::vector<std::string> texts(const tk::ControlArray<tk::TextBox>& boxes) {
        std::vector<std::string> v;
        for (int i = 0; i < boxes.size(); ++i) v.push_back(boxes[i].text());
        return v;
    }
    // The order is fixed, so two snapshots from allTexts can be compared index by index. The
    // pointers belong to the window and are good only while it stays loaded.
    static std::vector<tk::TextBox*> allBoxes(bj::frmScenario& w) {
        std::vector<tk::TextBox*> v = {&w.scnBaseBet, &w.scnLoss, &w.scnGoal, &w.scnSeqLoss, &w.scnUpgrade, &w.scnMaxHands};
        for (int i = 0; i < 5; ++i) v.push_back(&w.scnBGamt[i]), v.push_back(&w.scnBGtot[i]);
        for (int i = 0; i < 10; ++i) v.push_back(&w.scnLossInc[i]), v.push_back(&w.scnWinInc[i]);
        return v;
    }
    static std::vector<std::string> allTexts(bj::frmScenario& w) {
        std::vector<std::string> v;
        for (auto* b : allBoxes(w)) v.push_back(b->text());
        return v;
    }
    // Shows the three optional sections, so their boxes can be clicked.
    static void showAll(bj::frmScenario& w) {
        // A click toggles the check box, so one that is already on must be left alone or its
        // section would be hidden again.
        for (tk::CheckBox* c : {&w.chkUpgrade, &w.chkAccumulator, &w.chkConsecutive})
            if (c->value() == 0) c->click();
    }
    using Strings = std::vector<std::string>;
};

TEST_F(ScenarioTest, LoadPreparesSelectionMode) {
    // The flags are raised before the window exists, so the sum of 0 below proves that loading
    // resets them.
    app.state().UpgradeEnabled = app.state().AccumulatorEnabled = app.state().ConsecutiveEnabled = 1;
    auto& w = window();
    const auto& st = app.state();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.caption(), "Scenario");
    // slurp gives no value for a file that is not there, so this only checks that loading created
    // the file; the caption below shows that it is not opened.
    EXPECT_TRUE(slurp("BaseScenario.scn"));
    EXPECT_EQ(st.UpgradeEnabled + st.AccumulatorEnabled + st.ConsecutiveEnabled, 0);
    EXPECT_FALSE(w.shpUpgrade.visible());
    EXPECT_FALSE(w.scnBGamt[4].visible());
    EXPECT_FALSE(w.scnWinInc[9].visible());
    EXPECT_TRUE(w.scnBaseBet.visible());
    EXPECT_FALSE(w.HScroll1.enabled());
    EXPECT_EQ(w.HScroll1.value(), 50);
    EXPECT_EQ(w.Label1.caption(), "No Scenario File is Open");
    EXPECT_EQ(w.Command1.caption(), "Entry Enabled");
    // Boxes in the hidden sections are enabled too: visibility and enabling are separate, and
    // selection mode sets only the second.
    for (auto* b : allBoxes(w)) EXPECT_TRUE(b->enabled()) << b->name();
}

TEST_F(ScenarioTest, BoxClickEntersEntryModeAndCommand1Returns) {
    auto& w = window();
    const auto& st = app.state();
    w.scnGoal.click();
    EXPECT_EQ(w.Command1.caption(), "Change Enabled");
    // One of the selection fields names the chosen box and the others hold -1, which tells the
    // scroll handler where to write.
    EXPECT_EQ(st.SelectedScenarioField, 3);
    EXPECT_EQ(st.SelectedAccumulatorBet, -1);
    EXPECT_EQ(st.SelectedWinIncrement, -1);
    EXPECT_TRUE(w.HScroll1.enabled());
    EXPECT_EQ(w.HScroll1.value(), 5);  // 500 / 100
    EXPECT_FALSE(w.scnOpenTry.enabled());
    EXPECT_FALSE(w.scnSave.enabled());
    // Even the chosen box is disabled, so in entry mode its value can change only through the
    // scroll bar. Its yellow background is the only mark of the choice.
    for (auto* b : allBoxes(w)) {
        EXPECT_FALSE(b->enabled()) << b->name();
        EXPECT_EQ(*b->backColor(), (b == &w.scnGoal ? tk::Color{255, 255, 0} : tk::Color{255, 255, 255})) << b->name();
    }
    w.scnBaseBet.click();  // disabled: nothing happens
    EXPECT_EQ(st.SelectedScenarioField, 3);

    w.Command1.click();
    // The caption after a round trip differs from the "Entry Enabled" shown after loading,
    // although both stand for selection mode.
    EXPECT_EQ(w.Command1.caption(), "Select Enabled");
    EXPECT_FALSE(w.HScroll1.enabled());
    EXPECT_TRUE(w.scnOpenTry.enabled());
    EXPECT_TRUE(w.scnSave.enabled());
    for (auto* b : allBoxes(w)) {
        EXPECT_TRUE(b->enabled()) << b->name();
        EXPECT_EQ(*b->backColor(), (tk::Color{255, 255, 255})) << b->name();
    }
}

struct PositionCase {
    const char* what;
    BoxOf box;
    std::string text;      // typed into the box before the click
    int position;          // computed by the click
    std::string after;     // the box's text afterwards
};

// The click divides the number at the start of the text by the box's step, rounds it, holds it
// within 1..10000 and writes position times step back. Base bet 8 with step 5 gives 1.6, cut to 1,
// so "5"; an accumulator bet of 8 rounds to 2, so "10".
TEST_F(ScenarioTest, ClickComputesThePositionFromTheBoxNumber) {
    auto bet0 = [](bj::frmScenario& w) -> tk::TextBox& { return w.scnBGamt[0]; };
    const PositionCase cases[] = {
        {"base bet 7", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnBaseBet; }, "7", 1, "5"},
        {"base bet 8 (whole part)", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnBaseBet; }, "8", 1, "5"},
        {"bet 8 (nearest)", bet0, "8", 2, "10"},
        {"bet 12.5 (half to even)", bet0, "12.5", 2, "10"},
        {"bet 17.5 (half to even)", bet0, "17.5", 4, "20"},
        {"max hands 25000", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnMaxHands; }, "25000", 2500, "25000"},
        {"max hands 25004", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnMaxHands; }, "25004", 2500, "25000"},
        {"level 25", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnBGtot[0]; }, "25", 2, "20"},
        {"loss increment 1.5", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnLossInc[0]; }, "1.5", 3, "1.5"},
        {"win increment 0.25", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnWinInc[9]; }, "0.25", 1, "0.5"},
        {"sequential losses 2.5", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnSeqLoss; }, "2.5", 2, "2"},
        {"number then text", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnUpgrade; }, " 40 dollars", 8, "40"},
        // Outside 1..10000 the position takes the nearest end.
        {"base bet below a step", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnBaseBet; }, "3", 1, "5"},
        {"increment 0", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnWinInc[0]; }, "0", 1, "0.5"},
        {"not a number", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnGoal; }, "abc", 1, "100"},
        {"goal too big", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnGoal; }, "5000000", 10000, "1000000"},
        {"negative", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnSeqLoss; }, "-4", 1, "1"},
    };
    auto& w = window();
    showAll(w);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The selection is cleared before the bar moves, so the move is not meant for the previous
        // row's box. No row expects position 50, so each click really moves the bar; landing on
        // the current position would leave the text as typed.
        w.ClearScenarioSelection();
        w.HScroll1.setValue(50);
        w.Command1.click();
        tk::TextBox& box = c.box(w);
        box.userSetText(c.text);
        box.click();
        EXPECT_EQ(w.HScroll1.value(), c.position);
        EXPECT_EQ(box.text(), c.after);
    }
}

TEST_F(ScenarioTest, ClickAtTheCurrentPositionKeepsTheText) {
    auto& w = window();
    showAll(w);
    // This first click brings the bar from 50 to 1. The later click on "7" also computes 1 (7 / 5,
    // whole part), so the bar does not move, nothing is rewritten and no rule runs.
    w.scnBaseBet.click();  // "5": position 1
    w.Command1.click();
    w.scnBaseBet.userSetText("7");
    w.scnBGamt[0].userSetText("2");  // would be raised if the rules ran
    w.scnBaseBet.click();
    EXPECT_EQ(w.HScroll1.value(), 1);
    EXPECT_EQ(w.scnBaseBet.text(), "7");
    EXPECT_EQ(w.scnBGamt[0].text(), "2");
}

TEST_F(ScenarioTest, ScrollWritesPositionTimesStepWithinLimits) {
    const struct {
        const char* what;
        BoxOf box;
        int position;
        std::string text;
    } cases[] = {
        {"goal", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnGoal; }, 10000, "1000000"},
        {"max hands", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnMaxHands; }, 10000, "100000"},
        {"increment", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnLossInc[7]; }, 3, "1.5"},
        {"upgrade", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnUpgrade; }, 10000, "50000"},
        {"sequential losses", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnSeqLoss; }, 7, "7"},
        {"level", [](bj::frmScenario& w) -> tk::TextBox& { return w.scnBGtot[4]; }, 10000, "100000"},
    };
    auto& w = window();
    showAll(w);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setBy(w, c.box(w), c.position);
        EXPECT_EQ(c.box(w).text(), c.text);
    }
    // Dragging fires Scroll, which writes the box as it goes.
    w.scnGoal.click();
    // The second argument is true while the thumb is dragged, and no release follows: the box must
    // already show 42 x 100 = 4200.
    w.HScroll1.userScroll(42, true);
    EXPECT_EQ(w.scnGoal.text(), "4200");
}

TEST_F(ScenarioTest, BaseBetRaisesBuyInBetsAndLevels) {
    auto& w = openFile(here("BaseScenario.scn"));
    ASSERT_EQ(w.Label1.caption(), "BaseScenario Scenario file is open");
    // The new base bet is 50. The bets are all lower and rise to it, Level 1 rises from 20 to 50,
    // and the other levels and the buy-in of 400 are high enough to stay.
    setBy(w, w.scnBaseBet, 10);
    EXPECT_EQ(w.scnBaseBet.text(), "50");
    EXPECT_EQ(w.scnLoss.text(), "400");
    EXPECT_EQ(texts(w.scnBGamt), (Strings{"50", "50", "50", "50", "50"}));
    EXPECT_EQ(texts(w.scnBGtot), (Strings{"50", "100", "200", "300", "400"}));

    // Buy In Amount below the Base Bet is raised to it at once.
    setBy(w, w.scnBaseBet, 30);
    // The base bet is now 30 x 5 = 150 with the buy-in still at 400. The lowest position would
    // take the buy-in under 150, so the rule lifts it back.
    setBy(w, w.scnLoss, 1);
    EXPECT_EQ(w.scnLoss.text(), "150");
}

TEST_F(ScenarioTest, RulesOnlyRaise) {
    auto& w = openFile(here("BaseScenario.scn"));
    w.scnBaseBet.click();
    // Dragging to 20 makes the base bet 100 and lifts the bets and Level 1 with it. Going back to
    // 1 lowers only the base bet, so a value passed during a drag leaves its mark on the others.
    w.HScroll1.userScroll(20, true);
    w.HScroll1.userScroll(1, true);
    w.HScroll1.userScroll(1, false);
    EXPECT_EQ(w.scnBaseBet.text(), "5");
    EXPECT_EQ(w.scnLoss.text(), "400");
    EXPECT_EQ(texts(w.scnBGamt), (Strings{"100", "100", "100", "100", "100"}));
    EXPECT_EQ(texts(w.scnBGtot), (Strings{"100", "100", "200", "300", "400"}));
}

TEST_F(ScenarioTest, BetRules) {
    auto& w = openFile(here("BaseScenario.scn"));
    setBy(w, w.scnBGamt[3], 1);  // Bet 4 down to 5 stays at Bet 3
    // Position 1 asks for 5, but Bet 3 is 10, so Bet 4 ends at 10. Bet 5 is above that already and
    // keeps its 30.
    EXPECT_EQ(texts(w.scnBGamt), (Strings{"5", "5", "10", "10", "30"}));

    // This is the same window as w; opening the file again puts back its values, so the second
    // half does not start from the changed Bet 4.
    auto& w2 = openFile(here("BaseScenario.scn"));
    // Bet 2 becomes 30 x 5 = 150 and pushes the later bets up to it, while Bet 1 stays at 5. Level
    // 2 follows its bet from 100 to 150; the higher levels and the buy-in are not touched.
    setBy(w2, w2.scnBGamt[1], 30);  // Bet 2 up to 150
    EXPECT_EQ(texts(w2.scnBGamt), (Strings{"5", "150", "150", "150", "150"}));
    EXPECT_EQ(texts(w2.scnBGtot), (Strings{"20", "150", "200", "300", "400"}));
    EXPECT_EQ(w2.scnLoss.text(), "400");
}

TEST_F(ScenarioTest, RulesRunOnce) {
    auto& w = openFile(data("bets_5_5_500.scn"));
    // Put the scroll bar at 2 by a box without rules, so the click on Level 1 (20, position 2)
    // does not move it and only the scroll to 30 runs the rules.
    w.scnSeqLoss.userSetText("2");
    w.scnSeqLoss.click();
    w.Command1.click();
    // Level 1 holds 20 and has a step of 10, so the click computes position 2, where the bar
    // already stands. The assertion confirms that opening the file and clicking have not yet
    // raised Level 3 to its bet of 500.
    w.scnBGtot[0].click();
    ASSERT_EQ(texts(w.scnBGtot), (Strings{"20", "100", "200", "300", "400"}));
    w.HScroll1.userScroll(3, false);  // Level 1 to 30
    // Level 3 rises from 200 to its bet of 500, yet Levels 4 and 5 stay below it and Bets 4 and 5
    // stay at 5. Repeating the rules until nothing changes would raise those too and break this
    // result.
    EXPECT_EQ(texts(w.scnBGtot), (Strings{"30", "100", "500", "300", "400"}));
    EXPECT_EQ(texts(w.scnBGamt), (Strings{"5", "5", "500", "5", "5"}));
}

TEST_F(ScenarioTest, BoxesWithoutRulesChangeNothingElse) {
    const std::vector<BoxOf> boxes = {
        [](bj::frmScenario& w) -> tk::TextBox& { return w.scnGoal; },
        [](bj::frmScenario& w) -> tk::TextBox& { return w.scnSeqLoss; },
        [](bj::frmScenario& w) -> tk::TextBox& { return w.scnUpgrade; },
        [](bj::frmScenario& w) -> tk::TextBox& { return w.scnMaxHands; },
        [](bj::frmScenario& w) -> tk::TextBox& { return w.scnLossInc[2]; },
        [](bj::frmScenario& w) -> tk::TextBox& { return w.scnWinInc[5]; },
    };
    auto& w = openFile(here("BaseScenario.scn"));
    // Typing alone runs no rule, so the high base bet waits in its box and would show up in the
    // others as soon as one of these scrolls ran the rules.
    w.scnBaseBet.userSetText("5000");  // would raise everything, were a rule to run
    for (const auto& b : boxes) {
        tk::TextBox& box = b(w);
        SCOPED_TRACE(box.name());
        auto before = allTexts(w);
        // A position this high gives a text that the box did not hold before, so exactly one
        // difference is expected: the box itself. None would mean that the scroll was lost, more
        // than one that a rule ran.
        setBy(w, box, 9999);
        auto after = allTexts(w);
        int changed = 0;
        for (std::size_t k = 0; k < before.size(); ++k) changed += before[k] != after[k];
        EXPECT_EQ(changed, 1);
    }
}

TEST_F(ScenarioTest, OpenShowsTheFlagsAsSectionsAndTheValues) {
    auto& w = openFile(data("flags_1_0_2.scn"));
    const auto& st = app.state();
    EXPECT_EQ(w.Label1.caption(), "flags_1_0_2 Scenario file is open");
    EXPECT_EQ(st.UpgradeEnabled, 1);
    EXPECT_EQ(st.AccumulatorEnabled, 0);
    // The file holds 2 here and only 1 counts as on, so the flag becomes 0 and the section stays
    // hidden.
    EXPECT_EQ(st.ConsecutiveEnabled, 0);
    EXPECT_EQ(w.chkUpgrade.value(), 1);
    EXPECT_EQ(w.chkAccumulator.value(), 0);
    EXPECT_EQ(w.chkConsecutive.value(), 0);
    EXPECT_TRUE(w.shpUpgrade.visible());
    EXPECT_TRUE(w.scnUpgrade.visible());
    EXPECT_FALSE(w.shpAccumulator.visible());
    EXPECT_FALSE(w.scnSeqLoss.visible());
    EXPECT_FALSE(w.scnLossInc[0].visible());
    EXPECT_EQ(w.scnBaseBet.text(), "5");
    EXPECT_EQ(w.scnLoss.text(), "400");
    EXPECT_EQ(w.scnMaxHands.text(), "25000");
    // The win increments belong to the hidden section, but their boxes are filled all the same.
    EXPECT_EQ(texts(w.scnWinInc), (Strings{"1", "1", "2", "2", "3", "3", "5", "8", "10", "15"}));
    EXPECT_EQ(st.ScenarioMaximumHands, 25000);
    EXPECT_EQ(st.ScenarioReservedItem, 8);

    // The check boxes switch their sections and flags.
    w.chkAccumulator.click();
    EXPECT_EQ(st.AccumulatorEnabled, 1);
    EXPECT_TRUE(w.scnBGamt[2].visible());
    w.chkUpgrade.click();
    EXPECT_EQ(st.UpgradeEnabled, 0);
    EXPECT_FALSE(w.lblTitleUpgrade.visible());
}

TEST_F(ScenarioTest, OpenThatCannotReadTheWholeFileChangesNothing) {
    // A good file is opened first, so the boxes, flags and name hold values that a partly applied
    // read would disturb. A reader has to take in the whole file before it changes any of them.
    auto& w = openFile(data("flags_1_0_2.scn"));
    auto& st = app.state();
    // This local hides the helper of the same name for the rest of the test; allTexts can still be
    // called.
    const auto texts = allTexts(w);
    const double baseBet = st.ScenarioBaseBet;
    for (const std::string& path : {data("short.scn"), data("bad_item.scn"), data("missing.scn")}) {
        SCOPED_TRACE(path);
        dialogs->choose(path);
        w.scnOpenTry.click();
        EXPECT_EQ(w.Label1.caption(), "File selected could not be read");
        EXPECT_EQ(allTexts(w), texts);
        EXPECT_EQ(st.ScenarioBaseBet, baseBet);
        EXPECT_EQ(st.UpgradeEnabled, 1);
        // A failed Open keeps the flag at 1, whereas SelectScenarioFile sets it to 0 when it
        // refuses a name. The two ways of choosing a file must not be treated as one here.
        EXPECT_EQ(st.ScenarioFileSelected, 1);
        EXPECT_EQ(st.SelectedScenarioFile, "flags_1_0_2");
    }
    dialogs->cancel();
    w.scnOpenTry.click();
    EXPECT_EQ(w.Label1.caption(), "No Scenario file was Opened");
    EXPECT_EQ(allTexts(w), texts);
}

TEST_F(ScenarioTest, SaveWithoutOpenWritesTheDesignValues) {
    // Loading writes BaseScenario.scn but does not read it into the boxes, so the save takes the
    // texts the form was designed with: a buy-in of 500, for instance, where the base file has
    // 400.
    auto& w = window();
    dialogs->choose("/far/away/design.scn");
    w.scnSave.click();
    EXPECT_EQ(w.Label1.caption(), "design Scenario file was saved");
    const auto saved = bj::readScenarioFile("design.SCN");
    ASSERT_TRUE(saved);
    bj::ScenarioFile expected;
    expected.upgradeEnabled = expected.accumulatorEnabled = expected.consecutiveEnabled = 0;
    expected.baseBet = 5;
    expected.buyInAmount = 500;
    expected.reservedItem = 8;
    expected.accumulatorBets = {5, 5, 5, 5, 5};
    expected.accumulatorLevels = {25, 25, 25, 25, 25};
    expected.goal = 500;
    expected.sequentialLosses = 5;
    expected.upgrade = 500;
    expected.maximumHands = 1000;
    expected.lossIncrements.fill(1);
    expected.winIncrements.fill(1);
    EXPECT_EQ(*saved, expected);
    // Each of the first two flags takes 14 characters, a space, the digit and 12 spaces. Two of
    // them make 28, and the third with its spaces and line end adds 5, which gives the 33
    // compared.
    const std::string zone(12, ' ');
    EXPECT_EQ(slurp("design.SCN")->substr(0, 33), " 0" + zone + " 0" + zone + " 0 \r\n");
}

// The name the file gets is the editors' shared step (PickingTest.cpp); this is what it holds.
TEST_F(ScenarioTest, SaveWritesTheValuesShownAndTyped) {
    auto& w = openFile(data("flags_1_0_2.scn"));
    setBy(w, w.scnUpgrade, 7);
    // The text is typed without clicking the box, so it is never turned into a position and back;
    // that is why 12, which is no multiple of 100, can be saved.
    w.scnGoal.userSetText("12 typed");
    dialogs->choose("/another/folder/my.test.scn");
    w.scnSave.click();
    EXPECT_EQ(w.Label1.caption(), "my Scenario file was saved");
    // The name is asked for in small letters although the save writes the extension in capitals,
    // so the read has to find the file whatever the case of its name.
    const auto saved = bj::readScenarioFile("my.scn");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->upgradeEnabled, 1);
    EXPECT_EQ(saved->consecutiveEnabled, 0);  // 2 in the file became 0
    // Position 7 times the step of 5.
    EXPECT_EQ(saved->upgrade, 35);
    EXPECT_EQ(saved->goal, 12);  // typed text: the number at its start
    EXPECT_EQ(saved->lossIncrements[0], 2);  // values of a hidden section are saved too
}

}  // namespace
