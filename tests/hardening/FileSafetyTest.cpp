// Saves that fail keep the old file byte for byte and say so in their window; names that differ
// only in letter case are one file for every reader and every writer.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "Hardening.h"
#include "control/ControlFiles.h"
#include "editors/frmCasino.h"
#include "editors/frmScenario.h"
#include "editors/frmStrategy.h"
#include "help/HelpFile.h"
#include "help/HelpRecord.h"
#include "interactive/InteractiveData.h"
#include "interactive/frmInteractive.h"
#include "simulation/frmSimulation.h"
#include "state/Files.h"

namespace {

using hardening::HardeningTest;

// A strategy that is not the default one: row 1 never splits aces.
std::string otherStrategyText() {
    bj::StrategyFile s = bj::defaultStrategyFile();
    s.cells[1] = "NNNNNNNNNN";
    return bj::formatStrategy(s);
}

// One save of the program, through its window: the file it replaces, what that file held before,
// how the window is opened (before the save is made to fail), the save itself, and where and how
// the window reports a failure.
struct Save {
    const char* name;
    const char* file;
    std::string oldContent;
    std::function<void(HardeningTest&, testsupport::TestApplication&)> open;
    std::function<void(HardeningTest&, testsupport::TestApplication&)> save;
    std::function<const tk::Label&(tk::Application&)> status;
    const char* failureText;
};

std::vector<Save> saves(const std::string& dir) {
    const auto at = [dir](const std::string& name) { return dir + "/" + name; };
    return {
        {"StrategyEditor", "tight.STR", otherStrategyText(),
         [at](HardeningTest&, testsupport::TestApplication& app) {
             auto& w = app.form<bj::frmStrategy>();
             app.scriptFileDialogs().choose(at("BaseStrategy.str"));
             w.strOpenFile.click();
         },
         [at](HardeningTest&, testsupport::TestApplication& app) {
             app.scriptFileDialogs().choose(at("tight.STR"));
             app.form<bj::frmStrategy>().strSave.click();
         },
         [](tk::Application& app) -> const tk::Label& { return app.form<bj::frmStrategy>().Label1; },
         "A Strategy File was not saved."},
        {"ScenarioEditor", "tight.SCN", bj::defaultScenarioFileText(),
         [](HardeningTest&, testsupport::TestApplication& app) { app.form<bj::frmScenario>(); },
         [at](HardeningTest&, testsupport::TestApplication& app) {
             app.scriptFileDialogs().choose(at("tight.SCN"));
             app.form<bj::frmScenario>().scnSave.click();
         },
         [](tk::Application& app) -> const tk::Label& { return app.form<bj::frmScenario>().Label1; },
         "A Scenario File was not saved."},
        {"CasinoEditor", "tight.CAS", bj::formatCasino({1, 11, 2}),
         [](HardeningTest&, testsupport::TestApplication& app) { app.form<bj::frmCasino>(); },
         [at](HardeningTest&, testsupport::TestApplication& app) {
             app.scriptFileDialogs().choose(at("tight.CAS"));
             app.form<bj::frmCasino>().mnuCasino[1].click();
         },
         [](tk::Application& app) -> const tk::Label& { return app.form<bj::frmCasino>().Label1; },
         "A Casino File was not saved."},
        {"InteractiveDump", "inter.dat", "an older dump\r\n",
         [](HardeningTest&, testsupport::TestApplication& app) { hardening::openWindow<bj::frmInteractive>(app); },
         [](HardeningTest&, testsupport::TestApplication& app) { app.form<bj::frmInteractive>().SaveData.click(); },
         [](tk::Application& app) -> const tk::Label& { return app.form<bj::frmInteractive>().lblSplit; },
         "Interactive Data Not Saved"},
        // The registry names "tight" files; the pick of the default strategy would rewrite it.
        {"SimulationPick", "BJCon.con", "tight\r\ntight\r\ntight\r\n",
         [](HardeningTest&, testsupport::TestApplication& app) { app.form<bj::frmSimulation>(); },
         [at](HardeningTest&, testsupport::TestApplication& app) {
             app.scriptFileDialogs().choose(at("BaseStrategy.str"));
             app.form<bj::frmSimulation>().mnuBJSel[0].click();
         },
         [](tk::Application& app) -> const tk::Label& { return app.form<bj::frmSimulation>().lblSplit; },
         "Could not write BJCon.con"},
        {"InteractiveSelectCasino", "BJCon.con", "BaseStrategy\r\nBaseScenario\r\ntight\r\n",
         [](HardeningTest&, testsupport::TestApplication& app) { hardening::openWindow<bj::frmInteractive>(app); },
         [at](HardeningTest&, testsupport::TestApplication& app) {
             app.scriptFileDialogs().choose(at("BaseCasino.cas"));
             app.form<bj::frmInteractive>().mnuInter[2].click();
         },
         [](tk::Application& app) -> const tk::Label& { return app.form<bj::frmInteractive>().lblSplit; },
         "Could not write BJCon.con"},
    };
}

// The control files that the registries and picks above name, each unless it is the file saved.
void putTightFiles(const std::string& saved) {
    const std::pair<const char*, std::string> files[] = {{"tight.str", bj::defaultStrategyFileText()},
                                                         {"tight.scn", bj::defaultScenarioFileText()},
                                                         {"tight.cas", bj::defaultCasinoFileText()}};
    for (const auto& [name, content] : files)
        if (!bj::sameNameIgnoringCase(name, saved)) hardening::put(name, content);
}

enum class Failure { LockedDirectory, LockedFile, DiskFull };

class FailedSave : public HardeningTest, public ::testing::WithParamInterface<std::tuple<int, Failure>> {};

TEST_P(FailedSave, KeepsTheOldFileAndSaysSo) {
    const auto [index, failure] = GetParam();
    const Save s = saves(dir())[static_cast<std::size_t>(index)];
    hardening::put(s.file, s.oldContent);
    putTightFiles(s.file);
    s.open(*this, app);
    const auto before = entries();

    switch (failure) {
        case Failure::LockedDirectory:
            if (!lockWorkingDirectory()) GTEST_SKIP() << "no way to make a directory unwritable here";
            break;
        case Failure::LockedFile:
            if (!lockFile(s.file)) GTEST_SKIP() << "no immutable attribute here";
            break;
        case Failure::DiskFull:
            limitFileSize(1);
            break;
    }
    s.save(*this, app);
    restoreFileSize();

    EXPECT_EQ(hardening::slurp(s.file), s.oldContent);
    EXPECT_EQ(entries(), before) << "no temporary file is left behind";
    const tk::Label& status = s.status(app);
    EXPECT_EQ(status.caption(), s.failureText);
    EXPECT_TRUE(status.visible());
}

std::string failedSaveName(const ::testing::TestParamInfo<std::tuple<int, Failure>>& info) {
    static const char* const kFailures[] = {"LockedDirectory", "LockedFile", "DiskFull"};
    return std::string(saves("")[static_cast<std::size_t>(std::get<0>(info.param))].name) + "_" +
           kFailures[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EverySave, FailedSave,
                         ::testing::Combine(::testing::Range(0, 6),
                                            ::testing::Values(Failure::LockedDirectory, Failure::LockedFile,
                                                              Failure::DiskFull)),
                         failedSaveName);

// ---- Letter case ------------------------------------------------------------------------------

// Every writer, with the file already there in another spelling: one file remains, with the new
// content, and the window reports success.
class CaseWriter : public HardeningTest, public ::testing::WithParamInterface<int> {};

TEST_P(CaseWriter, ReplacesTheOtherSpellingInsteadOfAddingOne) {
    const Save s = saves(dir())[static_cast<std::size_t>(GetParam())];
    // The same name in another letter case, as an older program or another writer left it.
    std::string other = s.file;
    for (char& c : other) c = std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : static_cast<char>(std::toupper(c));
    ASSERT_TRUE(bj::removeFile(s.file));
    hardening::put(other, s.oldContent);
    putTightFiles(s.file);
    s.open(*this, app);
    s.save(*this, app);

    const auto spellings = spellingsOf(s.file);
    ASSERT_EQ(spellings.size(), 1u) << "one file per name";
    EXPECT_NE(hardening::slurp(spellings[0]), s.oldContent);
    EXPECT_NE(s.status(app).caption(), s.failureText);
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, CaseWriter, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& info) { return saves("")[static_cast<std::size_t>(info.param)].name; });

// Every reader finds its file under another spelling of the name it asks for.
TEST_F(HardeningTest, EveryReaderFindsItsFileInAnyLetterCase) {
    // The run's loader: the registry names "Tight"; the files are spelled otherwise.
    ASSERT_TRUE(bj::removeFile("BJCon.con"));
    hardening::put("bjcon.CON", "Tight\r\nTight\r\nTight\r\n");
    hardening::put("TIGHT.STR", otherStrategyText());
    hardening::put("tight.SCN", bj::defaultScenarioFileText());
    hardening::put("tIGHT.cAS", bj::formatCasino({1, 3, 2}));
    auto& sim = app.form<bj::frmSimulation>();
    sim.mnuBJRun[0].click();
    const bj::ProgramState& st = app.state();
    EXPECT_EQ(st.CasinoFileName, "Tight");
    EXPECT_EQ(st.NumberOfDecks, 2);
    EXPECT_EQ(st.SplitsAllowed, 3);
    EXPECT_EQ(st.StrategyRowCells[1], "NNNNNNNNNN");
    EXPECT_EQ(st.TotalHands, st.SplitHands) << sim.lblSplit.caption();
    sim.unload();

    // The editors' Open and the casino pick, at a dialog path spelled otherwise.
    auto& strategy = app.form<bj::frmStrategy>();
    app.scriptFileDialogs().choose(dialogPath("tight.str"));
    strategy.strOpenFile.click();
    EXPECT_EQ(app.state().StrategyRowCells[1], "NNNNNNNNNN");
    auto& scenario = app.form<bj::frmScenario>();
    app.scriptFileDialogs().choose(dialogPath("TIGHT.scn"));
    scenario.scnOpenTry.click();
    EXPECT_EQ(scenario.Label1.caption(), "TIGHT Scenario file is open");
    auto& casino = app.form<bj::frmCasino>();
    app.scriptFileDialogs().choose(dialogPath("Tight.Cas"));
    casino.mnuCasino[0].click();
    EXPECT_EQ(casino.Label1.caption(), "Tight Casino file is open");
    EXPECT_EQ(app.state().SplitsAllowed, 3);

    // The dump and the help file.
    auto dumped = std::make_unique<bj::ProgramState>();
    dumped->ShoeDeckCount = dumped->NumberOfDecks = 2;
    dumped->PlayerBankroll = 123.5;
    hardening::put("INTER.DAT", *bj::formatInteractiveData(*dumped));
    auto recalled = std::make_unique<bj::ProgramState>();
    EXPECT_TRUE(bj::RecallInteractiveData(*recalled));
    EXPECT_EQ(recalled->PlayerBankroll, 123.5);
    namespace h = bj::help;
    hardening::put("bjhelp.DAT", h::encodeRecord("", 2, 2) + h::encodeRecord("#T#", 3, 3) + h::encodeRecord("Found", 0, 0));
    recalled->HelpTopic = "#T#";
    EXPECT_EQ(h::lookUpTopic(*recalled), "Found\r\n");

    // The default files are only looked for: another spelling counts, none is added.
    ASSERT_TRUE(bj::removeFile("BaseStrategy.str"));
    hardening::put("basestrategy.STR", otherStrategyText());
    EXPECT_TRUE(bj::EnsureDefaultStrategyFile());
    EXPECT_EQ(spellingsOf("BaseStrategy.str"), std::vector<std::string>{"basestrategy.STR"});
}

// A registry line is a base name in the working directory: one that leads out of it names no file,
// even when a file of that name lies there.
TEST_F(HardeningTest, RegistryNamesNeverLeaveTheWorkingDirectory) {
    std::filesystem::create_directory("work");
    std::filesystem::current_path("work");
    hardening::put("../outside.cas", bj::formatCasino({1, 3, 2}));
    for (const char* name : {"BaseStrategy.str", "BaseScenario.scn", "BaseCasino.cas"})
        std::filesystem::copy_file(std::string("../") + name, name);
    hardening::put("BJCon.con", "BaseStrategy\r\nBaseScenario\r\n../outside\r\n");
    auto& sim = app.form<bj::frmSimulation>();
    sim.mnuBJRun[0].click();
    EXPECT_EQ(sim.lblSplit.caption(), "Could not read ../outside.cas");
    EXPECT_EQ(app.state().TotalHands, 0);
    sim.unload();
    auto& table = hardening::openWindow<bj::frmInteractive>(app);
    EXPECT_EQ(table.lblSplit.caption(), "Could not read ../outside.cas");
    EXPECT_FALSE(table.comDeal.enabled());
    std::filesystem::current_path("..");
}

// Restart deletes the dump in every spelling.
TEST_F(HardeningTest, RestartDeletesTheDumpInEverySpelling) {
    auto& w = hardening::openWindow<bj::frmInteractive>(app);
    hardening::put("INTER.dat", "x");
    hardening::put("inter.DAT", "y");
    w.RestartInteractive.click();
    EXPECT_TRUE(spellingsOf("inter.dat").empty());
}

}  // namespace
