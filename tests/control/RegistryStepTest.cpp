#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "control/ControlFiles.h"

namespace {

class RegistryStep : public InTempDir {
protected:
    std::unique_ptr<bj::ProgramState> st = std::make_unique<bj::ProgramState>();
    bj::RegistryNames names() const { return bj::registryNamesOf(*st); }
    bj::CasinoFile rules() const { return bj::casinoOf(*st); }
};

TEST_F(RegistryStep, AFreshDirectoryGetsTheFourDefaultFiles) {
    EXPECT_TRUE(bj::LoadControlFileRegistry(*st));
    EXPECT_EQ(entries(), (std::set<std::string>{"BaseStrategy.str", "BaseScenario.scn", "BaseCasino.cas", "BJCon.con"}));
    EXPECT_EQ(get("BaseStrategy.str"), bj::defaultStrategyFileText());
    EXPECT_EQ(get("BaseScenario.scn"), bj::defaultScenarioFileText());
    EXPECT_EQ(get("BaseCasino.cas"), bj::defaultCasinoFileText());
    EXPECT_EQ(get("BJCon.con"), bj::defaultRegistryText());
    EXPECT_EQ(names(), bj::defaultRegistryNames());
    EXPECT_EQ(rules(), (bj::CasinoFile{0, 4, 8}));
}

TEST_F(RegistryStep, ExistingFilesAreKeptAndRead) {
    put("BASESTRATEGY.STR", "not examined");
    put("basescenario.SCN", "");
    put("BaseCasino.CAS", " 1 11 2 ");
    put("bjcon.con", "007\r\nmy plan\r\nhigh\r\nextra\r\n");
    EXPECT_TRUE(bj::LoadControlFileRegistry(*st));
    EXPECT_EQ(entries().size(), 4u);  // nothing written beside them
    EXPECT_EQ(get("BASESTRATEGY.STR"), "not examined");
    EXPECT_EQ(get("bjcon.con"), "007\r\nmy plan\r\nhigh\r\nextra\r\n");
    EXPECT_EQ(names(), (bj::RegistryNames{"007", "my plan", "high"}));
    EXPECT_EQ(rules(), (bj::CasinoFile{1, 11, 2}));
}

TEST_F(RegistryStep, ARegistryOfTwoLinesIsReplacedByTheDefault) {
    put("BJCon.con", "tight\r\nloose\r\n");
    st->CasinoFileName = "before";
    bj::LoadControlFileRegistry(*st);
    EXPECT_EQ(get("BJCon.con"), bj::defaultRegistryText());
    EXPECT_EQ(names(), bj::defaultRegistryNames());
}

TEST_F(RegistryStep, AMalformedBaseCasinoFileIsReplaced) {
    for (const char* bad : {" 1            4 \r\n", "garbage", "\x7f\x00\x01", "1 4 8.5"}) {
        put("BaseCasino.cas", bad);
        st->SplitsAllowed = 77;
        bj::LoadControlFileRegistry(*st);
        EXPECT_EQ(get("BaseCasino.cas"), bj::defaultCasinoFileText()) << bad;
        EXPECT_EQ(rules(), (bj::CasinoFile{0, 4, 8}));
    }
}

TEST_F(RegistryStep, RulesOutsideTheButtonsAreLoadedNotReplaced) {
    put("BaseCasino.cas", " 1 12 9 ");
    bj::LoadControlFileRegistry(*st);
    EXPECT_EQ(rules(), (bj::CasinoFile{1, 12, 9}));
    EXPECT_EQ(get("BaseCasino.cas"), " 1 12 9 ");
}

TEST_F(RegistryStep, EveryActivationRereadsAndRecreates) {
    bj::LoadControlFileRegistry(*st);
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
    EXPECT_EQ(rules(), (bj::CasinoFile{0, 0, 0}));  // the casino step never ran
    EXPECT_FALSE(bj::EnsureDefaultStrategyFile());
    EXPECT_FALSE(bj::EnsureDefaultScenarioFile());
    EXPECT_FALSE(bj::LoadDefaultCasinoFile(*st));
    EXPECT_EQ(rules(), (bj::CasinoFile{0, 4, 8}));
}

TEST_F(RegistryStep, AFailingDefaultFileSkipsTheLaterSteps) {
    // "BaseScenario.scn" cannot be written: a folder stands in its place.
    std::filesystem::create_directory("BaseScenario.scn");
    put("BaseCasino.cas", " 1 11 2 ");
    put("BJCon.con", "a\r\nb\r\nc\r\n");
    EXPECT_FALSE(bj::LoadControlFileRegistry(*st));
    EXPECT_EQ(rules(), (bj::CasinoFile{0, 0, 0}));           // the casino step was skipped
    EXPECT_EQ(names(), bj::defaultRegistryNames());          // the readable registry too
    EXPECT_EQ(get("BJCon.con"), bj::defaultRegistryText());  // and it was rewritten
}

}  // namespace
