// Saves that fail keep the old file byte for byte and say so in their window; names that differ
// only in letter case are one file for every reader and every writer.

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "HostileFiles.h"
#include "control/ControlFiles.h"
#include "control/frmBJMain.h"
#include "editors/frmCasino.h"
#include "editors/frmScenario.h"
#include "editors/frmStrategy.h"
#include "help/HelpFile.h"
#include "help/HelpRecord.h"
#include "interactive/InteractiveData.h"
#include "interactive/frmInteractive.h"
#include "simulation/frmSimulation.h"
#include "stats/frmCasinoRules.h"
#include "state/Files.h"

namespace {

using hostile::HostileFilesTest;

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
    std::function<void(HostileFilesTest&, testsupport::TestApplication&)> open;
    std::function<void(HostileFilesTest&, testsupport::TestApplication&)> save;
    std::function<const tk::Label&(tk::Application&)> status;
    const char* failureText;
};

std::vector<Save> saves(const std::string& dir) {
    const auto at = [dir](const std::string& name) { return dir + "/" + name; };
    return {
        {"StrategyEditor", "tight.STR", otherStrategyText(),
         [at](HostileFilesTest&, testsupport::TestApplication& app) {
             auto& w = app.form<bj::frmStrategy>();
             app.scriptFileDialogs().choose(at("BaseStrategy.str"));
             w.strOpenFile.click();
         },
         [at](HostileFilesTest&, testsupport::TestApplication& app) {
             app.scriptFileDialogs().choose(at("tight.STR"));
             app.form<bj::frmStrategy>().strSave.click();
         },
         [](tk::Application& app) -> const tk::Label& { return app.form<bj::frmStrategy>().Label1; },
         "A Strategy File was not saved."},
        {"ScenarioEditor", "tight.SCN", bj::defaultScenarioFileText(),
         [](HostileFilesTest&, testsupport::TestApplication& app) { app.form<bj::frmScenario>(); },
         [at](HostileFilesTest&, testsupport::TestApplication& app) {
             app.scriptFileDialogs().choose(at("tight.SCN"));
             app.form<bj::frmScenario>().scnSave.click();
         },
         [](tk::Application& app) -> const tk::Label& { return app.form<bj::frmScenario>().Label1; },
         "A Scenario File was not saved."},
        {"CasinoEditor", "tight.CAS", bj::formatCasino({1, 11, 2}),
         [](HostileFilesTest&, testsupport::TestApplication& app) { app.form<bj::frmCasino>(); },
         [at](HostileFilesTest&, testsupport::TestApplication& app) {
             app.scriptFileDialogs().choose(at("tight.CAS"));
             app.form<bj::frmCasino>().mnuCasino[1].click();
         },
         [](tk::Application& app) -> const tk::Label& { return app.form<bj::frmCasino>().Label1; },
         "A Casino File was not saved."},
        {"InteractiveDump", "inter.dat", "an older dump\r\n",
         [](HostileFilesTest&, testsupport::TestApplication& app) { hostile::openWindow<bj::frmInteractive>(app); },
         [](HostileFilesTest&, testsupport::TestApplication& app) { app.form<bj::frmInteractive>().SaveData.click(); },
         [](tk::Application& app) -> const tk::Label& { return app.form<bj::frmInteractive>().lblSplit; },
         "Interactive Data Not Saved"},
        // The registry names "tight" files; the pick of the default strategy would rewrite it.
        {"SimulationPick", "BJCon.con", "tight\r\ntight\r\ntight\r\n",
         [](HostileFilesTest&, testsupport::TestApplication& app) { app.form<bj::frmSimulation>(); },
         [at](HostileFilesTest&, testsupport::TestApplication& app) {
             app.scriptFileDialogs().choose(at("BaseStrategy.str"));
             app.form<bj::frmSimulation>().mnuBJSel[0].click();
         },
         [](tk::Application& app) -> const tk::Label& { return app.form<bj::frmSimulation>().lblSplit; },
         "Could not write BJCon.con"},
        {"InteractiveSelectCasino", "BJCon.con", "BaseStrategy\r\nBaseScenario\r\ntight\r\n",
         [](HostileFilesTest&, testsupport::TestApplication& app) { hostile::openWindow<bj::frmInteractive>(app); },
         [at](HostileFilesTest&, testsupport::TestApplication& app) {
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
        if (!bj::sameNameIgnoringCase(name, saved)) hostile::put(name, content);
}

enum class Failure { LockedDirectory, LockedFile, DiskFull };

class FailedSave : public HostileFilesTest, public ::testing::WithParamInterface<std::tuple<int, Failure>> {};

TEST_P(FailedSave, KeepsTheOldFileAndSaysSo) {
    const auto [index, failure] = GetParam();
    const Save s = saves(dir())[static_cast<std::size_t>(index)];
    hostile::put(s.file, s.oldContent);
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

    EXPECT_EQ(hostile::slurp(s.file), s.oldContent);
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
class CaseWriter : public HostileFilesTest, public ::testing::WithParamInterface<int> {};

TEST_P(CaseWriter, ReplacesTheOtherSpellingInsteadOfAddingOne) {
    const Save s = saves(dir())[static_cast<std::size_t>(GetParam())];
    // The same name in another letter case, as an older program or another writer left it.
    std::string other = s.file;
    for (char& c : other) c = std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : static_cast<char>(std::toupper(c));
    ASSERT_TRUE(bj::removeFile(s.file));
    hostile::put(other, s.oldContent);
    putTightFiles(s.file);
    s.open(*this, app);
    s.save(*this, app);

    const auto spellings = spellingsOf(s.file);
    ASSERT_EQ(spellings.size(), 1u) << "one file per name";
    EXPECT_NE(hostile::slurp(spellings[0]), s.oldContent);
    EXPECT_NE(s.status(app).caption(), s.failureText);
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, CaseWriter, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& info) { return saves("")[static_cast<std::size_t>(info.param)].name; });

// Every reader finds its file under another spelling of the name it asks for.
TEST_F(HostileFilesTest, EveryReaderFindsItsFileInAnyLetterCase) {
    // The run's loader: the registry names "Tight"; the files are spelled otherwise.
    ASSERT_TRUE(bj::removeFile("BJCon.con"));
    hostile::put("bjcon.CON", "Tight\r\nTight\r\nTight\r\n");
    hostile::put("TIGHT.STR", otherStrategyText());
    hostile::put("tight.SCN", bj::defaultScenarioFileText());
    hostile::put("tIGHT.cAS", bj::formatCasino({1, 3, 2}));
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
    dumped->SplitsAllowed = 4;
    dumped->PlayerBankroll = 123.5;
    hostile::put("INTER.DAT", *bj::formatInteractiveData(*dumped));
    auto recalled = std::make_unique<bj::ProgramState>();
    EXPECT_TRUE(bj::RecallInteractiveData(*recalled));
    EXPECT_EQ(recalled->PlayerBankroll, 123.5);
    namespace h = bj::help;
    hostile::put("bjhelp.DAT", h::encodeRecord("", 2, 2) + h::encodeRecord("#T#", 3, 3) + h::encodeRecord("Found", 0, 0));
    recalled->HelpTopic = "#T#";
    EXPECT_EQ(h::lookUpTopic(*recalled), "Found\r\n");

    // The default files are only looked for: another spelling counts, none is added.
    ASSERT_TRUE(bj::removeFile("BaseStrategy.str"));
    hostile::put("basestrategy.STR", otherStrategyText());
    EXPECT_TRUE(bj::EnsureDefaultStrategyFile());
    EXPECT_EQ(spellingsOf("BaseStrategy.str"), std::vector<std::string>{"basestrategy.STR"});
}

// A registry line is a base name in the working directory: one that leads out of it names no file,
// even when a file of that name lies there.
TEST_F(HostileFilesTest, RegistryNamesNeverLeaveTheWorkingDirectory) {
    std::filesystem::create_directory("work");
    std::filesystem::current_path("work");
    hostile::put("../outside.cas", bj::formatCasino({1, 3, 2}));
    for (const char* name : {"BaseStrategy.str", "BaseScenario.scn", "BaseCasino.cas"})
        std::filesystem::copy_file(std::string("../") + name, name);
    hostile::put("BJCon.con", "BaseStrategy\r\nBaseScenario\r\n../outside\r\n");
    auto& sim = app.form<bj::frmSimulation>();
    sim.mnuBJRun[0].click();
    EXPECT_EQ(sim.lblSplit.caption(), "Could not read ../outside.cas");
    EXPECT_EQ(app.state().TotalHands, 0);
    sim.unload();
    auto& table = hostile::openWindow<bj::frmInteractive>(app);
    EXPECT_EQ(table.lblSplit.caption(), "Could not read ../outside.cas");
    EXPECT_FALSE(table.comDeal.enabled());
    std::filesystem::current_path("..");
}

// Restart deletes the dump in every spelling.
TEST_F(HostileFilesTest, RestartDeletesTheDumpInEverySpelling) {
    auto& w = hostile::openWindow<bj::frmInteractive>(app);
    hostile::put("INTER.dat", "x");
    hostile::put("inter.DAT", "y");
    w.RestartInteractive.click();
    EXPECT_TRUE(spellingsOf("inter.dat").empty());
}

}  // namespace

namespace {

// Releases an open that waits on a named pipe: when the code under test has not come back within
// a few seconds, a writer opens the pipe again and again (each open lets a waiting reader go on,
// and its close ends the reader's data), so the test fails instead of hanging.
class PipeWatchdog {
public:
    explicit PipeWatchdog(std::string path) : path_(std::move(path)), thread_([this] { run(); }) {}
    ~PipeWatchdog() { finish(); }
    // Whether the watchdog had to release a waiting open.
    bool finish() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
        return released_;
    }

private:
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::seconds(3), [this] { return done_; })) return;
        released_ = true;
        while (!done_) {
            lock.unlock();
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
            lock.lock();
            wake_.wait_for(lock, std::chrono::milliseconds(1), [this] { return done_; });
        }
    }

    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> released_{false};
    std::thread thread_;
};

enum class NotAFile { Pipe, Folder, Device };

// What stands in a file's place: a named pipe, a folder, or a link to a device that never ends.
void makeNotAFile(NotAFile kind, const std::string& name) {
    std::filesystem::remove(name);
    switch (kind) {
        case NotAFile::Pipe: ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); break;
        case NotAFile::Folder: std::filesystem::create_directory(name); break;
        case NotAFile::Device: std::filesystem::create_symlink("/dev/zero", name); break;
    }
}

// Each file the program opens, how the program is brought to open it, and what it then shows.
struct Opener {
    const char* name;
    const char* file;
    std::function<void(const std::string& dir, testsupport::TestApplication&)> open;
};

std::vector<Opener> openers() {
    const auto runLoad = [](const char* registry, const char* shown) {
        return [registry, shown](const std::string&, testsupport::TestApplication& app) {
            hostile::put("BJCon.con", registry);
            auto& sim = app.form<bj::frmSimulation>();
            sim.mnuBJRun[0].click();
            EXPECT_EQ(sim.lblSplit.caption(), std::string("Could not read ") + shown);
            EXPECT_EQ(app.state().TotalHands, 0);
        };
    };
    return {
        {"StrategyOfARun", "Basic8.str", runLoad("Basic8\r\nBaseScenario\r\nBaseCasino\r\n", "Basic8.str")},
        {"ScenarioOfARun", "Long.scn", runLoad("BaseStrategy\r\nLong\r\nBaseCasino\r\n", "Long.scn")},
        {"CasinoOfARun", "High.cas", runLoad("BaseStrategy\r\nBaseScenario\r\nHigh\r\n", "High.cas")},
        {"RegistryOfTheTable", "BJCon.con",
         [](const std::string&, testsupport::TestApplication& app) {
             auto& w = hostile::openWindow<bj::frmInteractive>(app);
             EXPECT_EQ(w.lblSplit.caption(), "Could not read BJCon.con");
             EXPECT_FALSE(w.comDeal.enabled());
         }},
        {"RegistryStep", "BJCon.con",
         [](const std::string&, testsupport::TestApplication& app) {
             bj::LoadControlFileRegistry(app.state());
             EXPECT_EQ(bj::registryNamesOf(app.state()), bj::defaultRegistryNames());
         }},
        {"DefaultStrategy", "BaseStrategy.str",
         [](const std::string&, testsupport::TestApplication& app) {
             auto& w = hostile::openWindow<bj::frmInteractive>(app);
             EXPECT_EQ(w.lblSplit.caption(), "Could not read BaseStrategy.str");
         }},
        {"DefaultCasino", "BaseCasino.cas",
         [](const std::string&, testsupport::TestApplication& app) {
             bj::LoadDefaultCasinoFile(app.state());
             EXPECT_EQ(bj::casinoOf(app.state()), bj::defaultCasinoFile());
         }},
        {"StrategyEditorOpen", "Tight.str",
         [](const std::string& dir, testsupport::TestApplication& app) {
             auto& w = app.form<bj::frmStrategy>();
             app.scriptFileDialogs().choose(dir + "/Tight.str");
             w.strOpenFile.click();
             EXPECT_EQ(w.Label1.caption(), "File selected could not be read");
         }},
        {"ScenarioEditorOpen", "Tight.scn",
         [](const std::string& dir, testsupport::TestApplication& app) {
             auto& w = app.form<bj::frmScenario>();
             app.scriptFileDialogs().choose(dir + "/Tight.scn");
             w.scnOpenTry.click();
             EXPECT_EQ(w.Label1.caption(), "File selected could not be read");
         }},
        {"CasinoPick", "Tight.cas",
         [](const std::string& dir, testsupport::TestApplication& app) {
             auto& w = app.form<bj::frmCasino>();
             app.scriptFileDialogs().choose(dir + "/Tight.cas");
             w.mnuCasino[0].click();
             EXPECT_EQ(w.Label1.caption(), "No Casino file was Opened");
         }},
        {"Dump", "inter.dat",
         [](const std::string&, testsupport::TestApplication& app) {
             auto& w = hostile::openWindow<bj::frmInteractive>(app);
             w.RecallData.click();
             EXPECT_EQ(w.lblSplit.caption(), "No Interactive Data Found");
         }},
        {"HelpFile", "BJHelp.dat",
         [](const std::string&, testsupport::TestApplication& app) {
             app.state().HelpTopic = "#Casino#";
             EXPECT_EQ(bj::help::lookUpTopic(app.state()), "Could not read BJHelp.dat");
         }},
        {"CasinoWindow", "BaseCasino.cas",
         [](const std::string&, testsupport::TestApplication& app) {
             auto& w = hostile::openWindow<bj::frmCasino>(app);
             EXPECT_EQ(w.Label1.caption(), "Could not read BaseCasino.cas");
             EXPECT_EQ(bj::casinoOf(app.state()), bj::defaultCasinoFile());
         }},
        {"SimulationCasinoPick", "Tight.cas",
         [](const std::string& dir, testsupport::TestApplication& app) {
             auto& sim = app.form<bj::frmSimulation>();
             app.scriptFileDialogs().choose(dir + "/Tight.cas");
             sim.mnuBJSel[2].click();
             EXPECT_EQ(sim.lblSplit.caption(), "Could not read Tight.cas");
             EXPECT_EQ(app.state().CasinoFileName, "BaseCasino");
         }},
        {"TableCasinoPick", "Tight.cas",
         [](const std::string& dir, testsupport::TestApplication& app) {
             auto& w = hostile::openWindow<bj::frmInteractive>(app);
             app.scriptFileDialogs().choose(dir + "/Tight.cas");
             w.mnuInter[2].click();
             EXPECT_EQ(w.lblSplit.caption(), "Could not read Tight.cas");
             EXPECT_TRUE(w.comDeal.enabled());  // on the default casino
         }},
    };
}

void PrintTo(const Opener& o, std::ostream* os) { *os << o.name; }

class NotARegularFile : public HostileFilesTest,
                        public ::testing::WithParamInterface<std::tuple<NotAFile, Opener>> {};

TEST_P(NotARegularFile, IsUnreadableAtOnce) {
    const auto& [kind, opener] = GetParam();
    makeNotAFile(kind, opener.file);
    std::unique_ptr<PipeWatchdog> watchdog;
    if (kind == NotAFile::Pipe) watchdog = std::make_unique<PipeWatchdog>(dialogPath(opener.file));
    opener.open(dir(), app);
    if (watchdog) {
        EXPECT_FALSE(watchdog->finish()) << "the open waited for a writer";
    }
    // It is still there, as it was: nothing was written in its place.
    std::error_code ec;
    const auto status = std::filesystem::status(opener.file, ec);
    EXPECT_EQ(status.type(), kind == NotAFile::Pipe     ? std::filesystem::file_type::fifo
                             : kind == NotAFile::Folder ? std::filesystem::file_type::directory
                                                        : std::filesystem::file_type::character);
}

INSTANTIATE_TEST_SUITE_P(EveryFile, NotARegularFile,
                         ::testing::Combine(::testing::Values(NotAFile::Pipe, NotAFile::Folder, NotAFile::Device),
                                            ::testing::ValuesIn(openers())),
                         [](const auto& info) {
                             const NotAFile kind = std::get<0>(info.param);
                             return std::string(kind == NotAFile::Pipe ? "Pipe" : kind == NotAFile::Folder ? "Folder" : "Device") +
                                    std::get<1>(info.param).name;
                         });

}  // namespace

namespace {

// A name from the registry or the file dialog shows in a message with its control bytes escaped.
TEST_F(HostileFilesTest, MessagesShowFileNamesPrintable) {
    hostile::put("BJCon.con", "BaseStrategy\r\nBaseScenario\r\nhi\x1b[2J\tgh\r\n");
    auto& sim = app.form<bj::frmSimulation>();
    sim.mnuBJRun[0].click();
    EXPECT_EQ(sim.lblSplit.caption(), "Could not read hi\\x1B[2J\\x09gh.cas");
    // The data windows that name the current files.
    sim.mnuBJDisplay[6].click();
    EXPECT_EQ(app.form<bj::frmCasinoRules>().Label1.caption(), "Casino File is hi\\x1B[2J\\x09gh");
    sim.unload();
    auto& table = hostile::openWindow<bj::frmInteractive>(app);
    EXPECT_EQ(table.lblSplit.caption(), "Could not read hi\\x1B[2J\\x09gh.cas");
    table.unload();

    const std::string name = "tab\there\x7f";
    hostile::put(name + ".cas", bj::defaultCasinoFileText());
    auto& casino = app.form<bj::frmCasino>();
    app.scriptFileDialogs().choose(dialogPath(name + ".cas"));
    casino.mnuCasino[0].click();
    EXPECT_EQ(casino.Label1.caption(), "tab\\x09here\\x7F Casino file is open");
    app.scriptFileDialogs().choose(dialogPath(name + ".CAS"));
    casino.mnuCasino[1].click();
    EXPECT_EQ(casino.Label1.caption(), "tab\\x09here\\x7F Casino file was saved");
    EXPECT_EQ(hostile::slurp(name + ".cas"), bj::defaultCasinoFileText());
}

// A registry line longer than any file name is no registry: the table says so instead of showing
// megabytes of it, and the main window's step writes the default registry.
TEST_F(HostileFilesTest, AnEnormousRegistryLineMakesTheRegistryUnreadable) {
    hostile::put("BJCon.con", "BaseStrategy\r\nBaseScenario\r\n" + std::string(10'000'000, 'x') + "\r\n");
    auto& table = hostile::openWindow<bj::frmInteractive>(app);
    EXPECT_EQ(table.lblSplit.caption(), "Could not read BJCon.con");
    EXPECT_FALSE(table.comDeal.enabled());
    bj::LoadControlFileRegistry(app.state());
    EXPECT_EQ(hostile::slurp("BJCon.con"), bj::defaultRegistryText());
}

}  // namespace

namespace {

// A "BaseCasino.cas" that holds its three rules, one of them a value no run can use, is the user's
// file: the main window's activation leaves it as it is and uses the default rules, and the play
// windows say they could not read it.
class UsersBaseCasino : public HostileFilesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UsersBaseCasino, IsNeverOverwritten) {
    const std::string content = GetParam();
    hostile::put("BaseCasino.cas", content);
    app.state().SplitsAllowed = 7;
    hostile::openWindow<bj::frmBJMain>(app);
    EXPECT_EQ(hostile::slurp("BaseCasino.cas"), content);
    EXPECT_EQ(bj::casinoOf(app.state()), bj::defaultCasinoFile());
    auto& sim = app.form<bj::frmSimulation>();
    sim.mnuBJRun[0].click();
    EXPECT_EQ(sim.lblSplit.caption(), "Could not read BaseCasino.cas");
    sim.unload();
    auto& table = hostile::openWindow<bj::frmInteractive>(app);
    EXPECT_EQ(table.lblSplit.caption(), "Could not read BaseCasino.cas");
    EXPECT_FALSE(table.comDeal.enabled());
    table.unload();
    EXPECT_EQ(hostile::slurp("BaseCasino.cas"), content);
}

INSTANTIATE_TEST_SUITE_P(Refused, UsersBaseCasino, ::testing::Values(" 1  4  8.5 \r\n", " 0  4  9 \r\n", " 1  0.5  8 \r\n"));

}  // namespace

namespace {

// A default control file that is a symbolic link to a file not yet made (kept elsewhere, say, and
// not there yet) is missing, as the registry is: the default content is written to the link's
// target, the link stays, and the user's registry is kept. Each window that makes the file does so.
struct DanglingDefault {
    const char* name;
    const char* file;
    const char* target;  // where the link leads; its folder exists
    std::string content;
    std::function<void(testsupport::TestApplication&)> open;
};

std::vector<DanglingDefault> danglingDefaults() {
    const auto mainWindow = [](testsupport::TestApplication& app) { hostile::openWindow<bj::frmBJMain>(app); };
    return {
        {"StrategyByTheMainWindow", "BaseStrategy.str", "store/mine.str", bj::defaultStrategyFileText(), mainWindow},
        {"ScenarioByTheMainWindow", "BaseScenario.scn", "mine.scn", bj::defaultScenarioFileText(), mainWindow},
        {"CasinoByTheMainWindow", "BaseCasino.cas", "store/mine.cas", bj::defaultCasinoFileText(), mainWindow},
        {"StrategyByItsWindow", "BaseStrategy.str", "store/mine.str", bj::defaultStrategyFileText(),
         [](testsupport::TestApplication& app) { hostile::openWindow<bj::frmStrategy>(app); }},
        {"ScenarioByItsWindow", "BaseScenario.scn", "store/mine.scn", bj::defaultScenarioFileText(),
         [](testsupport::TestApplication& app) { hostile::openWindow<bj::frmScenario>(app); }},
        {"CasinoByItsWindow", "BaseCasino.cas", "store/mine.cas", bj::defaultCasinoFileText(),
         [](testsupport::TestApplication& app) {
             auto& w = hostile::openWindow<bj::frmCasino>(app);
             EXPECT_EQ(w.Label1.caption(), "No Casino file is open");
         }},
    };
}

void PrintTo(const DanglingDefault& d, std::ostream* os) { *os << d.name; }

class DanglingDefaultLink : public HostileFilesTest, public ::testing::WithParamInterface<DanglingDefault> {};

TEST_P(DanglingDefaultLink, IsWrittenThroughToItsTarget) {
    const DanglingDefault& d = GetParam();
    const std::string registry = "Mine\r\nMine\r\nMine\r\n";
    hostile::put("BJCon.con", registry);
    std::filesystem::create_directory("store");
    ASSERT_TRUE(bj::removeFile(d.file));
    std::filesystem::create_symlink(d.target, d.file);
    d.open(app);
    EXPECT_TRUE(std::filesystem::is_symlink(d.file));
    EXPECT_EQ(std::filesystem::read_symlink(d.file), d.target);
    ASSERT_TRUE(std::filesystem::exists(d.target));
    EXPECT_EQ(hostile::slurp(d.target), d.content);
    EXPECT_EQ(hostile::slurp("BJCon.con"), registry);
}

INSTANTIATE_TEST_SUITE_P(EveryDefaultFile, DanglingDefaultLink, ::testing::ValuesIn(danglingDefaults()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
