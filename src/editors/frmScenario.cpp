/*
 * Edits a betting scenario whose boxes share one scroll bar. The window has two states: in one the
 * boxes can be clicked and files opened or saved, in the other a single box is chosen and the bar
 * sets its number. A click records the box in a ProgramState selection field and moves the bar;
 * HScroll1_Change turns the position into that box's number, and applyRules raises the boxes that
 * depend on it. Command1 leads back to the first state. Reading a file fills both ProgramState and
 * the boxes, while saving takes its numbers from the boxes and its enable flags from ProgramState.
 */
#include "editors/frmScenario.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "control/ControlFiles.h"
#include "state/Files.h"
#include "editors/BoxNumbers.h"
#include "editors/Picking.h"

namespace bj {

namespace {
using namespace tk::colors;
constexpr const char* kPattern = "*.scn";
constexpr const char* kNotSaved = "A Scenario File was not saved.";
constexpr const char* kUnreadable = "File selected could not be read";
constexpr int kFirstPosition = 1;
constexpr int kLastPosition = 10000;

enum Section { kUpgrade = 0, kAccumulator = 1, kConsecutive = 2 };

// Positions outside the scroll bar's range take its nearest end. Positions that are the nearest
// whole number come from std::nearbyint, which takes a half to the even one (12.5 / 5 gives 2).
int toPosition(double x) {
    // The test is a negated >= because comparisons with NaN are false, so NaN ends here and not in
    // the cast. Small numbers end here too: a base bet of 3 gives 3 / 5, truncated to 0, and so
    // position 1, which stands for 5.
    if (!(x >= kFirstPosition)) return kFirstPosition;  // also NaN
    // Must precede the cast, since converting a double too large for an int is undefined.
    if (x > kLastPosition) return kLastPosition;
    return static_cast<int>(x);
}

void place(tk::Control& c, int left, int top, int width, int height) { c.move(left, top, width, height); }

void designLabel(tk::Label& l, int left, int top, int width, int height, const char* caption) {
    place(l, left, top, width, height);
    l.setCaption(caption);
    l.setBackColor(kLightGreen);
}

void designBox(tk::TextBox& b, int left, int top, int width, int height, const char* text) {
    place(b, left, top, width, height);
    b.setText(text);
    b.setBackColor(kWhite);
}
}  // namespace

frmScenario::frmScenario(tk::Application& app) : tk::Form(app, kName) {
    setCaption("Scenario");
    setWindowState(tk::WindowState::Maximized);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setBackColor(kDarkGreen);
    move(0, 0, 6690, 4140);

    place(Label1, 120, 120, 3855, 255);
    place(Shape1, 120, 480, 5415, 1215);
    designLabel(Label2, 240, 600, 1815, 255, "Base Betting Strategy");
    designLabel(lblBaseBet, 240, 960, 735, 255, "Base Bet");
    designBox(scnBaseBet, 240, 1320, 615, 285, "5");
    designLabel(lblLoss, 1080, 960, 1215, 255, "Buy In Amount");
    designBox(scnLoss, 1080, 1320, 1215, 285, "500");
    designLabel(lblGoal, 2400, 960, 495, 255, "Goal");
    designBox(scnGoal, 2400, 1320, 1215, 285, "500");
    designLabel(lblMaxHands, 3720, 960, 1335, 255, "Maximum Hands");
    designBox(scnMaxHands, 3720, 1320, 1215, 285, "1000");
    place(shpUpgrade, 5760, 480, 2175, 1215);
    designLabel(lblTitleUpgrade, 5880, 600, 1815, 255, "Upgrade Betting Strategy");
    designLabel(lblUpgrade, 5880, 960, 855, 255, "Upgrade");
    designBox(scnUpgrade, 5880, 1320, 1215, 285, "500");
    place(Command1, 8160, 480, 1095, 495);
    Command1.setCaption("Entry Enabled");
    place(HScroll1, 8160, 1080, 1095, 255);
    // One range serves every box, and the step size differs per box: position 10000 is 50000 for
    // the base bet, 1000000 for the goal and 5000 for an increment.
    HScroll1.setMin(kFirstPosition);
    HScroll1.setMax(kLastPosition);
    HScroll1.setSmallChange(1);
    HScroll1.setLargeChange(1);
    HScroll1.setValue(50);
    place(shpAccumulator, 120, 1920, 8415, 1575);
    designLabel(lblTitleAccumulator, 240, 2040, 2295, 255, "Accumulator Betting Strategy");
    // Level and bet boxes with the same index share a left edge, so column i is one accumulator
    // level; the third stands at 1800 + 960 * 2 = 3720.
    for (int i = 0; i < 5; ++i) {
        const std::string caption = "Level " + std::to_string(i + 1);
        designLabel(lblAccum[i], 1800 + 960 * i, 2400, 855, 255, caption.c_str());
    }
    designLabel(lblLevelAccumulator, 240, 2760, 1455, 255, "Accumulator Level");
    for (int i = 0; i < 5; ++i) designBox(scnBGtot[i], 1800 + 960 * i, 2760, 855, 285, "25");
    designLabel(lblBetAccumulator, 240, 3120, 1455, 255, "Accumulator Bet");
    for (int i = 0; i < 5; ++i) designBox(scnBGamt[i], 1800 + 960 * i, 3120, 615, 285, "5");
    designLabel(lblSeqLoss, 6720, 2400, 1455, 255, "Sequential Losses");
    designBox(scnSeqLoss, 7080, 2760, 615, 285, "5");
    place(shpConsecutive, 120, 3720, 8775, 1575);
    designLabel(lblTitleConsecutive, 240, 3840, 2295, 255, "Consecutive Betting Strategy");
    for (int i = 0; i < 10; ++i) {
        const std::string caption = std::to_string(i + 1);
        designLabel(lblInc[i], 1560 + 720 * i, 4200, 375, 255, caption.c_str());
    }
    designLabel(lblLossInc, 240, 4560, 1215, 255, "Loss Increment");
    for (int i = 0; i < 10; ++i) designBox(scnLossInc[i], 1560 + 720 * i, 4560, 615, 285, "1");
    designLabel(lblWinInc, 240, 4920, 1215, 255, "Win Increment");
    for (int i = 0; i < 10; ++i) designBox(scnWinInc[i], 1560 + 720 * i, 4920, 615, 285, "1");
    place(chkUpgrade, 2160, 5520, 975, 495);
    chkUpgrade.setCaption("Enable Upgrade");
    place(chkAccumulator, 3360, 5520, 1335, 495);
    chkAccumulator.setCaption("Enable Accumulator");
    place(chkConsecutive, 4920, 5520, 1335, 495);
    chkConsecutive.setCaption("Enable Consecutive");
    CommonDialog1.setDialogTitle("Select a Scenario File");
    CommonDialog1.setDescription("Scenario Files");

    // Handlers are attached after the design values are set, so setting the bar to 50 above does
    // not run HScroll1_Change against whatever selection ProgramState holds.
    scnBaseBet.onClick = [this] { scnBaseBet_Click(); };
    scnLoss.onClick = [this] { scnLoss_Click(); };
    scnGoal.onClick = [this] { scnGoal_Click(); };
    scnSeqLoss.onClick = [this] { scnSeqLoss_Click(); };
    scnUpgrade.onClick = [this] { scnUpgrade_Click(); };
    scnMaxHands.onClick = [this] { scnMaxHands_Click(); };
    scnBGamt.onClick([this](int i) { scnBGamt_Click(i); });
    scnBGtot.onClick([this](int i) { scnBGtot_Click(i); });
    scnLossInc.onClick([this](int i) { scnLossInc_Click(i); });
    scnWinInc.onClick([this](int i) { scnWinInc_Click(i); });
    HScroll1.onChange = [this] { HScroll1_Change(); };
    HScroll1.onScroll = [this] { HScroll1_Scroll(); };
    Command1.onClick = [this] { Command1_Click(); };
    chkUpgrade.onClick = [this] { chkUpgrade_Click(); };
    chkAccumulator.onClick = [this] { chkAccumulator_Click(); };
    chkConsecutive.onClick = [this] { chkConsecutive_Click(); };
    scnOpenTry.onClick = [this] { scnOpenTry_Click(); };
    scnSave.onClick = [this] { scnSave_Click(); };
    ScenarioHelp.onClick = [this] { ScenarioHelp_Click(); };
}

// Starts with the three optional strategies off and puts no file's numbers in the boxes, which
// keep their design values. The sections are hidden before show(), so they are not seen first.
void frmScenario::Form_Load() {
    ProgramState& st = state();
    EnsureDefaultScenarioFile();
    st.UpgradeEnabled = 0;
    showSection(kUpgrade, false);
    st.AccumulatorEnabled = 0;
    showSection(kAccumulator, false);
    st.ConsecutiveEnabled = 0;
    showSection(kConsecutive, false);
    show();
    HScroll1.setEnabled(false);
    Label1.setCaption("No Scenario File is Open");
}

// Changes visibility alone. Hidden boxes keep their numbers, still take part in applyRules and are
// still written by SaveScenarioFile, so switching a strategy off and on again loses no entries.
void frmScenario::showSection(int section, bool on) {
    switch (section) {
        case kUpgrade:
            shpUpgrade.setVisible(on);
            lblTitleUpgrade.setVisible(on);
            lblUpgrade.setVisible(on);
            scnUpgrade.setVisible(on);
            break;
        case kAccumulator:
            shpAccumulator.setVisible(on);
            lblTitleAccumulator.setVisible(on);
            lblLevelAccumulator.setVisible(on);
            lblBetAccumulator.setVisible(on);
            lblSeqLoss.setVisible(on);
            scnSeqLoss.setVisible(on);
            for (int i = 0; i < 5; ++i) {
                lblAccum[i].setVisible(on);
                scnBGtot[i].setVisible(on);
                scnBGamt[i].setVisible(on);
            }
            break;
        case kConsecutive:
            shpConsecutive.setVisible(on);
            lblTitleConsecutive.setVisible(on);
            lblLossInc.setVisible(on);
            lblWinInc.setVisible(on);
            for (int i = 0; i < 10; ++i) {
                lblInc[i].setVisible(on);
                scnLossInc[i].setVisible(on);
                scnWinInc[i].setVisible(on);
            }
            break;
        default:
            break;
    }
}

// ---- Picking ----

void frmScenario::SelectScenarioFile() {
    ProgramState& st = state();
    // Cleared first, so a refused or failed pick leaves 0. The name then remains that of the
    // earlier choice, and a caller must test the flag before using it.
    st.ScenarioFileSelected = 0;
    const Pick pick = pickWithDialog(CommonDialog1, kPattern, "SCN");
    switch (pick.outcome) {
        case PickOutcome::Refused:
            Label1.setCaption("File selected is not a Scenario File");
            break;
        case PickOutcome::Failed:
            Label1.setCaption("No Scenario file was Opened");
            break;
        case PickOutcome::Accepted:
            // Only the choice is recorded, and Label1 is left alone. Reading the file is the
            // caller's step: scnOpenTry_Click does it next, while a play window's pick needs just
            // the name.
            st.SelectedScenarioFile = pick.baseName;
            st.ScenarioFileSelected = 1;
            break;
    }
}

// ---- Selection and entry ----

void frmScenario::ClearScenarioSelection() {
    // Each box click starts here. All the selection fields are cleared, not just the one about to
    // be set, because HScroll1_Change acts on the first that matches: with SelectedWinIncrement
    // still 3, a click on the base bet would write into scnWinInc[3].
    ProgramState& st = state();
    auto idle = [](tk::TextBox& b) {
        b.setBackColor(kWhite);
        b.setEnabled(false);
    };
    st.SelectedLossIncrement = -1;
    st.SelectedWinIncrement = -1;
    for (int i = 0; i < 10; ++i) {
        idle(scnLossInc[i]);
        idle(scnWinInc[i]);
    }
    st.SelectedScenarioField = -1;
    for (tk::TextBox* b : {&scnBaseBet, &scnLoss, &scnGoal, &scnSeqLoss, &scnUpgrade, &scnMaxHands}) idle(*b);
    st.SelectedAccumulatorBet = -1;
    st.SelectedAccumulatorLevel = -1;
    for (int i = 0; i < 5; ++i) {
        idle(scnBGamt[i]);
        idle(scnBGtot[i]);
    }
    // Opening and saving stay off until Command1_Click ends the change.
    scnOpenTry.setEnabled(false);
    scnSave.setEnabled(false);
}

// A clicked box, once its selection field is set, turns yellow (it stays disabled) and the scroll
// bar moves to the box's position; a position that differs from the bar's runs the scroll
// handling at once, which rewrites the box as a whole number of steps and applies its rules.
void frmScenario::selectBox(tk::TextBox& box, int position) {
    box.setBackColor(kYellow);
    HScroll1.setEnabled(true);
    // The box is rewritten only when the bar really moves. A base bet of 12 maps to position 2 and
    // becomes 10 if the bar stood elsewhere, but stays 12 if the bar was already at 2.
    HScroll1.setValue(position);
}

namespace {
// Clicks, rules and saving all read a box through this function, so they agree on what number its
// text holds.
double boxNumber(const tk::TextBox& b) { return editors::leadingNumber(b.text()); }
}  // namespace

void frmScenario::scnBaseBet_Click() {
    ClearScenarioSelection();
    Command1.setCaption("Change Enabled");
    state().SelectedScenarioField = 1;
    // The divisor must match the factor in HScroll1_Change, here 5, or a click alone would shift
    // the number. The same holds for each click handler below.
    selectBox(scnBaseBet, toPosition(std::trunc(boxNumber(scnBaseBet) / 5)));
}

void frmScenario::scnLoss_Click() {
    ClearScenarioSelection();
    Command1.setCaption("Change Enabled");
    state().SelectedScenarioField = 2;
    // Steps of 100: a buy-in of 550 gives position 5 and is rewritten as 500. With a base bet of
    // 600, applyRules then raises it to 600.
    selectBox(scnLoss, toPosition(std::trunc(boxNumber(scnLoss) / 100)));
}

void frmScenario::scnGoal_Click() {
    ClearScenarioSelection();
    Command1.setCaption("Change Enabled");
    state().SelectedScenarioField = 3;
    selectBox(scnGoal, toPosition(std::trunc(boxNumber(scnGoal) / 100)));
}

void frmScenario::scnSeqLoss_Click() {
    ClearScenarioSelection();
    Command1.setCaption("Change Enabled");
    state().SelectedScenarioField = 4;
    // Rounds to the nearest whole number with halves going to the even one, so 2.5 becomes 2 and
    // 3.5 becomes 4.
    selectBox(scnSeqLoss, toPosition(std::nearbyint(boxNumber(scnSeqLoss))));
}

void frmScenario::scnUpgrade_Click() {
    ClearScenarioSelection();
    Command1.setCaption("Change Enabled");
    state().SelectedScenarioField = 5;
    selectBox(scnUpgrade, toPosition(std::trunc(boxNumber(scnUpgrade) / 5)));
}

void frmScenario::scnMaxHands_Click() {
    ClearScenarioSelection();
    Command1.setCaption("Change Enabled");
    state().SelectedScenarioField = 6;
    selectBox(scnMaxHands, toPosition(std::trunc(boxNumber(scnMaxHands) / 10)));
}

void frmScenario::scnBGamt_Click(int index) {
    ClearScenarioSelection();
    Command1.setCaption("Change Enabled");
    state().SelectedAccumulatorBet = index;
    // Rounds where the base bet truncates: 13 / 5 is 2.6, which gives position 3 and a bet of 15,
    // while a base bet of 13 would become 10.
    selectBox(scnBGamt[index], toPosition(std::nearbyint(boxNumber(scnBGamt[index]) / 5)));
}

void frmScenario::scnBGtot_Click(int index) {
    ClearScenarioSelection();
    Command1.setCaption("Change Enabled");
    state().SelectedAccumulatorLevel = index;
    // The design value 25 gives 2.5, hence position 2 and a level of 20. For any level but the
    // first, applyRules then lifts it back to 25 if the level before it still holds 25.
    selectBox(scnBGtot[index], toPosition(std::nearbyint(boxNumber(scnBGtot[index]) / 10)));
}

void frmScenario::scnLossInc_Click(int index) {
    ClearScenarioSelection();
    Command1.setCaption("Change Enabled");
    state().SelectedLossIncrement = index;
    // Increments move in halves, so the number is doubled here and halved in HScroll1_Change: 1.5
    // is position 3. Position 1 makes 0.5 the smallest increment the bar can set.
    selectBox(scnLossInc[index], toPosition(std::nearbyint(2 * boxNumber(scnLossInc[index]))));
}

void frmScenario::scnWinInc_Click(int index) {
    ClearScenarioSelection();
    Command1.setCaption("Change Enabled");
    state().SelectedWinIncrement = index;
    selectBox(scnWinInc[index], toPosition(std::nearbyint(2 * boxNumber(scnWinInc[index]))));
}

void frmScenario::HScroll1_Scroll() { HScroll1_Change(); }

// Writes the bar's position into the chosen box. At most one selection field is set after a click,
// so the order of the tests matters only if that is broken; with none set, a move of the bar
// changes no box.
void frmScenario::HScroll1_Change() {
    const ProgramState& st = state();
    const double p = HScroll1.value();
    auto put = [](tk::TextBox& b, double v) { b.setText(editors::numberText(v)); };
    const int bet = st.SelectedAccumulatorBet, level = st.SelectedAccumulatorLevel;
    if (st.SelectedWinIncrement >= 0 && st.SelectedWinIncrement < 10) {
        put(scnWinInc[st.SelectedWinIncrement], p / 2);
    } else if (st.SelectedLossIncrement >= 0 && st.SelectedLossIncrement < 10) {
        put(scnLossInc[st.SelectedLossIncrement], p / 2);
    } else if (st.SelectedScenarioField == 1) {
        put(scnBaseBet, p * 5);
        // The base bet is a lower bound for the buy-in, the bets and the levels, so all rules run.
        // With the design values, position 8 makes the base bet 40, lifts all five bets from 5 and
        // all five levels from 25 to 40, and leaves the buy-in at 500.
        applyRules(true, true, true);
    } else if (st.SelectedScenarioField == 2) {
        put(scnLoss, p * 100);
        applyRules(true, false, false);
    } else if (st.SelectedScenarioField == 3) {
        put(scnGoal, p * 100);
        if (boxNumber(scnGoal) > 1000000) scnGoal.setText("1000000");
    } else if (st.SelectedScenarioField == 4) {
        put(scnSeqLoss, p);
    } else if (st.SelectedScenarioField == 5) {
        put(scnUpgrade, p * 5);
    } else if (st.SelectedScenarioField == 6) {
        put(scnMaxHands, p * 10);
        if (boxNumber(scnMaxHands) > 100000) scnMaxHands.setText("100000");
    } else if (bet >= 0 && bet < 5) {
        put(scnBGamt[bet], p * 5);
        // A bet can push up later bets and the levels, but has no bearing on the buy-in.
        applyRules(false, true, true);
    } else if (level >= 0 && level < 5) {
        put(scnBGtot[level], p * 10);
        applyRules(false, false, true);
    }
}

// The consistency rules, each once and in this order; they only ever raise a box, to the number of
// the box it is compared with.
void frmScenario::applyRules(bool buyIn, bool bets, bool levels) {
    // An equal number leaves the text untouched. As nothing is ever lowered, scrolling the first
    // bet up to 100 and back to 10 leaves the other four at 100 or more.
    auto raise = [](tk::TextBox& low, const tk::TextBox& high) {
        if (boxNumber(high) > boxNumber(low)) low.setText(editors::numberText(boxNumber(high)));
    };
    if (buyIn) raise(scnLoss, scnBaseBet);
    // Bets come before levels because the levels are compared with the bets, which must have their
    // final numbers by then.
    if (bets) {
        raise(scnBGamt[0], scnBaseBet);
        for (int k = 1; k < 5; ++k) raise(scnBGamt[k], scnBGamt[k - 1]);
    }
    if (levels) {
        raise(scnBGtot[0], scnBaseBet);
        for (int k = 1; k < 5; ++k) raise(scnBGtot[k], scnBGtot[k - 1]);
        // Runs last and needs no second pass over the levels when the bets do not fall from one
        // level to the next: levels 20, 30, 30 with bets 25, 25, 40 become 25, 30, 40, still in
        // order.
        for (int k = 0; k < 5; ++k) raise(scnBGtot[k], scnBGamt[k]);
    }
}

// Ends a change and makes the boxes clickable again. The selection fields keep their values;
// disabling the bar is what stops the user from moving the last box, and the next click clears
// them.
void frmScenario::Command1_Click() {
    Command1.setCaption("Select Enabled");
    HScroll1.setEnabled(false);
    auto ready = [](tk::TextBox& b) {
        b.setBackColor(kWhite);
        b.setEnabled(true);
    };
    // These are the same boxes that ClearScenarioSelection disables; a box added to one list must
    // be added to the other, or it stays disabled or keeps its yellow.
    for (tk::TextBox* b : {&scnBaseBet, &scnLoss, &scnGoal, &scnSeqLoss, &scnUpgrade, &scnMaxHands}) ready(*b);
    for (int i = 0; i < 5; ++i) {
        ready(scnBGamt[i]);
        ready(scnBGtot[i]);
    }
    for (int i = 0; i < 10; ++i) {
        ready(scnLossInc[i]);
        ready(scnWinInc[i]);
    }
    scnOpenTry.setEnabled(true);
    scnSave.setEnabled(true);
}

void frmScenario::chkUpgrade_Click() {
    // Only 1 counts as on. The state flag set here is what SaveScenarioFile writes, so it must
    // change together with the section's visibility.
    const bool on = chkUpgrade.value() == 1;
    state().UpgradeEnabled = on ? 1 : 0;
    showSection(kUpgrade, on);
}

void frmScenario::chkAccumulator_Click() {
    const bool on = chkAccumulator.value() == 1;
    state().AccumulatorEnabled = on ? 1 : 0;
    showSection(kAccumulator, on);
}

void frmScenario::chkConsecutive_Click() {
    const bool on = chkConsecutive.value() == 1;
    state().ConsecutiveEnabled = on ? 1 : 0;
    showSection(kConsecutive, on);
}

// ---- Files ----

void frmScenario::scnOpenTry_Click() {
    ProgramState& st = state();
    // A file that cannot be read leaves the window as it was before the Open.
    const int wasSelected = st.ScenarioFileSelected;
    const std::string wasName = st.SelectedScenarioFile;
    SelectScenarioFile();
    // On a cancel or refusal, Label1 already holds the pick's own message.
    if (st.ScenarioFileSelected != 1) return;
    if (!ReadScenarioFile()) {
        // The pick has already replaced both, so they are put back from the copies taken before
        // it.
        st.ScenarioFileSelected = wasSelected;
        st.SelectedScenarioFile = wasName;
        Label1.setCaption(kUnreadable);
        return;
    }
    Label1.setCaption(printableName(st.SelectedScenarioFile) + " Scenario file is open");
}

bool frmScenario::ReadScenarioFile() {
    // The path comes from the dialog, not from SelectedScenarioFile, so this must follow an
    // accepted pick. The whole file is read before anything is changed, and a failure leaves
    // ProgramState and the boxes untouched.
    const auto read = readScenarioFileAtPath(CommonDialog1.fileName());
    if (!read) return false;
    const std::array<double, kScenarioValues> v = scenarioValues(*read);
    ProgramState& st = state();
    // Numbers are shown as the file holds them, without rounding to the bar's steps and without
    // applyRules; those act once a box is clicked and the bar moves.
    auto show = [](tk::TextBox& b, double x) { b.setText(editors::numberText(x)); };
    // The three flags are set below, by the check boxes that follow them: 1 stays 1, any other
    // number becomes 0.
    const bool flagOn[3] = {v[0] == 1, v[1] == 1, v[2] == 1};
    // Indexes 0 to 2 are the flags. The running index then takes single values up to 5, bets from
    // 6, levels from 11, single values from 16, loss increments from 20 and win increments from 30
    // to 39, so the order of these statements is the file's order.
    int n = 3;
    st.ScenarioBaseBet = v[n++];
    show(scnBaseBet, st.ScenarioBaseBet);
    st.ScenarioBuyInAmount = v[n++];
    show(scnLoss, st.ScenarioBuyInAmount);
    // No box shows this value, and saving does not write it back.
    st.ScenarioReservedItem = v[n++];
    for (int i = 0; i < 5; ++i) {
        st.ScenarioAccumulatorBets[i] = v[n++];
        show(scnBGamt[i], st.ScenarioAccumulatorBets[i]);
    }
    for (int i = 0; i < 5; ++i) {
        st.ScenarioAccumulatorLevels[i] = v[n++];
        show(scnBGtot[i], st.ScenarioAccumulatorLevels[i]);
    }
    st.ScenarioGoal = v[n++];
    show(scnGoal, st.ScenarioGoal);
    st.ScenarioSequentialLosses = v[n++];
    show(scnSeqLoss, st.ScenarioSequentialLosses);
    st.ScenarioUpgrade = v[n++];
    show(scnUpgrade, st.ScenarioUpgrade);
    st.ScenarioMaximumHands = v[n++];
    show(scnMaxHands, st.ScenarioMaximumHands);
    for (int i = 0; i < 10; ++i) {
        st.ScenarioLossIncrements[i] = v[n++];
        show(scnLossInc[i], st.ScenarioLossIncrements[i]);
    }
    for (int i = 0; i < 10; ++i) {
        st.ScenarioWinIncrements[i] = v[n++];
        show(scnWinInc[i], st.ScenarioWinIncrements[i]);
    }
    // Each check box follows its flag and its handling sets the flag to 1 or 0.
    auto follow = [](tk::CheckBox& box, bool on, const std::function<void()>& handle) {
        // A box that already holds the wanted value gets no Click from setValue, so its handler is
        // run directly. Without that, the state flag and the section could disagree with the file.
        if (box.value() == (on ? 1 : 0))
            handle();
        else
            box.setValue(on ? 1 : 0);  // fires its Click
    };
    follow(chkUpgrade, flagOn[0], [this] { chkUpgrade_Click(); });
    follow(chkAccumulator, flagOn[1], [this] { chkAccumulator_Click(); });
    follow(chkConsecutive, flagOn[2], [this] { chkConsecutive_Click(); });
    return true;
}

void frmScenario::SaveScenarioFile() {
    ProgramState& st = state();
    const std::optional<std::string> base = saveDialogBaseName(CommonDialog1, kPattern);
    if (!base) {
        Label1.setCaption(kNotSaved);
        return;
    }
    st.SelectedScenarioFile = *base;
    CommonDialog1.setFileName(*base + ".SCN");

    std::array<double, kScenarioValues> v{};
    // The order below must match the one in ReadScenarioFile, bets before levels included, or a
    // saved file would come back with its numbers in the wrong boxes.
    int n = 0;
    v[n++] = st.UpgradeEnabled;
    v[n++] = st.AccumulatorEnabled;
    v[n++] = st.ConsecutiveEnabled;
    // Numbers come from the boxes because the bar and applyRules change only those; the
    // ProgramState copies still hold what the last file read put there.
    v[n++] = boxNumber(scnBaseBet);
    v[n++] = boxNumber(scnLoss);
    v[n++] = 8;  // the reserved item is always written as 8
    for (int i = 0; i < 5; ++i) v[n++] = boxNumber(scnBGamt[i]);
    for (int i = 0; i < 5; ++i) v[n++] = boxNumber(scnBGtot[i]);
    v[n++] = boxNumber(scnGoal);
    v[n++] = boxNumber(scnSeqLoss);
    v[n++] = boxNumber(scnUpgrade);
    v[n++] = boxNumber(scnMaxHands);
    for (int i = 0; i < 10; ++i) v[n++] = boxNumber(scnLossInc[i]);
    for (int i = 0; i < 10; ++i) v[n++] = boxNumber(scnWinInc[i]);

    // An empty base name would make a file named only by its extension.
    if (base->empty() || !writeScenarioFile(*base + ".SCN", scenarioFromValues(v))) {
        Label1.setCaption(kNotSaved);
        return;
    }
    Label1.setCaption(printableName(*base) + " Scenario file was saved");
}

void frmScenario::scnSave_Click() { SaveScenarioFile(); }

void frmScenario::ScenarioHelp_Click() {
    // Set before the window is shown, so the topic is in place when frmBJHelp opens.
    state().HelpTopic = "#Scenario#";
    app().show("frmBJHelp");
}

}  // namespace bj
