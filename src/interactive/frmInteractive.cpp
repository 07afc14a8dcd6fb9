#include "interactive/frmInteractive.h"

#include <string>

#include "control/ControlFiles.h"
#include "editors/frmCasino.h"
#include "engine/Engine.h"
#include "interactive/InteractiveData.h"
#include "simulation/frmCards.h"
#include "state/NumberFormat.h"
#include "state/TextLayout.h"
#include "stats/DisplayWindows.h"

namespace bj {

namespace {

const tk::Color kDarkGreen{0, 128, 0};
const tk::Color kValueGreen{0, 192, 0};
const tk::Color kBrightGreen{0, 255, 0};

const tk::Font kCourier{"Courier", 9.75, false, false, false};
const tk::Font kHeading{"Copperplate Gothic Bold", 18, true, false, false};
constexpr int kTwoLines = 480;

// The strategy table serves only the strategy statistics here, and always comes from the default
// file, whatever the registry names.
constexpr std::string_view kInteractiveStrategyFile = "BaseStrategy.str";

void captionLabel(tk::Label& l, int left, int top, int width, int height, const char* text) {
    l.move(left, top, width, height);
    l.setCaption(text);
    l.setBackColor(kDarkGreen);
}

void valueLabel(tk::Label& l, int left, int top, int width, int height, const char* text) {
    l.move(left, top, width, height);
    l.setCaption(text);
    l.setBackColor(kValueGreen);
}

void button(tk::CommandButton& b, int left, int top, int width, int height, const char* caption) {
    b.move(left, top, width, height);
    b.setCaption(caption);
}

// The files the start of play reads: the registry, the casino file it names (ShoeDeckCount := its
// decks) and the default strategy. Returns the name of a file that could not be read, empty when
// all were read.
std::string readPlayFiles(ProgramState& st) {
    const auto names = readRegistry();
    if (!names) return std::string(kRegistryFileName);
    setControlFileNames(st, *names);

    // Rules that no round can be played with (decks outside 2..8, splits outside 1..11) make the
    // casino file as unusable as a missing one.
    const std::string casinoFile = st.CasinoFileName + std::string(kCasinoExtension);
    const auto casino = readCasinoFile(casinoFile);
    if (!casino || !casinoIsPlayable(*casino)) return casinoFile;
    setCasinoRules(st, *casino);
    st.ShoeDeckCount = st.NumberOfDecks;

    const auto strategy = readStrategyFile(kInteractiveStrategyFile);
    if (!strategy) return std::string(kInteractiveStrategyFile);
    setStrategyTable(st, *strategy);
    return {};
}

// Stores the current hand as it stands, with the strategy cell it falls into unless it busted.
void storeStandingHand(ProgramState& st) {
    ComputeHandTotals(st, kPlayerSide, st.PlayerCardCount);
    StoreHand(st);
    if (st.HandBusted != 1) FindStrategyCell(st);
}

}  // namespace

// The engine's view of this window: its table, and the clock for the interactive reseeds.
struct frmInteractive::EngineSide {
    explicit EngineSide(frmInteractive& w)
        : display(w.app(), w.table(), TableWindow::Interactive),
          ctx{w.app().rng(), display, nullptr, PlayWindow::Interactive, [&app = w.app()] { app.seedFromClock(); }} {}

    WindowTableDisplay display;
    EngineContext ctx;
};

tk::ControlArray<tk::PictureBox> frmInteractive::cardRow(const char* name, bool dealerRow) {
    tk::ControlArray<tk::PictureBox> row;
    for (int i = 0; i < 15; ++i) {
        tk::PictureBox& p = row.add(*this, name);
        const CardBox b = cardBox(i, 3, dealerRow);
        p.move(b.left, b.top, b.width, b.height);
        p.setStretch(true);
        p.setVisible(false);
    }
    return row;
}

frmInteractive::frmInteractive(tk::Application& app) : tk::Form(app, kName) {
    setCaption("Interactive");
    setWindowState(tk::WindowState::Maximized);
    setMaxButton(false);
    move(1470, 1650, 6975, 5070);
    setBackColor(kDarkGreen);
    setFont(kCourier);
    setScaleMode(tk::ScaleMode::Characters);

    Label1.move(120, 120, 2175, 495);
    Label1.setCaption("Player");
    Label1.setFont(kHeading);
    Label1.setBackColor(kDarkGreen);
    Label4.move(120, 2400, 1935, 495);
    Label4.setCaption("Dealer");
    Label4.setFont(kHeading);
    Label4.setBackColor(kDarkGreen);

    lblSplit.move(2520, 240, 4335, 255);
    lblSplit.setBackColor(kDarkGreen);
    lblHandSplit.move(240, 960, 255, 255);
    lblHandSplit.setCaption("12");
    lblHandSplit.setBackColor(kDarkGreen);
    scrHandSplit.move(240, 1320, 255, 495);
    scrHandSplit.setMin(1);
    scrHandSplit.setMax(15);
    scrHandSplit.setValue(1);

    txtEvaluation.move(1560, 1320, 2055, 285);
    txtEvaluation.setBackColor(kBrightGreen);
    txtHandCount.move(3720, 1320, 2775, 285);
    txtHandCount.setText("Text1");
    txtDealerCount.move(3720, 3600, 2775, 285);
    txtDealerCount.setText("Text1");

    button(comSplit, 8280, 2160, 975, 375, "Split");
    button(comDD, 8280, 2640, 975, 615, "Double Down");
    button(comHit, 8280, 3360, 975, 375, "Hit");
    button(comStay, 8280, 3840, 975, 375, "Stay");
    button(comDeal, 8280, 4320, 975, 375, "Deal");

    // Two-line captions get the height two lines of the installed monospace font need (480 twips,
    // up to the next row) where the design had 375.
    captionLabel(lblConLoss, 360, 4920, 1455, 495, "Consecutive Losses");
    valueLabel(ConLoss, 1920, 4920, 375, 255, "0");
    captionLabel(lblConWin, 360, 5400, 1455, kTwoLines, "Consecutive Wins");
    valueLabel(ConWin, 1920, 5400, 375, 255, "0");
    captionLabel(lblGcumPrevious, 2400, 4920, 975, kTwoLines, "Previous Acum");
    valueLabel(GcumPrevious, 3480, 4920, 975, 255, "0");
    captionLabel(lblGcumCurrent, 2400, 5400, 975, kTwoLines, "Current Acum");
    valueLabel(GcumCurrent, 3480, 5400, 975, 255, "0");
    captionLabel(lblGnetPrvious, 4560, 4920, 975, kTwoLines, "Previous Net");
    valueLabel(GnetPrevious, 5640, 4920, 975, 255, "0");
    captionLabel(lblGnetCurrent, 4560, 5400, 975, kTwoLines, "Current Net");
    valueLabel(GnetCurrent, 5640, 5400, 975, 255, "0");
    captionLabel(lblGbetCurrent, 7200, 4920, 1215, kTwoLines, "Current Bet");
    valueLabel(GbetCurrent, 8280, 4920, 975, 255, "0");
    captionLabel(lblGbetNext, 7200, 5400, 975, 255, "Next Bet");
    valueLabel(GbetNext, 8280, 5400, 975, 255, "5");
    HScroll1.move(8280, 5760, 975, 255);
    HScroll1.setMin(1);
    HScroll1.setMax(1000);
    HScroll1.setValue(1);
    captionLabel(Label2, 240, 5880, 2655, 255, "Percent of Shoe Used");
    valueLabel(lblPctShoe, 3000, 5880, 495, 255, "Label3");
    captionLabel(ReshufInd, 5280, 5880, 375, 255, "");

    RestartInteractive.onClick = [this] { RestartInteractive_Click(); };
    SaveData.onClick = [this] { SaveData_Click(); };
    RecallData.onClick = [this] { RecallData_Click(); };
    mnuInter.onClick([this](int i) { mnuInter_Click(i); });
    mnuIntDisplay.onClick([this](int i) { mnuIntDisplay_Click(i); });
    InteractivePrimaryHelp.onClick = [this] { InteractivePrimaryHelp_Click(); };
    InteractiveQuickHelp.onClick = [this] { InteractiveQuickHelp_Click(); };
    HScroll1.onChange = [this] { HScroll1_Change(); };
    scrHandSplit.onChange = [this] { scrHandSplit_Change(); };
    comDeal.onClick = [this] { comDeal_Click(); };
    comHit.onClick = [this] { comHit_Click(); };
    comDD.onClick = [this] { comDD_Click(); };
    comSplit.onClick = [this] { comSplit_Click(); };
    comStay.onClick = [this] { comStay_Click(); };

    engine_ = std::make_unique<EngineSide>(*this);
}

frmInteractive::~frmInteractive() = default;

TableControls frmInteractive::table() {
    return TableControls{Image1, Image2, txtHandCount, txtDealerCount, txtEvaluation,
                         GcumPrevious, GnetPrevious, GbetCurrent, GcumCurrent, GnetCurrent,
                         GbetNext, ConLoss, ConWin, ReshufInd, lblPctShoe};
}

void frmInteractive::draw(int action) { engine_->display.UpdateTableDisplay(action); }

void frmInteractive::showPercentOfShoeUsed() { ShowPercentOfShoeUsed(engine_->ctx); }

void frmInteractive::setSplitByPair() {
    const ProgramState& st = state();
    const int h = st.CurrentHand;
    comSplit.setEnabled(st.PlayerCardCount == 2 && st.HandCards[1][h] == st.HandCards[2][h]);
}

// ---- Start of play, Restart, Select Casino, closing -------------------------------------------

void frmInteractive::showCannotRead(const std::string& fileName) {
    comDeal.setEnabled(false);
    lblSplit.setCaption("Could not read " + fileName);
    lblSplit.setVisible(true);
}

bool frmInteractive::StartPlay() {
    ProgramState& st = state();
    st.HistogramOpen = 0;
    st.SimulationStatisticsOpen = 0;
    st.ScenarioDataOpen = 0;
    st.StrategyStatisticsOpen = 0;

    for (int i = 0; i < Image1.size(); ++i) Image1[i].setVisible(false);
    for (int i = 0; i < Image2.size(); ++i) Image2[i].setVisible(false);
    draw(kHideCards);

    st.PlayerBankroll = 0;
    st.BuyIn = 0;
    st.Accumulator = 0;

    lblSplit.setVisible(false);
    txtEvaluation.setVisible(false);
    txtHandCount.setVisible(false);
    txtDealerCount.setVisible(false);
    lblHandSplit.setVisible(false);
    scrHandSplit.setVisible(false);

    GbetNext.setCaption("5");
    st.CurrentBet = 5;
    for (tk::Label* l : {&GbetCurrent, &GcumCurrent, &GcumPrevious, &GnetCurrent, &GnetPrevious}) l->setCaption("0");

    st.ConsecutiveLosses = 0;
    st.ConsecutiveWins = 0;

    draw(kShowPreviousMoney);
    draw(kShowCurrentMoney);

    st.ShoeDeckCount = 8;
    app().seedFromClock();
    ShuffleShoe(st, engine_->ctx, kNewShoe, 8);

    comDeal.setEnabled(true);
    comSplit.setEnabled(false);
    comDD.setEnabled(false);
    comHit.setEnabled(false);
    comStay.setEnabled(false);

    GcumCurrent.setVisible(true);
    GnetCurrent.setVisible(true);
    GbetNext.setVisible(true);
    lblGbetCurrent.setCaption("Previous Bet");

    if (const std::string failed = readPlayFiles(st); !failed.empty()) {
        showCannotRead(failed);
        return false;
    }
    ResetRun(st, engine_->ctx);

    lblSplit.setCaption("");
    lblPctShoe.setCaption("0");
    return true;
}

void frmInteractive::Form_Load() {
    StartPlay();
    // The window opens even when a file could not be read: its status line tells which.
    app().form<frmCards>();
    app().unload("frmBJMain");
}

void frmInteractive::Form_Unload() {
    app().show("frmBJMain");
    app().unload("frmCards");
}

void frmInteractive::Restart() {
    if (!StartPlay()) return;  // the status line names the file that could not be read
    app().form<frmCards>();
    app().unload("frmBJMain");
    DeleteInteractiveData();
    lblSplit.setCaption("");
    lblSplit.setVisible(false);
}

void frmInteractive::RestartInteractive_Click() { Restart(); }

void frmInteractive::SelectCasino() {
    ProgramState& st = state();
    CloseCasinoRulesWindow(app());
    auto& casino = app().form<frmCasino>();
    casino.hide();
    casino.SelectCasinoFile();
    st.CasinoFileName = st.CasinoFileSelected == 1 ? st.SelectedCasinoFile : std::string(kDefaultCasinoName);
    casino.unload();
    const bool written = writeRegistry(registryNamesOf(st));
    Restart();
    if (!written) {
        lblSplit.setCaption("Could not write " + std::string(kRegistryFileName));
        lblSplit.setVisible(true);
    }
}

void frmInteractive::mnuInter_Click(int index) {
    // The first two only open their drop-down menus.
    if (index == 2) SelectCasino();
}

void frmInteractive::mnuIntDisplay_Click(int index) {
    switch (index) {
        case 0: OpenDisplayWindow(app(), DisplayWindow::SimulationStatistics); break;
        case 1: OpenDisplayWindow(app(), DisplayWindow::Histogram); break;
        case 2: OpenDisplayWindow(app(), DisplayWindow::StrategyStatistics); break;
        case 3: ShowCasinoRulesWindow(app()); break;
        default: break;
    }
}

void frmInteractive::HScroll1_Change() {
    int v = HScroll1.value();
    if (v == 1) v = 2;
    state().CurrentBet = 2.5 * v;
    GbetNext.setCaption(formatNumber(state().CurrentBet, "#####0.0"));
}

void frmInteractive::SaveData_Click() {
    lblSplit.setCaption(SaveInteractiveData(state()) ? "Interactive Data Saved" : "Interactive Data Not Saved");
    lblSplit.setVisible(true);
}

void frmInteractive::RecallData_Click() {
    if (!RecallInteractiveData(state())) {
        lblSplit.setCaption("No Interactive Data Found");
        lblSplit.setVisible(true);
        return;
    }
    draw(kShowCurrentMoney);
    showPercentOfShoeUsed();
    lblSplit.setCaption("Interactive Data Recalled");
    lblSplit.setVisible(true);
}

void frmInteractive::InteractivePrimaryHelp_Click() {
    state().HelpTopic = "#Interactive#";
    app().show("frmBJHelp");
}

void frmInteractive::InteractiveQuickHelp_Click() {
    state().HelpTopic = "#InteractiveQuick#";
    app().show("frmBJHelp");
}

// ---- The round --------------------------------------------------------------------------------

void frmInteractive::comDeal_Click() {
    ProgramState& st = state();
    EngineContext& ctx = engine_->ctx;

    comDeal.setEnabled(false);
    comDD.setEnabled(true);
    comHit.setEnabled(true);
    comStay.setEnabled(true);

    GcumCurrent.setVisible(false);
    GnetCurrent.setVisible(false);
    GbetNext.setVisible(false);
    lblGbetCurrent.setCaption("Current Bet");
    lblSplit.setVisible(false);
    txtEvaluation.setVisible(false);
    txtHandCount.setVisible(false);
    txtDealerCount.setVisible(false);
    lblHandSplit.setVisible(false);
    scrHandSplit.setVisible(false);

    draw(kHideCards);
    // The stake is the next bet as the window shows it.
    if (const auto bet = parseLayoutNumber(GbetNext.caption())) st.CurrentBet = *bet;
    DealOpeningCards(st, ctx);
    comSplit.setEnabled(st.HandCards[1][1] == st.HandCards[2][1]);

    StartPlayersTurn(st, ctx);
    if (st.PlayerTurnOver == 1) comStay_Click();  // a blackjack: straight to the dealer's turn
    showPercentOfShoeUsed();
}

void frmInteractive::comHit_Click() {
    ProgramState& st = state();
    // A hand of 15 cards holds no more: Hit does nothing for it.
    if (st.PlayerCardCount >= kMaxCards) return;
    txtHandCount.setVisible(false);
    Hit(st, engine_->ctx);
    setSplitByPair();
    if (st.HandBusted == 1 || st.HandDoubled == 1) comStay_Click();
}

void frmInteractive::comDD_Click() {
    ProgramState& st = state();
    if (st.PlayerCardCount >= kMaxCards) return;
    st.HandDoubled = 1;
    st.HandNote = "DD";
    comHit_Click();
}

void frmInteractive::comSplit_Click() {
    ProgramState& st = state();
    if (!SplitHand(st)) return;  // refused at the casino's limit, silently
    lblSplit.setCaption(formatNumber(st.SplitHands, "0") + " hand split");
    lblSplit.setVisible(true);
    comHit_Click();  // the current hand's new second card
    lblHandSplit.setCaption(formatNumber(st.CurrentHand, "#0"));
    lblHandSplit.setVisible(true);
    scrHandSplit.setVisible(true);
    if (st.HandCards[1][st.CurrentHand] == 1) {
        st.AcesSplit = 1;
        comStay_Click();
    }
}

void frmInteractive::comStay_Click() {
    ProgramState& st = state();
    storeStandingHand(st);

    if (st.CurrentHand < st.HandsInPlay && st.AcesSplit == 0 && st.HandWasSplit == 1) {
        NextSplitHand(st);
        st.HandNote.clear();
        lblHandSplit.setCaption(formatNumber(st.CurrentHand, "#0"));
        for (int i = 0; i < Image1.size(); ++i) Image1[i].setVisible(false);
        st.ActiveHand = st.CurrentHand;
        scrHandSplit.setValue(st.CurrentHand);  // the browser shows the hand's single card
        comHit_Click();
        setSplitByPair();
        return;  // the user plays this hand
    }

    // Split aces: the second ace takes its one card too.
    if (st.AcesSplit == 1 && st.CurrentHand < st.HandsInPlay) {
        NextSplitHand(st);
        comHit_Click();
        storeStandingHand(st);
    }

    PlayDealersTurn(st, engine_->ctx);
    EndRound();
}

void frmInteractive::EndRound() {
    ProgramState& st = state();
    EngineContext& ctx = engine_->ctx;
    bj::EndRound(st, ctx);
    comDeal.setEnabled(true);
    comSplit.setEnabled(false);
    comDD.setEnabled(false);
    comHit.setEnabled(false);
    comStay.setEnabled(false);
    ReshuffleIfDue(st, ctx);
    RefreshInteractiveDisplayWindows(app());
    GcumCurrent.setVisible(true);
    GnetCurrent.setVisible(true);
    GbetNext.setVisible(true);
    lblGbetCurrent.setCaption("Previous Bet");
}

// The hand browser: shows one hand of the round; during the player's turn only the hand in play
// can take actions.
void frmInteractive::scrHandSplit_Change() {
    ProgramState& st = state();
    for (int i = 0; i < Image1.size(); ++i) Image1[i].setVisible(false);
    st.CurrentHand = scrHandSplit.value();
    if (st.CurrentHand > st.HandsInPlay) {
        scrHandSplit.setValue(st.HandsInPlay);
        st.CurrentHand = st.HandsInPlay;
    }
    lblHandSplit.setCaption(formatNumber(st.CurrentHand, "#0"));
    const int h = st.CurrentHand;
    st.HardTotal = st.HandHardTotals[h];
    st.SoftTotal = st.HandSoftTotals[h];
    const int n = st.HandCardCounts[h];
    for (st.PlayerCardCount = 1; st.PlayerCardCount <= n; ++st.PlayerCardCount) draw(kShowPlayerHand);
    st.PlayerCardCount = n;
    if (st.PlayerTurnOver == 1) {
        draw(kShowOutcome);
        return;
    }
    if (h != st.ActiveHand) {
        for (tk::CommandButton* b : {&comDeal, &comSplit, &comDD, &comHit, &comStay}) b->setEnabled(false);
        return;
    }
    comDD.setEnabled(true);
    comHit.setEnabled(true);
    comStay.setEnabled(true);
    setSplitByPair();
}

}  // namespace bj
