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

}  // namespace

// The engine's view of this window: its table, and the clock for the interactive reseeds.
struct frmInteractive::EngineSide {
    explicit EngineSide(frmInteractive& w)
        : display(w.app(), w.table(), TableWindow::Interactive),
          ctx{w.app().rng(), display, nullptr, PlayWindow::Interactive, [&app = w.app()] { app.seedFromClock(); }} {}

    WindowTableDisplay display;
    EngineContext ctx;
};

frmInteractive::frmInteractive(tk::Application& app) : TableForm(app, kName, TableWindow::Interactive) {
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
    lblSplit.setCaption("Could not read " + printableName(fileName));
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

    const auto names = readRegistry();
    if (!names) {
        showCannotRead(std::string(kRegistryFileName));
        return false;
    }
    setControlFileNames(st, *names);

    // Rules that no round can be played with (decks outside 2..8, splits outside 1..11) make the
    // casino file as unusable as a missing one.
    const std::string casinoFile = st.CasinoFileName + std::string(kCasinoExtension);
    const auto casino = readCasinoFile(casinoFile);
    if (!casino || !casinoIsPlayable(*casino)) {
        showCannotRead(casinoFile);
        return false;
    }
    setCasinoRules(st, *casino);
    st.ShoeDeckCount = st.NumberOfDecks;

    const auto strategy = readStrategyFile(kInteractiveStrategyFile);
    if (!strategy) {
        showCannotRead(std::string(kInteractiveStrategyFile));
        return false;
    }
    setStrategyTable(st, *strategy);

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
    st.CasinoFileName = PickCasinoFileForPlay(app()).value_or(std::string(kDefaultCasinoName));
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
    lblSplit.setVisible(false);
    txtEvaluation.setVisible(false);
    txtHandCount.setVisible(false);
    txtDealerCount.setVisible(false);
    lblHandSplit.setVisible(false);
    scrHandSplit.setVisible(false);

    draw(kHideCards);
    st.CurrentHand = 1;
    st.HandsInPlay = 1;
    // The stake is the next bet as the window shows it.
    if (const auto bet = parseLayoutNumber(GbetNext.caption())) st.CurrentBet = *bet;
    draw(kShowPreviousMoney);
    st.SplitHands = 1;
    st.DealerCardCount = 0;

    const int seats = DrawSeatCount(st, ctx);
    DealPlayerCard(st, ctx, 1, 1);
    SkipCards(st, ctx, seats - 1);
    DealDealerCard(st, ctx, 1);
    DealPlayerCard(st, ctx, 2, 1);
    st.PlayerCardCount = 2;
    comSplit.setEnabled(st.HandCards[1][1] == st.HandCards[2][1]);
    DealDealerCard(st, ctx, 2);
    st.DealerCardCount = 2;

    st.HandBusted = 0;
    ClearRoundRecords(st);
    st.HandNote.clear();
    st.HandOutcomeTexts[1].clear();
    st.ActiveHand = 1;
    st.RoundSpare2 = 2;
    st.PlayerTurnOver = 0;

    ComputeHandTotals(st, kPlayerSide, 2);
    draw(kShowPlayerHand);
    if (st.SoftTotal == 21) {
        st.HandNote = "BJ";
        st.HandIsBlackjack = 1;
        st.PlayerTurnOver = 1;
    }
    ComputeHandTotals(st, kDealerSide, st.DealerCardCount);
    draw(kShowDealerHand);
    if (st.DealerCardCount == 2 && st.SoftTotal == 21) {
        st.DealerHasBlackjack = 1;
        st.PlayerTurnOver = 1;
    }
    if (st.PlayerTurnOver == 1) comStay_Click();
    showPercentOfShoeUsed();
}

void frmInteractive::comHit_Click() {
    ProgramState& st = state();
    // A hand of 15 cards holds no more: Hit does nothing for it.
    if (st.PlayerCardCount >= kMaxCards) return;
    const int h = st.CurrentHand;
    txtHandCount.setVisible(false);
    ++st.PlayerCardCount;
    DealPlayerCard(st, engine_->ctx, st.PlayerCardCount, h);
    ComputeHandTotals(st, kPlayerSide, st.PlayerCardCount);
    draw(kShowPlayerHand);
    st.HandHardTotals[h] = st.HardTotal;
    st.HandSoftTotals[h] = st.SoftTotal;
    st.HandCardCounts[h] = st.PlayerCardCount;
    st.HandBusted = st.HardTotal > 21 ? 1 : 0;
    showPercentOfShoeUsed();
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
    // The casino's limit (11 is unlimited: the round's 15 hands).
    if ((st.SplitsAllowed < 11 && st.HandsInPlay >= st.SplitsAllowed) || st.HandsInPlay >= kMaxHands) return;
    st.HandWasSplit = 1;
    ++st.SplitHands;
    ++st.HandsInPlay;
    lblSplit.setCaption(formatNumber(st.SplitHands, "0") + " hand split");
    lblSplit.setVisible(true);

    const int h = st.CurrentHand;
    const int n = st.HandsInPlay;
    const int card = st.HandCards[2][h];
    st.HandCards[1][n] = card;
    if (card == 10) st.HandCardPictures[1][n] = st.HandCardPictures[2][h];
    st.HandCardSuits[1][n] = st.HandCardSuits[2][h];
    st.HandHardTotals[n] = card;
    st.HandSoftTotals[n] = card == 1 ? 11 : card;
    st.HandCardCounts[n] = 1;

    st.PlayerCardCount = 1;
    comHit_Click();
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
    EngineContext& ctx = engine_->ctx;

    // Stores the current hand as it stands.
    auto storeHand = [&st] {
        const int h = st.CurrentHand;
        ComputeHandTotals(st, kPlayerSide, st.PlayerCardCount);
        st.HandHardTotals[h] = st.HardTotal;
        st.HandSoftTotals[h] = st.SoftTotal;
        st.HandBlackjackFlags[h] = st.HandIsBlackjack;
        st.HandDoubledFlags[h] = st.HandDoubled;
        st.HandSoftStandFlags[h] = st.HandStoodSoft;
        st.HandCardCounts[h] = st.PlayerCardCount;
        if (st.HandBusted != 1) FindStrategyCell(st);
    };
    storeHand();

    if (st.CurrentHand < st.HandsInPlay && st.AcesSplit == 0 && st.HandWasSplit == 1) {
        st.HandIsBlackjack = 0;
        st.HandDoubled = 0;
        st.HandStoodSoft = 0;
        st.PlayerCardCount = 1;
        st.HandNote.clear();
        ++st.CurrentHand;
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
        ++st.CurrentHand;
        st.PlayerCardCount = 1;
        comHit_Click();
        storeHand();
    }

    // The dealer's turn.
    st.PlayerTurnOver = 1;
    SkipCards(st, ctx, 1);
    ComputeHandTotals(st, kDealerSide, st.DealerCardCount);
    draw(kShowDealerHand);
    if (st.DealerCardCount == 2 && st.SoftTotal == 21) {
        st.DealerHasBlackjack = 1;
        EndRound();
        return;
    }
    bool handStanding = false;
    for (st.CurrentHand = 1; st.CurrentHand <= st.HandsInPlay; ++st.CurrentHand) {
        st.PlayerCardCount = st.HandCardCounts[st.CurrentHand];
        ComputeHandTotals(st, kPlayerSide, st.PlayerCardCount);
        if (st.HardTotal < 22) {
            handStanding = true;
            break;
        }
    }
    if (!handStanding) {
        EndRound();  // every hand busted: the dealer draws nothing
        return;
    }
    // A stop rule other than 1 plays as 0 ("Soft 17").
    while (true) {
        ComputeHandTotals(st, kDealerSide, st.DealerCardCount);
        if (st.DealerHasBlackjack == 1) break;
        if (st.DealerStopRule == 1 ? (st.SoftTotal > 17 || st.HardTotal > 16) : (st.SoftTotal > 16 || st.HardTotal > 16))
            break;
        if (st.DealerCardCount >= kMaxCards) break;
        ++st.DealerCardCount;
        DealDealerCard(st, ctx, st.DealerCardCount);
        ComputeHandTotals(st, kDealerSide, st.DealerCardCount);
        draw(kShowDealerHand);
        showPercentOfShoeUsed();
    }
    EndRound();
}

void frmInteractive::EndRound() {
    ProgramState& st = state();
    EngineContext& ctx = engine_->ctx;
    ComputeHandTotals(st, kDealerSide, st.DealerCardCount);
    DetermineOutcomes(st, ctx);
    SettleHands(st);
    CollectDiscards(st, kTableCards);
    draw(kShowCurrentMoney);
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
    setSplitByPair();
}

}  // namespace bj
