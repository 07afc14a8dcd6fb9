/*
 * Checks how the strategy, scenario and casino files named in a ProgramState are loaded into it.
 * The fixture first runs the registry step, which writes the default files and sets their names,
 * so a test changes only what it wants to differ and then loads. A load that succeeds overwrites
 * the fields and seeds the random numbers once. One that fails reports the file at fault, seeds
 * nothing and leaves the state as it was, which is checked by comparing whole states through the
 * field table.
 */
#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "control/ControlFiles.h"
#include "state/FieldTable.h"

namespace {

// Every field of the record as one comparable list.
std::vector<std::string> snapshot(const bj::ProgramState& st) {
    std::vector<std::string> values;
    // Array fields give one entry per element, so two snapshots line up index by index. A floating
    // value passes through std::to_string, which keeps six decimals; a smaller change would not
    // show.
    for (const auto& f : bj::fieldTable())
        for (int e = 0; e < f.elementCount(); ++e)
            values.push_back(f.isText() ? f.getText(st, e) : std::to_string(f.getNumber(st, e)));
    return values;
}

class Load : public InTempDir {
protected:
    void SetUp() override {
        // The base comes first, because the registry step writes its files into the working
        // directory. A fatal failure in here keeps the test body from running.
        InTempDir::SetUp();
        ASSERT_TRUE(bj::LoadControlFileRegistry(*st));  // default files and names
    }
    bj::LoadResult load() {
        // Counts the calls for a seed instead of seeding a generator, so a test can tell that a
        // refused load did not get that far.
        return bj::LoadControlFiles(*st, [this] { ++seeds; });
    }
    std::unique_ptr<bj::ProgramState> st = std::make_unique<bj::ProgramState>();
    int seeds = 0;
};

TEST_F(Load, TheDefaultFiles) {
    // Marks set before the load: the 99 has to survive at index 0, while the 5 and the 3 have to
    // be cleared to 0.
    st->LossIncrements[0] = 99;
    st->RunResultsCount = 5;
    st->BankrollFloor = 3;
    ASSERT_TRUE(load());
    EXPECT_EQ(seeds, 1);
    EXPECT_EQ(st->ShoeDeckCount, 8);
    EXPECT_EQ(st->NumberOfDecks, 8);
    EXPECT_EQ(st->DealerStopRule, 0);
    EXPECT_EQ(st->SplitsAllowed, 4);
    for (double v : {st->BetMultiplier, st->UnscaledBaseBet, st->ScaledBaseBet, st->UnitBet}) EXPECT_EQ(v, 5);
    EXPECT_EQ(st->BuyIn, 400);
    const std::array<double, 5> bets{st->UnscaledAccumulatorBet1, st->UnscaledAccumulatorBet2, st->UnscaledAccumulatorBet3,
                                     st->UnscaledAccumulatorBet4, st->UnscaledAccumulatorBet5};
    const std::array<double, 5> scaledBets{st->ScaledAccumulatorBet1, st->ScaledAccumulatorBet2, st->ScaledAccumulatorBet3,
                                           st->ScaledAccumulatorBet4, st->ScaledAccumulatorBet5};
    const std::array<double, 5> levels{st->UnscaledAccumulatorLevel1, st->UnscaledAccumulatorLevel2, st->UnscaledAccumulatorLevel3,
                                       st->UnscaledAccumulatorLevel4, st->UnscaledAccumulatorLevel5};
    const std::array<double, 5> scaledLevels{st->ScaledAccumulatorLevel1, st->ScaledAccumulatorLevel2, st->ScaledAccumulatorLevel3,
                                             st->ScaledAccumulatorLevel4, st->ScaledAccumulatorLevel5};
    EXPECT_EQ(bets, (std::array<double, 5>{5, 5, 10, 20, 30}));
    // Scaled amounts equal the unscaled ones right after a load; the third bet, for example, is 10
    // in both.
    EXPECT_EQ(scaledBets, bets);
    EXPECT_EQ(levels, (std::array<double, 5>{20, 100, 200, 300, 400}));
    EXPECT_EQ(scaledLevels, levels);
    EXPECT_EQ(st->Goal, 400);
    EXPECT_EQ(st->SequentialLossLimit, 8);
    EXPECT_EQ(st->UpgradeAmount, 500);
    EXPECT_EQ(st->MaxHands, 25000);
    // The file's ten increments go to elements 1 to 10, one place up from their index in
    // ScenarioFile, so its first loss increment, 2, lands in element 1.
    EXPECT_EQ(st->LossIncrements, (std::array<double, 11>{99, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1}));  // element 0 untouched
    EXPECT_EQ(st->WinIncrements, (std::array<double, 11>{0, 1, 1, 2, 2, 3, 3, 5, 8, 10, 15}));
    EXPECT_EQ(st->UpgradeEnabled + st->AccumulatorEnabled + st->ConsecutiveEnabled, 3);
    EXPECT_EQ(st->ScenarioReservedItem, 8);
    // Strategy rows keep the same index in StrategyFile and in the state, without the shift that
    // the increments have.
    EXPECT_EQ(st->StrategyRowKeys[20], 11);
    EXPECT_EQ(st->StrategyRowCells[20], "YYYYYYYYYY");
    EXPECT_EQ(st->StrategyRowCells[0], "");
    EXPECT_EQ(st->RunResultsCount, 0);
    EXPECT_EQ(st->BankrollFloor, 0);
    // Nothing that the run reset sets.
    EXPECT_EQ(st->CurrentBet, 0);
    EXPECT_EQ(st->PlayerBankroll, 0);
}

TEST_F(Load, TwiceGivesTheSameValuesAndSeedsEachTime) {
    ASSERT_TRUE(load());
    const auto first = snapshot(*st);
    ASSERT_TRUE(load());
    EXPECT_EQ(snapshot(*st), first);
    EXPECT_EQ(seeds, 2);

    // The generators start from different seeds, so equal bits afterwards come from the 77 given
    // to both loads.
    bj::Random a(1), b(2);
    ASSERT_TRUE(bj::LoadControlFiles(*st, a, 77));
    ASSERT_TRUE(bj::LoadControlFiles(*st, b, 77));
    EXPECT_EQ(a.nextBits(), b.nextBits());
}

TEST_F(Load, FilesSavedInCapitalsAndFractionalIncrements) {
    bj::ScenarioFile s = bj::defaultScenarioFile();
    s.lossIncrements[0] = 0.5;
    s.winIncrements[9] = 1.5;
    s.baseBet = 2.5;
    ASSERT_TRUE(bj::writeScenarioFile("halves.SCN", s));
    bj::StrategyFile t = bj::defaultStrategyFile();
    t.cells[1] = "NNNNNNNNNN";
    ASSERT_TRUE(bj::writeStrategyFile("tight.STR", t));
    ASSERT_TRUE(bj::writeCasinoFile("high.CAS", {1, 11, 2}));
    // The names carry no extension, so the load has to find tight.STR for tight whatever the case
    // of the extension.
    bj::setControlFileNames(*st, {"tight", "halves", "high"});
    ASSERT_TRUE(load());
    EXPECT_EQ(st->LossIncrements[1], 0.5);
    EXPECT_EQ(st->WinIncrements[10], 1.5);
    EXPECT_EQ(st->UnitBet, 2.5);
    EXPECT_EQ(st->StrategyRowCells[1], "NNNNNNNNNN");
    EXPECT_EQ(st->ShoeDeckCount, 2);
    EXPECT_EQ(st->SplitsAllowed, 11);
}

// Numbers as the formats have them: flags and the maximum of hands as read, keys compared as
// numbers, the stop rule any number.
TEST_F(Load, FractionsAndLargeCountsAreUsedAsRead) {
    bj::ScenarioFile s = bj::defaultScenarioFile();
    s.upgradeEnabled = 0.5;
    s.consecutiveEnabled = 2;
    // A fraction, a count too large for a signed 32-bit integer and one that a double still holds
    // exactly: a conversion to int on the way would spoil them.
    for (const double maximum : {2500.5, 3000000000.0, 1e15}) {
        s.maximumHands = maximum;
        ASSERT_TRUE(bj::writeScenarioFile("odd.scn", s));
        bj::StrategyFile t = bj::defaultStrategyFile();
        t.keys[41] = 12.5;
        ASSERT_TRUE(bj::writeStrategyFile("odd.str", t));
        // The stop rule 0.5 is accepted and ends as 0, unlike 7.5 decks or 2.5 splits, which are
        // refused.
        put("odd.cas", " 0.5  4  8 \r\n");
        bj::setControlFileNames(*st, {"odd", "odd", "odd"});
        ASSERT_TRUE(load()) << maximum;
        EXPECT_EQ(st->MaxHands, maximum);
        EXPECT_EQ(st->ScenarioMaximumHands, maximum);
        EXPECT_EQ(st->UpgradeEnabled, 0.5);
        EXPECT_EQ(st->ConsecutiveEnabled, 2);
        EXPECT_EQ(st->StrategyRowKeys[41], 12.5);
        EXPECT_EQ(st->DealerStopRule, 0);  // plays as 0
    }
}

struct BadCase {
    const char* what;
    const char* file;
    std::string content;
};

TEST_F(Load, ABadFileChangesNothing) {
    const std::string strategy = bj::defaultStrategyFileText();
    const std::string scenario = bj::defaultScenarioFileText();
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        // Only the first match changes, and the blanks in from keep 5 from matching inside 15. The
        // searched text must occur, since replace throws std::out_of_range for the npos that find
        // gives otherwise.
        return text.replace(text.find(from), from.size(), to);
    };
    // Some casino values lie just outside the accepted range: 12 splits fail where 11 load, 1 and
    // 9 decks fail where 2 and 8 load. The garbage is given its length of 6, since a plain literal
    // would end at the leading zero byte.
    const BadCase cases[] = {
        {"two numbers", "BaseCasino.cas", " 0 4 \r\n"},
        {"nine decks", "BaseCasino.cas", " 0 4 9 \r\n"},
        {"one deck", "BaseCasino.cas", " 0 4 1 \r\n"},
        {"no splits", "BaseCasino.cas", " 0 0 8 \r\n"},
        {"twelve splits", "BaseCasino.cas", " 0 12 8 \r\n"},
        {"half a deck", "BaseCasino.cas", " 0 4 7.5 \r\n"},
        {"69 rows", "BaseStrategy.str", strategy.substr(0, 69 * 26)},
        {"a word for a key", "BaseStrategy.str", replaced(strategy, " 21 ", " xx ")},
        {"39 numbers", "BaseScenario.scn", scenario.substr(0, scenario.find(" 15 "))},
        {"a word for a bet", "BaseScenario.scn", replaced(scenario, " 400 ", " four ")},
        {"half a split", "BaseCasino.cas", " 0 2.5 8 \r\n"},
        {"a negative base bet", "BaseScenario.scn", replaced(scenario, " 5 ", " -5 ")},
        {"a buy-in of 1e300", "BaseScenario.scn", replaced(scenario, " 400 ", " 1e300 ")},
        {"a goal above a trillion", "BaseScenario.scn", replaced(scenario, " 400 ", " 1000000000001 ")},
        {"a negative increment", "BaseScenario.scn", replaced(scenario, " 15 ", " -1 ")},
        {"binary garbage", "BaseScenario.scn", std::string("\0\xff\x01\r\n\x80", 6)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(bj::LoadControlFileRegistry(*st));
        ASSERT_TRUE(load());  // a loaded state, then the bad file
        // Values that the files do not give, so a load that stored casino or strategy data before
        // failing would, for example, turn the 6 back into 8 and show in the snapshot.
        st->NumberOfDecks = 6;
        st->StrategyRowCells[5] = "changed";
        const auto before = snapshot(*st);
        seeds = 0;
        put(c.file, c.content);
        auto r = load();
        EXPECT_FALSE(r) << c.what;
        EXPECT_EQ(r.failedFile, c.file) << c.what;
        EXPECT_TRUE(snapshot(*st) == before) << c.what;
        EXPECT_EQ(seeds, 0) << c.what;
        // The registry step keeps a file that is complete but holds bad values, so this one has to
        // go before the next round can get the default back.
        std::filesystem::remove(c.file);
    }
}

TEST_F(Load, ARegistryNamingMissingOrOutsideFiles) {
    std::filesystem::create_directory("sub");
    put("sub/tight.str", bj::defaultStrategyFileText());
    // The file sub/tight.str exists and holds a valid strategy, yet a name with a folder in it is
    // refused. The scenario and casino names are good, so the strategy is the file reported; the
    // empty name gives just the extension.
    for (const char* name : {"missing", "sub/tight", "../tight", ""}) {
        bj::setControlFileNames(*st, {name, "BaseScenario", "BaseCasino"});
        auto r = load();
        EXPECT_FALSE(r) << name;
        EXPECT_EQ(r.failedFile, std::string(name) + ".str");
    }
    EXPECT_EQ(seeds, 0);
}

}  // namespace
