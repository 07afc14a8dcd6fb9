// Values at the edges of the control-file formats: each file is either played (and then the engine
// keeps inside its arrays and keeps every card, round after round, its money stays finite and
// never bets below nothing, and each rule holds as the file gave it) or refused with the window's
// "Could not read" message and nothing played.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "HostileFiles.h"
#include "control/ControlFiles.h"
#include "state/TextLayout.h"
#include "engine/Engine.h"
#include "editors/frmCasino.h"
#include "editors/frmScenario.h"
#include "editors/frmStrategy.h"
#include "editors/frmStrategyUpdate.h"
#include "interactive/InteractiveData.h"
#include "interactive/frmInteractive.h"
#include "simulation/frmSimulation.h"
#include "stats/frmCasinoRules.h"

namespace {

using hostile::HostileFilesTest;

enum class Kind { Casino, Strategy, Scenario };

struct Edge {
    const char* name;
    Kind kind;
    std::string bytes;
    bool played;
    // What the rule of the case makes of a run that played it (beyond sound money), if anything.
    std::function<void(const bj::ProgramState&)> rule = nullptr;
};

std::string casino(const std::string& rule, const std::string& splits, const std::string& decks) {
    return " " + rule + "  " + splits + "  " + decks + " \r\n";
}

// The default scenario, one number a line, with item `index` (file order) replaced.
std::string scenario(std::vector<std::pair<int, std::string>> changes) {
    const auto values = bj::scenarioValues(bj::defaultScenarioFile());
    std::array<std::string, bj::kScenarioValues> tokens;
    for (std::size_t i = 0; i < values.size(); ++i) tokens[i] = bj::layoutNumberText(values[i]);
    for (const auto& [i, t] : changes) tokens[static_cast<std::size_t>(i)] = t;
    std::string out;
    for (const auto& t : tokens) out += " " + t + " \r\n";
    return out;
}
constexpr int kUpgradeFlag = 0, kBaseBet = 3, kBuyIn = 4, kGoal = 16, kSequentialLosses = 17, kUpgrade = 18,
              kMaximumHands = 19, kFirstIncrement = 20;

// The default strategy with rows replaced: row -> (key, letters as written).
std::string strategy(std::vector<std::tuple<int, std::string, std::string>> changes) {
    const bj::StrategyFile s = bj::defaultStrategyFile();
    std::array<std::string, bj::kStrategyRows + 1> keys, cells;
    for (int k = 1; k <= bj::kStrategyRows; ++k) keys[k] = std::to_string(s.keys[k]), cells[k] = s.cells[k];
    for (const auto& [row, key, letters] : changes) {
        if (row == 0) {  // every row
            for (int k = 1; k <= bj::kStrategyRows; ++k) {
                if (!key.empty()) keys[k] = key;
                if (!letters.empty()) cells[k] = letters;
            }
            continue;
        }
        if (!key.empty()) keys[row] = key;
        cells[row] = letters;
    }
    std::string out;
    for (int k = 1; k <= bj::kStrategyRows; ++k) out += " " + keys[k] + "            " + cells[k] + "\r\n";
    return out;
}

std::vector<std::tuple<int, std::string, std::string>> everyRow(const std::string& letters) {
    std::vector<std::tuple<int, std::string, std::string>> rows;
    for (int k = 1; k <= bj::kStrategyRows; ++k) rows.emplace_back(k, "", letters);
    return rows;
}

std::vector<Edge> edges() {
    std::vector<Edge> e = {
        {"Decks0", Kind::Casino, casino("0", "4", "0"), false},
        {"Decks1", Kind::Casino, casino("0", "4", "1"), false},
        {"Decks9", Kind::Casino, casino("0", "4", "9"), false},
        {"Decks1000", Kind::Casino, casino("0", "4", "1000"), false},
        {"DecksNegative", Kind::Casino, casino("0", "4", "-8"), false},
        {"DecksFraction", Kind::Casino, casino("0", "4", "7.5"), false},
        {"DecksEnormous", Kind::Casino, casino("0", "4", "1e400"), false},
        {"DecksBeyondInt", Kind::Casino, casino("0", "4", "99999999999999999999"), false},
        {"Splits0", Kind::Casino, casino("0", "0", "8"), false},
        {"Splits12", Kind::Casino, casino("0", "12", "8"), false},
        {"Splits1Decks2", Kind::Casino, casino("1", "1", "2"), true},
        {"Splits11Decks8", Kind::Casino, casino("0", "11", "8"), true},
        {"DealerRule2", Kind::Casino, casino("2", "4", "8"), true,
         [](const bj::ProgramState& st) { EXPECT_EQ(st.DealerStopRule, 2) << "kept as read, played as 0"; }},
        {"DealerRuleNegative", Kind::Casino, casino("-1", "4", "3"), true},
        {"DealerRuleFraction", Kind::Casino, casino("1.5", "4", "8"), true,
         [](const bj::ProgramState& st) { EXPECT_EQ(st.DealerStopRule, 0) << "a rule other than 1 plays as 0"; }},
        {"SplitsFraction", Kind::Casino, casino("0", "2.5", "8"), false},

        {"SplitRowOfNoLetters", Kind::Strategy, strategy({{1, "", ""}}), true},
        {"RowOfQuotes", Kind::Strategy, strategy({{51, "", "\"\""}}), true},
        {"HardRowsOf9And11Letters", Kind::Strategy, strategy({{51, "", "YYYYYYYYY"}, {52, "", "YYYYYYYYYYY"}}), true},
        {"EveryRowOf11Letters", Kind::Strategy, strategy({{0, "", "YYYYYYYYYYY"}}), true},
        {"EveryRowOfNoLetters", Kind::Strategy, strategy(everyRow("")), true},
        {"KeysOutsideTheirSections", Kind::Strategy,
         strategy({{1, "25", "YYYYYYYYYY"}, {11, "0", "YYYYYYYYYY"}, {41, "-7", "NNNNNNNNNN"}, {51, "2147483647", "NNNNNNNNNN"}}),
         true},
        {"EveryKeyUnknown", Kind::Strategy, strategy({{0, "99", ""}}), true},
        // Row 66 is hard 17, which stands: with a key no hand shows, no hand is counted in it.
        {"KeyFraction", Kind::Strategy, strategy({{66, "17.5", "NNNNNNNNNN"}}), true,
         [](const bj::ProgramState& st) {
             EXPECT_EQ(st.StrategyRowKeys[66], 17.5);
             for (int up = 1; up <= 10; ++up) EXPECT_EQ(st.StrategyCellHands[up][66], 0) << up;
         }},
        {"KeyBeyondInt", Kind::Strategy, strategy({{5, "1e10", "NNNNNNNNNN"}}), true},

        {"NegativeBaseBet", Kind::Scenario, scenario({{kBaseBet, "-5"}}), false},
        {"NegativeBuyIn", Kind::Scenario, scenario({{kBuyIn, "-400"}}), false},
        {"NegativeLevel", Kind::Scenario, scenario({{10, "-20"}}), false},
        {"GoalAboveATrillion", Kind::Scenario, scenario({{kGoal, "1000000000001"}}), false},
        {"MoneyAtATrillion", Kind::Scenario, scenario({{kBaseBet, "1e12"}, {kBuyIn, "1e12"}, {kGoal, "1e12"}, {kUpgrade, "1e12"}}),
         true},
        {"MaximumHands0", Kind::Scenario, scenario({{kMaximumHands, "0"}}), true,
         [](const bj::ProgramState& st) { EXPECT_TRUE(bj::LimitReached(st)); }},
        {"MaximumHandsNegative", Kind::Scenario, scenario({{kMaximumHands, "-1"}}), true},
        {"MaximumHandsFraction", Kind::Scenario, scenario({{kMaximumHands, "2.5"}}), true,
         [](const bj::ProgramState& st) { EXPECT_EQ(st.MaxHands, 2.5); }},
        {"MaximumHandsBeyondInt", Kind::Scenario, scenario({{kMaximumHands, "3000000000"}}), true,
         [](const bj::ProgramState& st) { EXPECT_EQ(st.MaxHands, 3e9); }},
        {"EnormousMoney", Kind::Scenario,
         scenario({{kBaseBet, "1e308"}, {kBuyIn, "1.7e308"}, {kGoal, "-1e308"}, {kUpgrade, "1e-300"}}), false},
        {"BuyInOf1e300", Kind::Scenario, scenario({{kBuyIn, "1e300"}}), false},
        {"EnormousBeyondDouble", Kind::Scenario, scenario({{kBaseBet, "1e400"}}), false},
        {"UpgradeOf0", Kind::Scenario, scenario({{kUpgrade, "0"}}), true,
         [](const bj::ProgramState& st) { EXPECT_EQ(st.ScaledBaseBet, 5) << "the multiplier stays 1"; }},
        {"SequentialLosses0", Kind::Scenario, scenario({{kSequentialLosses, "0"}}), true},
        {"FlagOf2", Kind::Scenario, scenario({{kUpgradeFlag, "2"}}), true,
         [](const bj::ProgramState& st) { EXPECT_EQ(st.UpgradeEnabled, 2); }},
        {"FlagOfAHalf", Kind::Scenario, scenario({{kUpgradeFlag, "0.5"}}), true,
         [](const bj::ProgramState& st) { EXPECT_EQ(st.UpgradeEnabled, 0.5); }},
    };
    std::vector<std::pair<int, std::string>> zero, negative;
    for (int i = 0; i < 20; ++i) zero.emplace_back(kFirstIncrement + i, "0"), negative.emplace_back(kFirstIncrement + i, "-2.5");
    e.push_back({"IncrementsOf0", Kind::Scenario, scenario(zero), true});
    e.push_back({"NegativeIncrements", Kind::Scenario, scenario(negative), false});
    return e;
}

// Cases print as their names.
void PrintTo(const Edge& e, std::ostream* os) { *os << e.name; }

const char* extensionOf(Kind k) { return k == Kind::Casino ? ".cas" : k == Kind::Strategy ? ".str" : ".scn"; }

// Writes the case as "edge" of its kind and names it in the registry; the other two are defaults.
std::string install(const Edge& e) {
    const std::string file = std::string("edge") + extensionOf(e.kind);
    hostile::put(file, e.bytes);
    bj::RegistryNames names = bj::defaultRegistryNames();
    (e.kind == Kind::Casino ? names.casino : e.kind == Kind::Strategy ? names.strategy : names.scenario) = "edge";
    EXPECT_TRUE(bj::writeRegistry(names));
    return file;
}

class EdgeValue : public HostileFilesTest, public ::testing::WithParamInterface<Edge> {};

// Money that a played file leaves after its rounds: every amount a finite number, no bet below
// nothing; then the case's own rule.
void expectSoundPlay(const Edge& e, const bj::ProgramState& st) {
    EXPECT_GE(st.TotalHands, 1) << "rounds after the last reset were played";
    const std::pair<const char*, double> money[] = {
        {"PlayerBankroll", st.PlayerBankroll}, {"Accumulator", st.Accumulator},     {"CurrentBet", st.CurrentBet},
        {"UnitBet", st.UnitBet},               {"ScaledBaseBet", st.ScaledBaseBet}, {"BetMultiplier", st.BetMultiplier},
        {"UpgradeNet", st.UpgradeNet},         {"MaxNet", st.MaxNet},               {"MaxAccumulator", st.MaxAccumulator},
    };
    for (const auto& [name, value] : money) EXPECT_TRUE(std::isfinite(value)) << name << " " << value;
    EXPECT_GE(st.CurrentBet, 0);
    EXPECT_GE(st.UnitBet, 0);
    if (e.rule) e.rule(st);
}

// Through the run's loader and the engine: played cases keep inside the arrays and keep every card
// for many rounds, past the scenario's limits; refused ones change nothing.
TEST_P(EdgeValue, EngineKeepsInsideItsArraysOrTheFileIsRefused) {
    const Edge& e = GetParam();
    const std::string file = install(e);
    auto st = std::make_unique<bj::ProgramState>();
    bj::setControlFileNames(*st, *bj::readRegistry());
    const auto before = std::make_unique<bj::ProgramState>(*st);

    const int rounds = 400;
    const bool played = fuzz::loadAndPlay(*st, 77, rounds);
    ASSERT_EQ(played, e.played);
    if (!played) {
        bj::Random rng;
        EXPECT_EQ(bj::LoadControlFiles(*st, rng, 1).failedFile, file);
        EXPECT_EQ(bj::casinoOf(*st), bj::casinoOf(*before));
        EXPECT_EQ(bj::strategyOf(*st), bj::strategyOf(*before));
        EXPECT_EQ(bj::scenarioOf(*st), bj::scenarioOf(*before));
        return;
    }
    expectSoundPlay(e, *st);
}

// Through the simulation window: "Single  Hand" plays, or names the file and plays nothing. The
// four grid windows are open, so every round fills them with what the file brought.
TEST_P(EdgeValue, SimulationWindowPlaysOrNamesTheFile) {
    const Edge& e = GetParam();
    const std::string file = install(e);
    auto& w = app.form<bj::frmSimulation>();
    bj::ProgramState& st = app.state();
    st.HistogramOpen = st.SimulationStatisticsOpen = st.ScenarioDataOpen = st.StrategyStatisticsOpen = 1;
    w.mnuBJRun[0].click();
    if (!e.played) {
        EXPECT_EQ(w.lblSplit.caption(), "Could not read " + file);
        EXPECT_TRUE(w.lblSplit.visible());
        EXPECT_EQ(st.TotalHands, 0);
        EXPECT_EQ(st.SimulationStarted, 0);
        return;
    }
    EXPECT_EQ(st.SimulationStarted, 1);
    for (int i = 0; i < 30 && w.comSingle.visible(); ++i) w.comSingle.click();
    expectSoundPlay(e, st);
    fuzz::checkCardsKept(st);
    // Display Casino Rules: a stop rule other than 1 shows as the rule it plays as.
    w.mnuBJDisplay[6].click();
    const auto* rules = app.find<bj::frmCasinoRules>();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->lblCas17.caption(), st.DealerStopRule == 1 ? "Hard 17" : "Soft 17");
}

// The interactive window reads the casino file itself: the same rules decide, and a refused file
// keeps Deal off.
// Through the file's editor: its Open shows the file or says it could not be read; boxes, check
// boxes and buttons then work on what it showed, and a Save writes a file that reads back.
TEST_P(EdgeValue, EditorShowsTheFileOrSaysItCouldNotBeRead) {
    const Edge& e = GetParam();
    const std::string file = install(e);
    auto& dialogs = app.scriptFileDialogs();
    dialogs.choose(dialogPath(file));
    switch (e.kind) {
        case Kind::Strategy: {
            auto& w = app.form<bj::frmStrategy>();
            w.strOpenFile.click();
            if (w.Label1.caption() == "File selected could not be read") {
                EXPECT_FALSE(bj::parseStrategy(e.bytes).has_value());
                return;
            }
            EXPECT_EQ(w.Label1.caption(), "edge Strategy file is open");
            w.strChange.click();
            auto& grid = app.form<bj::frmStrategyUpdate>();
            for (int section = 0; section < grid.mnuStrat.size(); ++section) {
                grid.mnuStrat[section].click();
                for (int k = 0; k < grid.ChkStr.size(); k += 7)
                    if (grid.ChkStr[k].visible()) grid.ChkStr[k].click();
            }
            grid.Command1.click();
            dialogs.choose(dialogPath("saved.STR"));
            w.strSave.click();
            EXPECT_TRUE(bj::readStrategyFile("saved.str").has_value());
            break;
        }
        case Kind::Scenario: {
            auto& w = app.form<bj::frmScenario>();
            w.scnOpenTry.click();
            if (w.Label1.caption() == "File selected could not be read") {
                EXPECT_FALSE(bj::parseScenario(e.bytes).has_value());
                return;
            }
            EXPECT_EQ(w.Label1.caption(), "edge Scenario file is open");
            std::vector<tk::TextBox*> boxes{&w.scnBaseBet, &w.scnLoss, &w.scnGoal, &w.scnMaxHands, &w.scnUpgrade, &w.scnSeqLoss};
            for (auto* a : {&w.scnBGtot, &w.scnBGamt, &w.scnLossInc, &w.scnWinInc})
                for (int i = 0; i < a->size(); ++i) boxes.push_back(&(*a)[i]);
            for (tk::TextBox* box : boxes) {
                box->click();
                w.HScroll1.userScroll(w.HScroll1.max(), false);
                w.HScroll1.userScroll(w.HScroll1.min(), false);
                w.Command1.click();
            }
            dialogs.choose(dialogPath("saved.SCN"));
            w.scnSave.click();
            EXPECT_TRUE(bj::readScenarioFile("saved.scn").has_value());
            break;
        }
        case Kind::Casino: {
            auto& w = app.form<bj::frmCasino>();
            w.mnuCasino[0].click();
            const auto read = bj::parseCasino(e.bytes);
            if (!read) {
                // Three numbers with a fraction of splits or decks are a file it refuses to show.
                EXPECT_EQ(w.Label1.caption(), bj::casinoHoldsThreeNumbers(e.bytes) ? "File selected could not be read"
                                                                                     : "No Casino file was Opened");
                return;
            }
            EXPECT_EQ(w.Label1.caption(), "edge Casino file is open");
            // Splits and decks outside the buttons' ranges are shown with no button on and saved back
            // unchanged; a stop rule other than 1 turns "Soft 17" on, which makes it 0.
            dialogs.choose(dialogPath("saved.CAS"));
            w.mnuCasino[1].click();
            bj::CasinoFile expected = *read;
            expected.dealerStopRule = read->dealerStopRule == 1 ? 1 : 0;
            EXPECT_EQ(bj::readCasinoFile("saved.cas"), expected);
            break;
        }
    }
}

class CasinoEdgeValue : public EdgeValue {};

TEST_P(CasinoEdgeValue, InteractiveWindowDealsOrNamesTheFile) {
    const Edge& e = GetParam();
    const std::string file = install(e);
    auto& w = hostile::openWindow<bj::frmInteractive>(app);
    EXPECT_EQ(w.comDeal.enabled(), e.played);
    if (!e.played) {
        EXPECT_EQ(w.lblSplit.caption(), "Could not read " + file);
        return;
    }
    for (int round = 0; round < 20; ++round) {
        w.comDeal.click();
        for (int i = 0; i < 4 && w.comSplit.enabled(); ++i) w.comSplit.click();
        while (w.comStay.enabled()) w.comStay.click();
        fuzz::checkCardsKept(app.state());
    }
}

std::string edgeName(const ::testing::TestParamInfo<Edge>& info) { return info.param.name; }

std::vector<Edge> casinoEdges() {
    std::vector<Edge> c;
    for (const Edge& e : edges())
        if (e.kind == Kind::Casino) c.push_back(e);
    return c;
}

INSTANTIATE_TEST_SUITE_P(Formats, EdgeValue, ::testing::ValuesIn(edges()), edgeName);
INSTANTIATE_TEST_SUITE_P(Casino, CasinoEdgeValue, ::testing::ValuesIn(casinoEdges()), edgeName);

// A maximum of 0 hands: the round of "Single  Hand" is played, the next one that the timer plays
// reaches the limit.
TEST_F(HostileFilesTest, MaximumOfNoHandsStopsTheContinuousRunAtOnce) {
    install({"MaximumHands0", Kind::Scenario, scenario({{kMaximumHands, "0"}}), true});
    auto& w = app.form<bj::frmSimulation>();
    w.mnuBJRun[1].click();
    w.Timer1.tick();
    EXPECT_EQ(w.lblSplit.caption(), "Simulation Limits Reached");
    EXPECT_FALSE(w.Timer1.enabled());
}

}  // namespace

namespace {

// The maximum of hands is a number used as read: the first round end at or past it is a limit,
// however large or fractional it is.
TEST(MaximumOfHands, TheLimitIsTheFirstCountAtOrPastIt) {
    const struct {
        double maximum;
        std::int64_t below, reached;
    } cases[] = {
        {2500.5, 2500, 2501},
        {3000000000.0, 2999999999, 3000000000},
        {9007199254740992.0, 9007199254740991, 9007199254740992},
        {0.5, 0, 1},
    };
    auto st = std::make_unique<bj::ProgramState>();
    st->BuyIn = st->PlayerBankroll = 400;
    st->Goal = 400;
    for (const auto& c : cases) {
        st->MaxHands = c.maximum;
        st->TotalHands = c.below;
        EXPECT_FALSE(bj::LimitReached(*st)) << c.maximum;
        st->TotalHands = c.reached;
        EXPECT_TRUE(bj::LimitReached(*st)) << c.maximum;
    }
}

// A continuous run with a maximum of 2.5 hands (and no splits, so a round is one hand) stops at
// the end of the third hand.
TEST_F(HostileFilesTest, AFractionalMaximumStopsAfterTheNextWholeHand) {
    install({"MaximumHandsFraction", Kind::Scenario, scenario({{kMaximumHands, "2.5"}}), true});
    bj::StrategyFile s = bj::defaultStrategyFile();
    s.cells[1] = "NNNNNNNNNN";
    ASSERT_TRUE(bj::writeStrategyFile("BaseStrategy.str", s));
    auto& w = app.form<bj::frmSimulation>();
    w.mnuBJRun[1].click();
    for (int tick = 0; tick < 10 && w.Timer1.enabled(); ++tick) w.Timer1.tick();
    EXPECT_EQ(w.lblSplit.caption(), "Simulation Limits Reached");
    EXPECT_EQ(app.state().TotalHands, 3);
}

// The dump writes the maximum of hands and the hand counters as they are, and reads them back so.
TEST(MaximumOfHands, TheDumpKeepsItAndTheCountersExactly) {
    auto st = std::make_unique<bj::ProgramState>();
    st->ShoeDeckCount = st->NumberOfDecks = 8;
    st->SplitsAllowed = 4;
    for (const double maximum : {2500.5, 3000000000.0, 1e15 + 0.5, 9007199254740992.0}) {
        st->MaxHands = st->ScenarioMaximumHands = maximum;
        st->TotalHands = 3000000001;
        st->TotalWins = 9007199254740991;
        st->UpgradeEnabled = 0.5;
        st->StrategyRowKeys[70] = 21.5;
        const auto text = bj::formatInteractiveData(*st);
        ASSERT_TRUE(text);
        auto back = std::make_unique<bj::ProgramState>();
        ASSERT_TRUE(bj::readInteractiveData(*text, *back)) << maximum;
        EXPECT_EQ(back->MaxHands, maximum);
        EXPECT_EQ(back->ScenarioMaximumHands, maximum);
        EXPECT_EQ(back->TotalHands, 3000000001);
        EXPECT_EQ(back->TotalWins, 9007199254740991);
        EXPECT_EQ(back->UpgradeEnabled, 0.5);
        EXPECT_EQ(back->StrategyRowKeys[70], 21.5);
    }
    // A count beyond what the reader takes back exactly is not written at all.
    st->TotalHands = 9007199254740993;
    EXPECT_FALSE(bj::formatInteractiveData(*st));
}

}  // namespace
