/*
 * Tests LoadControlFileRegistry, which makes sure the default strategy, scenario and casino files
 * exist, takes the casino rules into the program state and then reads the registered names from
 * BJCon.con. The tests arrange files in a temporary directory, run the step, and compare both the
 * files and the state afterwards. The order of the steps matters: when a default file cannot be
 * written, the later steps are skipped and the default names are used.
 */
#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "control/ControlFiles.h"

namespace {

// A new state is made for each test. names() and rules() read it anew on each call, so they show
// what the last load left there.
class RegistryStep : public InTempDir {
protected:
    std::unique_ptr<bj::ProgramState> st = std::make_unique<bj::ProgramState>();
    bj::RegistryNames names() const { return bj::registryNamesOf(*st); }
    bj::CasinoFile rules() const { return bj::casinoOf(*st); }
};

TEST_F(RegistryStep, AFreshDirectoryGetsTheFourDefaultFiles) {
    EXPECT_TRUE(bj::LoadControlFileRegistry(*st));
    // The whole set is compared, so a stray extra file would fail too.
    EXPECT_EQ(entries(), (std::set<std::string>{"BaseStrategy.str", "BaseScenario.scn", "BaseCasino.cas", "BJCon.con"}));
    EXPECT_EQ(get("BaseStrategy.str"), bj::defaultStrategyFileText());
    EXPECT_EQ(get("BaseScenario.scn"), bj::defaultScenarioFileText());
    EXPECT_EQ(get("BaseCasino.cas"), bj::defaultCasinoFileText());
    EXPECT_EQ(get("BJCon.con"), bj::defaultRegistryText());
    EXPECT_EQ(names(), bj::defaultRegistryNames());
    EXPECT_EQ(rules(), (bj::CasinoFile{0, 4, 8}));
}

TEST_F(RegistryStep, ExistingFilesAreKeptAndRead) {
    // This text is no strategy, yet it is kept: it has a wrong item, which is not the same as
    // ending too early.
    put("BASESTRATEGY.STR", "not a number where a key belongs");
    put("basescenario.SCN", bj::defaultScenarioFileText());
    put("BaseCasino.CAS", " 1 11 2 ");
    put("bjcon.con", "007\r\nmy plan\r\nhigh\r\nextra\r\n");
    EXPECT_TRUE(bj::LoadControlFileRegistry(*st));
    EXPECT_EQ(entries().size(), 4u);  // nothing written beside them
    EXPECT_EQ(get("BASESTRATEGY.STR"), "not a number where a key belongs");
    EXPECT_EQ(get("bjcon.con"), "007\r\nmy plan\r\nhigh\r\nextra\r\n");
    // No files exist for these names; the step takes them without looking. The rules below come
    // from BaseCasino.cas, not from the registered "high".
    EXPECT_EQ(names(), (bj::RegistryNames{"007", "my plan", "high"}));
    EXPECT_EQ(rules(), (bj::CasinoFile{1, 11, 2}));
}

TEST_F(RegistryStep, ARegistryOfTwoLinesIsReplacedByTheDefault) {
    put("BJCon.con", "tight\r\nloose\r\n");
    // A value that must be gone afterwards, which shows that the default names replace older ones
    // in the state.
    st->CasinoFileName = "before";
    bj::LoadControlFileRegistry(*st);
    EXPECT_EQ(get("BJCon.con"), bj::defaultRegistryText());
    EXPECT_EQ(names(), bj::defaultRegistryNames());
}

// A default file is written only where it is missing or ends before its reader has all its items;
// a user's file that holds them stays as it is, whatever its values. A "BaseCasino.cas" whose rules
// cannot be played leaves the default rules in use.
TEST_F(RegistryStep, ADefaultFileIsWrittenOnlyWhereMissingOrCutShort) {
    // " 1 4 8.5 " has its three numbers, so the file stays, but half a deck cannot be played and
    // the rules become 0, 4, 8. The strategy and scenario cases expect 1, 11, 2 from the casino
    // file that the loop puts there first.
    const struct {
        const char* file;
        std::string content;
        bool replaced;
        bj::CasinoFile rules;  // afterwards
    } cases[] = {
        {"BaseCasino.cas", "", true, {0, 4, 8}},
        {"BaseCasino.cas", " 1            4 \r\n", true, {0, 4, 8}},
        {"BaseCasino.cas", " 1 4 8.5 ", false, {0, 4, 8}},
        {"BaseCasino.cas", " 1 12 9 ", false, {0, 4, 8}},
        {"BaseCasino.cas", "garbage", false, {0, 4, 8}},
        {"BaseCasino.cas", std::string("\x7f\x00\x01", 3), false, {0, 4, 8}},
        {"BaseCasino.cas", " 1 11 2 ", false, {1, 11, 2}},
        {"BaseStrategy.str", "", true, {1, 11, 2}},
        {"BaseStrategy.str", bj::defaultStrategyFileText().substr(0, 69 * 26), true, {1, 11, 2}},
        {"BaseStrategy.str", " 1.5 YN\r\nwords", false, {1, 11, 2}},
        {"BaseScenario.scn", " 1 1 1 \r\n 5 ", true, {1, 11, 2}},
        {"BaseScenario.scn", " -5 x ", false, {1, 11, 2}},
    };
    for (const auto& c : cases) {
        // Written before the file of the case, so a casino case overwrites it and the others find
        // playable rules.
        put("BaseCasino.cas", " 1 11 2 ");
        put(c.file, c.content);
        // No case expects 77, so rules left over from an earlier round cannot pass.
        st->SplitsAllowed = 77;
        EXPECT_TRUE(bj::LoadControlFileRegistry(*st)) << c.content;
        const std::string written = std::string(c.file) == "BaseCasino.cas"     ? bj::defaultCasinoFileText()
                                    : std::string(c.file) == "BaseStrategy.str" ? bj::defaultStrategyFileText()
                                                                                : bj::defaultScenarioFileText();
        EXPECT_EQ(get(c.file), c.replaced ? written : c.content) << c.content;
        EXPECT_EQ(rules(), c.rules) << c.content;
        // The next case must not find this file. The casino file needs no removal, as each round
        // writes it again.
        if (std::string(c.file) != "BaseCasino.cas") std::filesystem::remove(c.file);
    }
}

TEST_F(RegistryStep, EveryActivationRereadsAndRecreates) {
    bj::LoadControlFileRegistry(*st);
    // Changed after a first load: a new registry, a missing scenario and other rules must all be
    // noticed by the second.
    put("BJCon.con", "a\r\nb\r\nc\r\n");
    std::filesystem::remove("BaseScenario.scn");
    put("BaseCasino.cas", "1,2,3");
    bj::LoadControlFileRegistry(*st);
    EXPECT_EQ(names(), (bj::RegistryNames{"a", "b", "c"}));
    EXPECT_EQ(get("BaseScenario.scn"), bj::defaultScenarioFileText());
    EXPECT_EQ(rules(), (bj::CasinoFile{1, 2, 3}));
}

TEST_F(RegistryStep, AnUnwritableDirectoryFallsBackToTheDefaultNames) {
    loseWorkingDirectory();
    st->StrategyFileName = "old";
    st->CasinoFileName = "old";
    EXPECT_FALSE(bj::LoadControlFileRegistry(*st));
    EXPECT_EQ(names(), bj::defaultRegistryNames());
    // The untouched values of a new state, unlike the default rules 0, 4, 8 that a casino step
    // would have set.
    EXPECT_EQ(rules(), (bj::CasinoFile{0, 0, 0}));  // the casino step never ran
    EXPECT_FALSE(bj::EnsureDefaultStrategyFile());
    EXPECT_FALSE(bj::EnsureDefaultScenarioFile());
    // Called directly, the casino step reports that it could not write its file but still sets the
    // default rules.
    EXPECT_EQ(bj::LoadDefaultCasinoFile(*st), bj::DefaultCasinoFile::NotWritten);
    EXPECT_EQ(rules(), (bj::CasinoFile{0, 4, 8}));
}

TEST_F(RegistryStep, AFailingDefaultFileSkipsTheLaterSteps) {
    // "BaseScenario.scn" cannot be written: a folder stands in its place.
    std::filesystem::create_directory("BaseScenario.scn");
    // Both files are valid, so had their steps run, the rules would be 1, 11, 2 and the names a,
    // b, c.
    put("BaseCasino.cas", " 1 11 2 ");
    put("BJCon.con", "a\r\nb\r\nc\r\n");
    EXPECT_FALSE(bj::LoadControlFileRegistry(*st));
    EXPECT_EQ(rules(), (bj::CasinoFile{0, 0, 0}));           // the casino step was skipped
    EXPECT_EQ(names(), bj::defaultRegistryNames());          // the readable registry too
    EXPECT_EQ(get("BJCon.con"), bj::defaultRegistryText());  // and it was rewritten
}

}  // namespace
