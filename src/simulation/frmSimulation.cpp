/*
 * Runs the simulation window: its menus, buttons and timer start, continue and stop a run, and the
 * engine plays the rounds on ProgramState. The engine draws and reports back through EngineSide,
 * which turns its requests into changes to this window's controls. SimulationStarted tells whether
 * the control files have been loaded for the current run; every start goes through
 * EnsureRunPrepared, which loads them while the flag is 0. A continuous run plays one round per
 * timer tick, a single run one per click.
 */
#include "simulation/frmSimulation.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "control/ControlFiles.h"
#include "editors/PlayWindowPicks.h"
#include "state/Files.h"
#include "engine/Engine.h"
#include "stats/DisplayWindows.h"

namespace bj {

namespace {

const tk::Font kButton{"MS Sans Serif", 8.25, false, false, false};

// Display Data items: 0 and 1 switch the card display, 5 is "Strategy Statistics".
constexpr int kStrategyStatisticsItem = 5;

}  // namespace

// The engine's side of the window: the table display on this window's controls, and the round's
// own controls (split messages, strategy note, limits) with the display-window refresh.
struct frmSimulation::EngineSide final : SimulationControls {
    // The context is built from display, so display must stay declared before ctx: members are
    // initialised in the order of their declaration.
    explicit EngineSide(frmSimulation& w)
        : w(w), display(w.app(), w.table(), PlayWindow::Simulation), ctx{w.app().rng(), display, this} {}

    void RefreshDisplayWindows() override { bj::RefreshDisplayWindows(w.app()); }
    void HideRoundControls() override {
        w.lblSplit.setVisible(false);
        w.lblHandSplit.setVisible(false);
        w.scrHandSplit.setVisible(false);
        w.txtStrategy.setVisible(false);
    }
    void ShowStrategyNote(std::string_view note) override {
        w.txtStrategy.setText(std::string(note));
        w.txtStrategy.setVisible(true);
    }
    void ShowHandSplit(std::string_view hand) override {
        w.lblHandSplit.setCaption(std::string(hand));
        w.lblHandSplit.setVisible(true);
        w.scrHandSplit.setVisible(true);
    }
    void ShowSplitCount(std::string_view text, bool makeVisible) override {
        // Without makeVisible the label is left as it is, shown or hidden, and just its text
        // changes.
        if (makeVisible) w.lblSplit.setVisible(true);
        w.lblSplit.setCaption(std::string(text));
    }
    void ReviewSplitHands() override {
        // The handler is called directly as well, so hand 1 is shown even when the bar already
        // stood at 1 and its value does not change.
        w.scrHandSplit.setValue(1);
        w.scrHandSplit_Change();
    }
    void ShowLimitsReached() override {
        w.lblSplit.setVisible(true);
        w.lblSplit.setCaption("Simulation Limits Reached");
        // Stops a continuous run and gives back the menu entries that starting it had disabled.
        w.Timer1.setEnabled(false);
        w.ComEndCont.setVisible(false);
        w.mnuBJ[1].setEnabled(true);
        w.mnuBJDisplay[kStrategyStatisticsItem].setEnabled(true);
    }

    frmSimulation& w;
    WindowTableDisplay display;
    EngineContext ctx;
};

frmSimulation::frmSimulation(tk::Application& app) : TableForm(app, kName, PlayWindow::Simulation) {
    setCaption("Simulation");
    txtStrategy.move(3120, 1200, 2295, 285);
    txtStrategy.setText("Text1");
    layOutCurrentAcumCaption(Label5);

    // The run buttons, each on its click.
    const std::tuple<tk::CommandButton*, int, int, const char*, void (frmSimulation::*)()> buttons[] = {
        {&comSingle, 7440, 735, "Another", &frmSimulation::comSingle_Click},
        {&ComEndCont, 7800, 1455, "End Continuous", &frmSimulation::ComEndCont_Click},
        {&comSingleStop, 8160, 1095, "Stop Single", &frmSimulation::comSingleStop_Click}};
    for (const auto& [b, left, width, caption, click] : buttons) {
        b->move(left, 120, width, 375);
        b->setCaption(caption);
        b->setFont(kButton);
        // The member pointer is copied into the lambda, since the loop's variable is gone by the
        // time the button is clicked.
        b->onClick = [this, click = click] { (this->*click)(); };
    }

    Timer1.setInterval(10);
    Timer1.setEnabled(false);
    Timer1.onTimer = [this] { Timer1_Timer(); };

    mnuBJSel.onClick([this](int i) { mnuBJSel_Click(i); });
    mnuBJRun.onClick([this](int i) { mnuBJRun_Click(i); });
    mnuBJDisplay.onClick([this](int i) { mnuBJDisplay_Click(i); });
    SimulationPrimaryHelp.onClick = [this] { SimulationPrimaryHelp_Click(); };
    SimulationQuickHelp.onClick = [this] { SimulationQuickHelp_Click(); };
    // Made last, when the controls it works on have been set up.
    engine_ = std::make_unique<EngineSide>(*this);
}

// Defined in this file because EngineSide, which engine_ deletes, is complete only here.
frmSimulation::~frmSimulation() = default;

void frmSimulation::hideTableTexts() {
    hideRoundOutputs();
    txtStrategy.setVisible(false);
}

void frmSimulation::Form_Load() {
    ProgramState& st = state();
    st.StopRequested = 0;
    st.SimulationStarted = 0;
    st.CardDisplayEnabled = 1;
    ClearDisplayWindowOpenFlags(app());
    hideTableTexts();
    mnuBJDisplay[0].setEnabled(true);
    mnuBJDisplay[1].setEnabled(false);
    hideCards();
    // The names the main window read at its last activation stay when the registry is unreadable.
    if (const auto names = readRegistry()) setControlFileNames(st, *names);
    comSingle.setVisible(false);
    ComEndCont.setVisible(false);
    comSingleStop.setVisible(false);
    mnuBJ[2].setEnabled(false);
    st.SimulationSpare = 0;
    lblPctShoe.setCaption("0");
    // This window is shown before the main one is unloaded, and Form_Unload likewise shows the
    // main window first, so the change from one to the other does not pass through a moment with
    // neither.
    show();
    app().unload("frmBJMain");
}

void frmSimulation::Form_Unload() {
    app().show("frmBJMain");
    // The card store is loaded on demand by the drawing code, so it is released together with the
    // window that used it.
    app().unload("frmCards");
    Timer1.setEnabled(false);
}

// Does nothing for a run already prepared, which is how a stopped run goes on with its results
// when it is started again. Otherwise it loads the control files and resets the run; false means
// that a file could not be read and the window is back in its ready state.
bool frmSimulation::EnsureRunPrepared() {
    ProgramState& st = state();
    if (st.SimulationStarted != 0) return true;
    st.SimulationStarted = 1;
    // Nothing is taken from a file that cannot be read whole: the run stays unprepared.
    const LoadResult loaded = LoadControlFiles(st, [this] { app().seedFromClock(); });
    if (!loaded) {
        // Cleared again so that the next start tries the files anew instead of playing on
        // unprepared data.
        st.SimulationStarted = 0;
        showReadFailure(couldNotRead(loaded.failedFile));
        showReadyAfterFailure();
        return false;
    }
    ResetRun(st, engine_->ctx);
    return true;
}

// A run that could not be prepared: back to Ready, the message stays in lblSplit.
void frmSimulation::showReadyAfterFailure() {
    // The continuous start turns the timer on before it prepares the run, so a failure has to turn
    // it off here.
    Timer1.setEnabled(false);
    comSingle.setVisible(false);
    ComEndCont.setVisible(false);
    comSingleStop.setVisible(false);
    mnuBJ[1].setEnabled(true);
    mnuBJ[2].setEnabled(false);
}

void frmSimulation::playRound() { PlayRound(state(), engine_->ctx); }

void frmSimulation::endOfHand() { CheckLimitsAndReshuffle(state(), engine_->ctx); }

// Item 0 plays a single round and offers more, item 1 runs continuously, and item 2 begins a new
// run with a single round. Items 0 and 1 carry on a run that is already prepared.
void frmSimulation::mnuBJRun_Click(int index) {
    ProgramState& st = state();
    st.StopRequested = 0;
    mnuBJ[2].setEnabled(true);
    mnuBJ[1].setEnabled(false);
    switch (index) {
        case 2:
            // Makes EnsureRunPrepared read the files and reset the run again, even if one was
            // under way.
            st.SimulationStarted = 0;
            Timer1.setEnabled(false);
            st.RunResultsCount = 0;
            [[fallthrough]];
        case 0:
            if (!EnsureRunPrepared()) return;
            playRound();
            comSingle.setVisible(true);
            comSingleStop.setVisible(true);
            ComEndCont.setVisible(false);
            break;
        case 1:
            Timer1.setEnabled(true);
            ComEndCont.setVisible(true);
            comSingle.setVisible(false);
            comSingleStop.setVisible(false);
            // The timer and button set above need no undoing here, as the failure path has already
            // reset them.
            if (!EnsureRunPrepared()) return;
            mnuBJDisplay[kStrategyStatisticsItem].setEnabled(false);
            break;
        default:
            break;
    }
}

void frmSimulation::Timer1_Timer() {
    // The round comes first, because the limit check and reshuffle that follow work on its result.
    playRound();
    endOfHand();
}

void frmSimulation::comSingle_Click() {
    playRound();
    endOfHand();
    comSingle.setVisible(true);
    comSingleStop.setVisible(true);
    ComEndCont.setVisible(false);
}

// Leaves SimulationStarted alone, so the stopped run can be continued from the Run menu.
void frmSimulation::comSingleStop_Click() {
    comSingleStop.setVisible(false);
    comSingle.setVisible(false);
    mnuBJ[1].setEnabled(true);
    lblSplit.setVisible(false);
}

void frmSimulation::ComEndCont_Click() {
    Timer1.setEnabled(false);
    ComEndCont.setVisible(false);
    mnuBJ[1].setEnabled(true);
    mnuBJDisplay[kStrategyStatisticsItem].setEnabled(true);
    lblSplit.setVisible(false);
}

// Choosing a strategy, scenario or casino ends the current run. This happens before the pick
// itself, so the run is stopped and its files will be read again even when the pick brings nothing
// new.
void frmSimulation::mnuBJSel_Click(int index) {
    ProgramState& st = state();
    Timer1.setEnabled(false);
    ComEndCont.setVisible(false);
    comSingle.setVisible(false);
    comSingleStop.setVisible(false);
    st.SimulationStarted = 0;
    mnuBJ[1].setEnabled(true);
    mnuBJ[2].setEnabled(false);

    // A pick that succeeds ends what a read failure said; one that fails makes the default current.
    const auto take = [this](const std::optional<std::string>& picked, std::string& name, std::string_view fallback) {
        if (picked) dropReadFailure();
        name = picked.value_or(std::string(fallback));
    };
    switch (index) {
        case 0: take(PickStrategyFileForPlay(app()), st.StrategyFileName, kDefaultStrategyName); break;
        case 1: take(PickScenarioFileForPlay(app()), st.ScenarioFileName, kDefaultScenarioName); break;
        case 2: {
            const CasinoPlayPick pick = SelectCasinoForPlay(app());
            // The old failure is dropped before a new message is shown; the other way round, the
            // new one could be cleared at once.
            if (pick.baseName) dropReadFailure();
            if (!pick.message.empty()) showReadFailure(pick.message);
            break;
        }
        default:
            return;
    }

    // A failed write is shown as a plain status, not as a read failure, so a later successful pick
    // does not clear it.
    if (!writeRegistry(registryNamesOf(st))) {
        showStatus("Could not write " + std::string(kRegistryFileName));
    }
    mnuBJ[1].setEnabled(true);
    mnuBJ[2].setEnabled(false);
}

void frmSimulation::mnuBJDisplay_Click(int index) {
    ProgramState& st = state();
    switch (index) {
        case 0:
            st.CardDisplayEnabled = 0;
            Label1.setVisible(false);
            Label4.setVisible(false);
            mnuBJDisplay[0].setEnabled(false);
            mnuBJDisplay[1].setEnabled(true);
            hideTableTexts();
            // Takes away what is already on the table. Item 1 brings back just the two headings;
            // cards and counts reappear when they are next drawn.
            hideCards();
            break;
        case 1:
            st.CardDisplayEnabled = 1;
            Label1.setVisible(true);
            Label4.setVisible(true);
            mnuBJDisplay[0].setEnabled(true);
            mnuBJDisplay[1].setEnabled(false);
            break;
        case 2: OpenDisplayWindow(app(), DisplayWindow::SimulationStatistics); break;
        case 3: OpenDisplayWindow(app(), DisplayWindow::Histogram); break;
        case 4: OpenDisplayWindow(app(), DisplayWindow::ScenarioData); break;
        case 5: OpenDisplayWindow(app(), DisplayWindow::StrategyStatistics); break;
        case 6: ShowCasinoRulesWindow(app()); break;
        default: break;
    }
}

// The split-hand review: shows hand by hand the round just played, as it was dealt.
void frmSimulation::scrHandSplit_Change() {
    // Hidden first, so that a hand without a note does not keep the note of the hand browsed
    // before.
    txtStrategy.setVisible(false);
    if (!showBrowsedHand()) return;
    ProgramState& st = state();
    const int h = st.CurrentHand;
    st.HandDoubled = st.HandDoubledFlags[h];
    st.HandStoodSoft = st.HandSoftStandFlags[h];
    if (st.CardDisplayEnabled == 1 && (st.HandDoubled == 1 || st.HandStoodSoft == 1)) {
        if (st.HandDoubled == 1) txtStrategy.setText("Double Down");
        // Written second, so "Soft" is what remains when both flags are set.
        if (st.HandStoodSoft == 1) txtStrategy.setText("Soft");
        txtStrategy.setVisible(true);
    }
    // Comes after showBrowsedHand, which has set CurrentHand, the hand whose outcome is shown.
    UpdateTableDisplay(app(), table(), PlayWindow::Simulation, kShowOutcome);
}

void frmSimulation::SimulationPrimaryHelp_Click() { showHelp("#Simulation#"); }

void frmSimulation::SimulationQuickHelp_Click() { showHelp("#SimulationQuick#"); }

}  // namespace bj
