#include "simulation/frmSimulation.h"

#include <string>

#include "editors/frmCasino.h"
#include "editors/frmScenario.h"
#include "editors/frmStrategy.h"
#include "control/ControlFiles.h"
#include "state/Files.h"
#include "engine/Engine.h"
#include "stats/DisplayWindows.h"
#include "state/NumberFormat.h"

namespace bj {

namespace {

const tk::Color kDarkGreen{0, 128, 0};
const tk::Color kValueGreen{0, 192, 0};
const tk::Color kBrightGreen{0, 255, 0};
const tk::Color kBlack{0, 0, 0};

const tk::Font kCourier{"Courier", 9.75, false, false, false};
const tk::Font kHeading{"Copperplate Gothic Bold", 18, true, false, false};
const tk::Font kButton{"MS Sans Serif", 8.25, false, false, false};

void captionLabel(tk::Label& l, int left, int top, int width, int height, const char* text) {
    l.move(left, top, width, height);
    l.setCaption(text);
    l.setBackColor(kDarkGreen);
    l.setForeColor(kBlack);
}

void valueLabel(tk::Label& l, int left, int top, int width, int height, const char* text) {
    l.move(left, top, width, height);
    l.setCaption(text);
    l.setBackColor(kValueGreen);
    l.setForeColor(kBlack);
}

constexpr int kTwoLines = 480;

// Display Data items: 0 and 1 switch the card display, 5 is "Strategy Statistics".
constexpr int kStrategyStatisticsItem = 5;

}  // namespace

// The engine's side of the window: the table display on this window's controls, and the round's
// own controls (split messages, strategy note, limits) with the display-window refresh.
struct frmSimulation::EngineSide final : SimulationControls {
    explicit EngineSide(frmSimulation& w)
        : w(w), display(w.app(), w.table(), TableWindow::Simulation), ctx{w.app().rng(), display, this} {}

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
        if (makeVisible) w.lblSplit.setVisible(true);
        w.lblSplit.setCaption(std::string(text));
    }
    void ReviewSplitHands() override {
        w.scrHandSplit.setValue(1);
        w.scrHandSplit_Change();
    }
    void ShowLimitsReached() override {
        w.lblSplit.setVisible(true);
        w.lblSplit.setCaption("Simulation Limits Reached");
        w.Timer1.setEnabled(false);
        w.ComEndCont.setVisible(false);
        w.mnuBJ[1].setEnabled(true);
        w.mnuBJDisplay[kStrategyStatisticsItem].setEnabled(true);
    }

    frmSimulation& w;
    WindowTableDisplay display;
    EngineContext ctx;
};

tk::ControlArray<tk::PictureBox> frmSimulation::cardRow(const char* name, int left, int top) {
    tk::ControlArray<tk::PictureBox> row;
    for (int i = 0; i < 15; ++i) {
        tk::PictureBox& p = row.add(*this, name);
        p.move(left + 360 * i, top, 375, 495);
        p.setStretch(true);
    }
    return row;
}

frmSimulation::frmSimulation(tk::Application& app) : tk::Form(app, kName) {
    setCaption("Simulation");
    setWindowState(tk::WindowState::Maximized);
    setMaxButton(false);
    move(1470, 1650, 6975, 5070);
    setBackColor(kDarkGreen);
    setForeColor(kBlack);
    setFont(kCourier);
    setScaleMode(tk::ScaleMode::Characters);

    Label1.move(240, 120, 2175, 495);
    Label1.setCaption("Player");
    Label1.setFont(kHeading);
    Label1.setBackColor(kDarkGreen);
    Label4.move(240, 2400, 1935, 495);
    Label4.setCaption("Dealer");
    Label4.setFont(kHeading);
    Label4.setBackColor(kDarkGreen);

    txtHandCount.move(3840, 1800, 2655, 285);
    txtHandCount.setText("Text1");
    txtDealerCount.move(3840, 3960, 2655, 285);
    txtDealerCount.setText("Text1");
    txtEvaluation.move(1680, 1800, 2055, 285);
    txtEvaluation.setText("Text1");
    txtEvaluation.setBackColor(kBrightGreen);
    txtStrategy.move(3120, 1200, 2295, 285);
    txtStrategy.setText("Text1");

    lblSplit.move(2760, 240, 4095, 255);
    lblSplit.setBackColor(kDarkGreen);
    lblHandSplit.move(240, 840, 255, 255);
    lblHandSplit.setCaption("12");
    lblHandSplit.setBackColor(kDarkGreen);
    scrHandSplit.move(240, 1200, 255, 495);
    scrHandSplit.setMin(1);
    scrHandSplit.setMax(15);
    scrHandSplit.setValue(1);

    // The money captions wrap onto two lines; they are given the height of two lines of the
    // installed monospace font (480 twips, up to the next row) where the design had 375.
    captionLabel(lblGcumPrevious, 2400, 5160, 975, kTwoLines, "Previous Acum");
    valueLabel(GcumPrevious, 3480, 5160, 975, 255, "0");
    captionLabel(lblGnetPrvious, 4560, 5160, 975, kTwoLines, "Previous Net");
    valueLabel(GnetPrevious, 5640, 5160, 975, 255, "0");
    captionLabel(lblGbetCurrent, 6720, 5160, 975, kTwoLines, "Current Bet");
    valueLabel(GbetCurrent, 7800, 5160, 975, 255, "0");
    captionLabel(Label5, 2400, 5640, 975, kTwoLines, "Current Acum");
    valueLabel(GcumCurrent, 3480, 5640, 975, 255, "0");
    captionLabel(lblGnetCurrent, 4560, 5640, 975, kTwoLines, "Current Net");
    valueLabel(GnetCurrent, 5640, 5640, 975, 255, "0");
    captionLabel(lblGbetNext, 6720, 5640, 975, kTwoLines, "Next Bet");
    valueLabel(GbetNext, 7800, 5640, 975, 255, "0");
    captionLabel(lblConLoss, 240, 5160, 1455, 495, "Consecutive Losses");
    valueLabel(ConLoss, 1680, 5160, 375, 255, "0");
    captionLabel(lblConWin, 240, 5640, 1455, 495, "Consecutive Wins");
    valueLabel(ConWin, 1680, 5640, 375, 255, "0");
    captionLabel(Label2, 240, 6120, 2535, 255, "Percent of Shoe Used");
    valueLabel(lblPctShoe, 2880, 6120, 375, 255, "Label3");
    captionLabel(ReshufInd, 9000, 4920, 375, 255, "");
    ReshufInd.setEnabled(false);

    comSingle.move(7440, 120, 735, 375);
    comSingle.setCaption("Another");
    comSingle.setFont(kButton);
    ComEndCont.move(7800, 120, 1455, 375);
    ComEndCont.setCaption("End Continuous");
    ComEndCont.setFont(kButton);
    comSingleStop.move(8160, 120, 1095, 375);
    comSingleStop.setCaption("Stop Single");
    comSingleStop.setFont(kButton);

    Timer1.setInterval(10);
    Timer1.setEnabled(false);

    mnuBJSel.onClick([this](int i) { mnuBJSel_Click(i); });
    mnuBJRun.onClick([this](int i) { mnuBJRun_Click(i); });
    mnuBJDisplay.onClick([this](int i) { mnuBJDisplay_Click(i); });
    comSingle.onClick = [this] { comSingle_Click(); };
    comSingleStop.onClick = [this] { comSingleStop_Click(); };
    ComEndCont.onClick = [this] { ComEndCont_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    scrHandSplit.onChange = [this] { scrHandSplit_Change(); };
    SimulationPrimaryHelp.onClick = [this] { SimulationPrimaryHelp_Click(); };
    SimulationQuickHelp.onClick = [this] { SimulationQuickHelp_Click(); };

    engine_ = std::make_unique<EngineSide>(*this);
}

frmSimulation::~frmSimulation() = default;

TableControls frmSimulation::table() {
    return TableControls{Image1, Image2, txtHandCount, txtDealerCount, txtEvaluation,
                         GcumPrevious, GnetPrevious, GbetCurrent, GcumCurrent, GnetCurrent,
                         GbetNext, ConLoss, ConWin, ReshufInd, lblPctShoe};
}

void frmSimulation::hideTableTexts() {
    lblSplit.setVisible(false);
    txtEvaluation.setVisible(false);
    txtHandCount.setVisible(false);
    txtDealerCount.setVisible(false);
    txtStrategy.setVisible(false);
    lblHandSplit.setVisible(false);
    scrHandSplit.setVisible(false);
}

void frmSimulation::hideCards() {
    for (int i = 0; i < Image1.size(); ++i) Image1[i].setVisible(false);
    for (int i = 0; i < Image2.size(); ++i) Image2[i].setVisible(false);
}

void frmSimulation::Form_Load() {
    ProgramState& st = state();
    st.StopRequested = 0;
    st.SimulationStarted = 0;
    st.CardDisplayEnabled = 1;
    st.HistogramOpen = 0;
    st.SimulationStatisticsOpen = 0;
    st.ScenarioDataOpen = 0;
    st.StrategyStatisticsOpen = 0;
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
    show();
    app().unload("frmBJMain");
}

void frmSimulation::Form_Unload() {
    app().show("frmBJMain");
    app().unload("frmCards");
    Timer1.setEnabled(false);
}

bool frmSimulation::EnsureRunPrepared() {
    ProgramState& st = state();
    if (st.SimulationStarted != 0) return true;
    st.SimulationStarted = 1;
    // Nothing is taken from a file that cannot be read whole: the run stays unprepared.
    const LoadResult loaded = LoadControlFiles(st, [this] { app().seedFromClock(); });
    if (!loaded) {
        st.SimulationStarted = 0;
        lblSplit.setCaption("Could not read " + printableName(loaded.failedFile));
        lblSplit.setVisible(true);
        showReadyAfterFailure();
        return false;
    }
    ResetRun(st, engine_->ctx);
    return true;
}

// A run that could not be prepared: back to Ready, the message stays in lblSplit.
void frmSimulation::showReadyAfterFailure() {
    Timer1.setEnabled(false);
    comSingle.setVisible(false);
    ComEndCont.setVisible(false);
    comSingleStop.setVisible(false);
    mnuBJ[1].setEnabled(true);
    mnuBJ[2].setEnabled(false);
}

void frmSimulation::playRound() { PlayRound(state(), engine_->ctx); }

void frmSimulation::endOfHand() { CheckLimitsAndReshuffle(state(), engine_->ctx); }

void frmSimulation::mnuBJRun_Click(int index) {
    ProgramState& st = state();
    st.StopRequested = 0;
    mnuBJ[2].setEnabled(true);
    mnuBJ[1].setEnabled(false);
    switch (index) {
        case 2:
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
            if (!EnsureRunPrepared()) return;
            mnuBJDisplay[kStrategyStatisticsItem].setEnabled(false);
            break;
        default:
            break;
    }
}

void frmSimulation::Timer1_Timer() {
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

void frmSimulation::mnuBJSel_Click(int index) {
    ProgramState& st = state();
    Timer1.setEnabled(false);
    ComEndCont.setVisible(false);
    comSingle.setVisible(false);
    comSingleStop.setVisible(false);
    st.SimulationStarted = 0;
    mnuBJ[1].setEnabled(true);
    mnuBJ[2].setEnabled(false);

    // Each pick runs through the editor window that owns it, loaded hidden and unloaded again.
    switch (index) {
        case 0: {
            auto& w = app().form<frmStrategy>();
            w.hide();
            w.SelectStrategyFile();
            st.StrategyFileName = st.StrategyFileSelected == 1 ? st.SelectedStrategyFile : "BaseStrategy";
            w.unload();
            break;
        }
        case 1: {
            auto& w = app().form<frmScenario>();
            w.hide();
            w.SelectScenarioFile();
            st.ScenarioFileName = st.ScenarioFileSelected == 1 ? st.SelectedScenarioFile : "BaseScenario";
            w.unload();
            break;
        }
        case 2: {
            CloseCasinoRulesWindow(app());
            auto& w = app().form<frmCasino>();
            w.hide();
            w.SelectCasinoFile();
            st.CasinoFileName = st.CasinoFileSelected == 1 ? st.SelectedCasinoFile : "BaseCasino";
            w.unload();
            break;
        }
        default:
            return;
    }

    if (!writeRegistry(registryNamesOf(st))) {
        lblSplit.setCaption("Could not write BJCon.con");
        lblSplit.setVisible(true);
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
    ProgramState& st = state();
    for (int i = 0; i < Image1.size(); ++i) Image1[i].setVisible(false);
    txtStrategy.setVisible(false);
    st.CurrentHand = scrHandSplit.value();
    if (st.CurrentHand > st.HandsInPlay) {
        scrHandSplit.setValue(st.HandsInPlay);
        st.CurrentHand = st.HandsInPlay;
    }
    lblHandSplit.setCaption(formatNumber(st.CurrentHand, "#0"));
    const int h = st.CurrentHand;
    if (h < 0 || h > 15) return;
    st.HardTotal = st.HandHardTotals[h];
    st.SoftTotal = st.HandSoftTotals[h];
    st.HandDoubled = st.HandDoubledFlags[h];
    st.HandStoodSoft = st.HandSoftStandFlags[h];
    const int n = st.HandCardCounts[h];
    if (st.CardDisplayEnabled == 1 && (st.HandDoubled == 1 || st.HandStoodSoft == 1)) {
        if (st.HandDoubled == 1) txtStrategy.setText("Double Down");
        if (st.HandStoodSoft == 1) txtStrategy.setText("Soft");
        txtStrategy.setVisible(true);
    }
    const TableControls t = table();
    for (int c = 1; c <= n; ++c) {
        st.PlayerCardCount = c;
        UpdateTableDisplay(app(), t, TableWindow::Simulation, 3);
    }
    st.PlayerCardCount = n;
    UpdateTableDisplay(app(), t, TableWindow::Simulation, 7);
}

void frmSimulation::SimulationPrimaryHelp_Click() {
    state().HelpTopic = "#Simulation#";
    app().show("frmBJHelp");
}

void frmSimulation::SimulationQuickHelp_Click() {
    state().HelpTopic = "#SimulationQuick#";
    app().show("frmBJHelp");
}

}  // namespace bj
