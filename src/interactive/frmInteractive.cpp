#include "interactive/frmInteractive.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "control/ControlFiles.h"
#include "editors/PlayWindowPicks.h"
#include "state/Files.h"
#include "engine/Engine.h"
#include "interactive/InteractiveData.h"
#include "simulation/frmCards.h"
#include "state/NumberFormat.h"
#include "state/TextLayout.h"
#include "stats/DisplayWindows.h"

namespace bj {

namespace {

// The strategy table serves only the strategy statistics here, and always comes from the default
// file, whatever the registry names.
constexpr std::string_view kInteractiveStrategyFile = "BaseStrategy.str";

// The round's buttons stand in one column at the table's right.
void button(tk::CommandButton& b, int top, int height, const char* caption, std::function<void()> click) {
    b.move(8280, top, 975, height);
    b.setCaption(caption);
    b.onClick = std::move(click);
}

// The files the start of play reads: the registry, the casino file it names (ShoeDeckCount := its
// decks) and the default strategy. Returns the name of a file that could not be read, empty when
// all were read.
std::string readPlayFiles(ProgramState& st) {
    const auto names = readRegistry();
    if (!names) return std::string(kRegistryFileName);
    setControlFileNames(st, *names);

    const std::string casinoFile = withExtension(st.CasinoFileName, kCasinoExtension);
    const auto casino = readPlayableCasinoFile(casinoFile);
    if (!casino) return casinoFile;
    setCasinoRules(st, *casino);
    st.ShoeDeckCount = st.NumberOfDecks;

    const auto strategy = readStrategyFile(kInteractiveStrategyFile);
    if (!strategy) return std::string(kInteractiveStrategyFile);
    LoadStrategyTable(st, *strategy);
    return {};
}

}  // namespace

// The engine's view of this window: its table, and the clock for the interactive reseeds.
struct frmInteractive::EngineSide {
    explicit EngineSide(frmInteractive& w)
        : display(w.app(), w.table(), PlayWindow::Interactive),
          ctx{w.app().rng(), display, nullptr, PlayWindow::Interactive, [&app = w.app()] { app.seedFromClock(); }} {}

    WindowTableDisplay display;
    EngineContext ctx;
};

frmInteractive::frmInteractive(tk::Application& app) : TableForm(app, kName, PlayWindow::Interactive) {
    setCaption("Interactive");

    button(comSplit, 2160, 375, "Split", [this] { comSplit_Click(); });
    button(comDD, 2640, 615, "Double Down", [this] { comDD_Click(); });
    button(comHit, 3360, 375, "Hit", [this] { comHit_Click(); });
    button(comStay, 3840, 375, "Stay", [this] { comStay_Click(); });
    button(comDeal, 4320, 375, "Deal", [this] { comDeal_Click(); });

    layOutCurrentAcumCaption(lblGcumCurrent);
    HScroll1.move(8280, 5760, 975, 255);
    HScroll1.setMin(1);
    HScroll1.setMax(1000);
    HScroll1.setValue(1);
    HScroll1.onChange = [this] { HScroll1_Change(); };

    mnuInter.onClick([this](int i) { mnuInter_Click(i); });
    RestartInteractive.onClick = [this] { RestartInteractive_Click(); };
    SaveData.onClick = [this] { SaveData_Click(); };
    RecallData.onClick = [this] { RecallData_Click(); };
    mnuIntDisplay.onClick([this](int i) { mnuIntDisplay_Click(i); });
    InteractivePrimaryHelp.onClick = [this] { InteractivePrimaryHelp_Click(); };
    InteractiveQuickHelp.onClick = [this] { InteractiveQuickHelp_Click(); };

    engine_ = std::make_unique<EngineSide>(*this);
}

frmInteractive::~frmInteractive() = default;

void frmInteractive::enableDealOnly() {
    comDeal.setEnabled(true);
    comSplit.setEnabled(false);
    comDD.setEnabled(false);
    comHit.setEnabled(false);
    comStay.setEnabled(false);
}

void frmInteractive::showMoneyAfterRound() {
    GcumCurrent.setVisible(true);
    GnetCurrent.setVisible(true);
    GbetNext.setVisible(true);
    lblGbetCurrent.setCaption("Previous Bet");
}

void frmInteractive::draw(int action) { engine_->display.UpdateTableDisplay(action); }

void frmInteractive::offerSplit() { comSplit.setEnabled(CanSplit(state(), PlayWindow::Interactive)); }

// ---- Start of play, Restart, Select Casino, closing -------------------------------------------

void frmInteractive::showCannotRead(const std::string& fileName) {
    comDeal.setEnabled(false);
    showReadFailure(couldNotRead(fileName));
}

bool frmInteractive::StartPlay() {
    ProgramState& st = state();
    ClearDisplayWindowOpenFlags(app());

    hideCards();
    draw(kHideCards);

    st.PlayerBankroll = 0;
    st.BuyIn = 0;
    st.Accumulator = 0;

    hideRoundOutputs();

    GbetNext.setCaption("5");
    st.CurrentBet = 5;
    // The share of the shoe too: a start that cannot read its files stops before play begins, and
    // the label must not keep its design caption or the share of the table before.
    for (tk::Label* l : {&GbetCurrent, &GcumCurrent, &GcumPrevious, &GnetCurrent, &GnetPrevious, &lblPctShoe})
        l->setCaption("0");

    st.ConsecutiveLosses = 0;
    st.ConsecutiveWins = 0;

    draw(kShowPreviousMoney);
    draw(kShowCurrentMoney);

    st.ShoeDeckCount = 8;
    app().seedFromClock();
    ShuffleShoe(st, engine_->ctx, ShuffleKind::NewShoe, 8);

    enableDealOnly();
    showMoneyAfterRound();

    if (const std::string failed = readPlayFiles(st); !failed.empty()) {
        showCannotRead(failed);
        return false;
    }
    ResetRun(st, engine_->ctx);

    lblSplit.setCaption("");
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
    const CasinoPlayPick pick = SelectCasinoForPlay(app());
    const bool written = writeRegistry(registryNamesOf(st));
    // The restart clears the status line, so an earlier read failure goes with it; one that fails
    // says its own.
    Restart();
    // Said after the restart. The pick's failure is what the user just did, so it stands over a
    // restart's own message.
    if (!pick.message.empty()) showReadFailure(pick.message);
    if (!written) {
        showStatus("Could not write " + std::string(kRegistryFileName));
    }
}

void frmInteractive::mnuInter_Click(int index) {
    // The first two only open their drop-down menus.
    if (index == 2) SelectCasino();
}

void frmInteractive::mnuIntDisplay_Click(int index) {
    // Items 0 to 2 open the grid windows, item 3 the casino rules.
    constexpr DisplayWindow grids[] = {DisplayWindow::SimulationStatistics, DisplayWindow::Histogram,
                                       DisplayWindow::StrategyStatistics};
    if (index >= 0 && index < 3)
        OpenDisplayWindow(app(), grids[index]);
    else if (index == 3)
        ShowCasinoRulesWindow(app());
}

void frmInteractive::HScroll1_Change() {
    int v = HScroll1.value();
    if (v == 1) v = 2;
    state().CurrentBet = 2.5 * v;
    GbetNext.setCaption(formatNumber(state().CurrentBet, "#####0.0"));
}

void frmInteractive::SaveData_Click() {
    showStatus(SaveInteractiveData(state()) ? "Interactive Data Saved" : "Interactive Data Not Saved");
}

namespace {

// A table whose start of play could not read its files has every button off and no hand browser;
// any table in play has a button on, or the browser showing another hand than the one in play.
bool tableInPlay(const frmInteractive& w) {
    for (const tk::CommandButton* b : {&w.comDeal, &w.comSplit, &w.comDD, &w.comHit, &w.comStay})
        if (b->enabled()) return true;
    return w.scrHandSplit.visible();
}

}  // namespace

void frmInteractive::RecallData_Click() {
    ProgramState& st = state();
    // The shoe's cards are not in the dump: they stay, made to agree with the recalled positions,
    // unless the shoe was built for another number of decks.
    const int shoeDecks = st.ShoeDeckCount;
    const bool inPlay = tableInPlay(*this);
    if (!RecallInteractiveData(st)) {
        showStatus("No Interactive Data Found");
        return;
    }
    // Nor are the round's cards: a round in progress ends unsettled and the table is between
    // rounds, its cards in the tray.
    RestoreRecalledShoe(st, engine_->ctx, shoeDecks);
    draw(kHideCards);
    hideRoundOutputs();
    // A table that could not start play stays closed until a Restart or a Select Casino opens it.
    if (inPlay) enableDealOnly();
    showMoneyAfterRound();
    draw(kShowCurrentMoney);
    ShowPercentOfShoeUsed(engine_->ctx);
    showStatus("Interactive Data Recalled");
}

void frmInteractive::InteractivePrimaryHelp_Click() { showHelp("#Interactive#"); }

void frmInteractive::InteractiveQuickHelp_Click() { showHelp("#InteractiveQuick#"); }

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
    hideRoundOutputs();

    draw(kHideCards);
    // The stake is the next bet as the window shows it.
    if (const auto bet = parseLayoutNumber(GbetNext.caption())) st.CurrentBet = *bet;
    DealOpeningCards(st, ctx);
    offerSplit();

    StartPlayersTurn(st, ctx);
    if (st.PlayerTurnOver == 1) comStay_Click();  // a blackjack: straight to the dealer's turn
    ShowPercentOfShoeUsed(ctx);
}

void frmInteractive::comHit_Click() {
    ProgramState& st = state();
    if (!HandTakesCard(st)) return;
    txtHandCount.setVisible(false);
    afterCard(Hit(st, engine_->ctx));
}

void frmInteractive::comDD_Click() {
    ProgramState& st = state();
    if (!HandTakesCard(st)) return;
    txtHandCount.setVisible(false);
    afterCard(DoubleDown(st, engine_->ctx));
}

void frmInteractive::afterCard(bool handStands) {
    offerSplit();
    if (handStands) comStay_Click();
}

void frmInteractive::comSplit_Click() {
    ProgramState& st = state();
    if (!Split(st)) return;  // offered only when it can be made
    showStatus(formatNumber(st.SplitHands, "0") + " hand split");
    comHit_Click();  // the current hand's new second card
    lblHandSplit.setCaption(formatNumber(st.CurrentHand, "#0"));
    lblHandSplit.setVisible(true);
    scrHandSplit.setVisible(true);
    if (MarkSplitAces(st)) comStay_Click();
}

void frmInteractive::comStay_Click() {
    ProgramState& st = state();
    if (Stay(st, engine_->ctx) == NextToPlay::SplitHand) {
        lblHandSplit.setCaption(formatNumber(st.CurrentHand, "#0"));
        for (int i = 0; i < Image1.size(); ++i) Image1[i].setVisible(false);
        scrHandSplit.setValue(st.CurrentHand);  // the browser shows the hand's single card
        comHit_Click();                         // and its second card
        offerSplit();
        return;  // the user plays this hand
    }
    PlayDealersTurn(st, engine_->ctx);
    EndRound();
}

void frmInteractive::EndRound() {
    ProgramState& st = state();
    EngineContext& ctx = engine_->ctx;
    FinishRound(st, ctx);
    enableDealOnly();
    ReshuffleIfDue(st, ctx);
    RefreshInteractiveDisplayWindows(app());
    showMoneyAfterRound();
}

// The hand browser: shows one hand of the round; during the player's turn only the hand in play
// can take actions.
void frmInteractive::scrHandSplit_Change() {
    if (!showBrowsedHand()) return;
    const ProgramState& st = state();
    if (st.PlayerTurnOver == 1) {
        draw(kShowOutcome);
        return;
    }
    if (st.CurrentHand != st.ActiveHand) {
        for (tk::CommandButton* b : {&comDeal, &comSplit, &comDD, &comHit, &comStay}) b->setEnabled(false);
        return;
    }
    comDD.setEnabled(true);
    comHit.setEnabled(true);
    comStay.setEnabled(true);
    offerSplit();
}

}  // namespace bj
