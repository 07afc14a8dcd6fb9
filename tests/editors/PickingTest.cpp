// Picking a control file through an editor window's file dialog.

#include <filesystem>
#include <functional>
#include <vector>

#include "EditorTest.h"
#include "editors/frmCasino.h"
#include "editors/frmScenario.h"
#include "editors/frmStrategy.h"
#include "editors/frmStrategyUpdate.h"

namespace {

using PickingTest = EditorTest;

// Both name tests read these rows. The baseName of a refused row is not compared with anything, so
// it stays empty there.
struct NameCase {
    std::string path;          // what the dialog returns; empty = cancel
    int flag;
    std::string baseName;      // when accepted
    std::string message;       // Label1 afterwards; empty = unchanged
};

// Strategy and scenario picks read nothing, so a name of a file that does not exist is accepted.
TEST_F(PickingTest, StrategyPickJudgesTheChosenName) {
    // The last extension decides, in any case of letters, and a name with no extension passes. The
    // base name ends at the first dot: a.b.str is accepted for its .str and gives "a", while
    // notes.txt is refused.
    const NameCase cases[] = {
        {"/games/tight.str", 1, "tight", ""},
        {"/games/Tight.Str", 1, "Tight", ""},
        {"/games/a.b.str", 1, "a", ""},
        {"/games/mystrat", 1, "mystrat", ""},
        {"/games/notes.txt", 0, "", "File selected is not a Strategy File"},
        {"/games/tight.scn", 0, "", "File selected is not a Strategy File"},
        {"", 0, "", "No Strategy file was Opened"},
    };
    // One window serves all the rows, so whatever a row leaves in the label, the state or the
    // buttons is still there for the next one.
    auto& w = app.form<bj::frmStrategy>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // These marker values make "unchanged" visible: without them, a caption or name left by an
        // earlier row could pass for the result of this one.
        w.Label1.setCaption("before");
        app.state().SelectedStrategyFile = "previous";
        // The dialog's answer has to be queued before the call that opens it. SelectStrategyFile
        // takes one answer per call, so each row queues exactly one.
        c.path.empty() ? dialogs->cancel() : dialogs->choose(c.path);
        w.SelectStrategyFile();
        EXPECT_EQ(app.state().StrategyFileSelected, c.flag);
        // A refused or cancelled pick drops the flag to 0 but leaves the earlier name in place.
        // Code that needs to know whether a pick succeeded must read the flag, not the name.
        EXPECT_EQ(app.state().SelectedStrategyFile, c.flag ? c.baseName : "previous");
        EXPECT_EQ(w.Label1.caption(), c.message.empty() ? "before" : c.message);
        // Change and Save follow the flag both ways: the accepted rows come first and switch them
        // on, so the refused rows show that they are switched off again.
        EXPECT_EQ(w.strChange.enabled(), c.flag == 1);
        EXPECT_EQ(w.strSave.enabled(), c.flag == 1);
    }
    // The last row is the cancelled one, so this also shows that the request is recorded when the
    // user picks nothing.
    const auto& req = dialogs->requests().back();
    EXPECT_FALSE(req.save);
    EXPECT_EQ(req.title, "Select a Strategy File");
    EXPECT_EQ(req.description, "Strategy Files");
    EXPECT_EQ(req.pattern, "*.str");
}

TEST_F(PickingTest, ScenarioPickJudgesTheChosenName) {
    // In x.str.scn the ending .scn is what gets the name accepted, and the cut at the first dot
    // then leaves "x". The strategy ending in the middle plays no part.
    const NameCase cases[] = {
        {"/games/loose.scn", 1, "loose", ""},
        {"/games/Loose.SCN", 1, "Loose", ""},
        {"/games/x.str.scn", 1, "x", ""},
        {"/games/bare", 1, "bare", ""},
        {"/games/loose.str", 0, "", "File selected is not a Scenario File"},
        {"", 0, "", "No Scenario file was Opened"},
    };
    auto& w = app.form<bj::frmScenario>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        w.Label1.setCaption("before");
        c.path.empty() ? dialogs->cancel() : dialogs->choose(c.path);
        w.SelectScenarioFile();
        EXPECT_EQ(app.state().ScenarioFileSelected, c.flag);
        // For a refused row only the flag and the caption are checked; what the selected name
        // holds then is left open here, unlike in the strategy test.
        if (c.flag) {
            EXPECT_EQ(app.state().SelectedScenarioFile, c.baseName);
        }
        EXPECT_EQ(w.Label1.caption(), c.message.empty() ? "before" : c.message);
    }
    EXPECT_EQ(dialogs->requests().back().title, "Select a Scenario File");
    EXPECT_EQ(dialogs->requests().back().pattern, "*.scn");
}

TEST_F(PickingTest, CasinoPickReadsTheRulesOrChangesNothing) {
    auto& w = app.form<bj::frmCasino>();  // its load reads BaseCasino.cas: 0, 4, 8
    auto& st = app.state();
    // The starting value must differ from the 11 expected below, or the checks after the pick
    // would pass even if the picked file were not read. An assertion stops the test if that base
    // is wrong.
    ASSERT_EQ(st.SplitsAllowed, 4);

    // A casino pick opens the file and takes its numbers into the state, so this path must lead to
    // a real fixture, where the other two editors accept invented names.
    dialogs->choose(data("picked.cas"));
    w.SelectCasinoFile();
    EXPECT_EQ(st.CasinoFileSelected, 1);
    EXPECT_EQ(st.SelectedCasinoFile, "picked");
    EXPECT_EQ(st.DealerStopRule, 1);
    EXPECT_EQ(st.SplitsAllowed, 11);
    EXPECT_EQ(st.NumberOfDecks, 2);
    EXPECT_EQ(w.Label1.caption(), "picked Casino file is open");
    EXPECT_EQ(dialogs->requests().back().title, "Select a Casino File");
    EXPECT_EQ(dialogs->requests().back().pattern, "*.cas");

    // The rows fail at different stages: a file with too few numbers, a file that is not there, a
    // wrong last extension and a cancel. Only the wrong extension has its own message; the other
    // three share one.
    const struct {
        std::string path;
        std::string message;
    } failures[] = {
        {data("two_numbers.cas"), "No Casino file was Opened"},
        {data("no_such_file.cas"), "No Casino file was Opened"},
        {data("picked.cas.txt"), "File selected is not a Casino File"},
        {"", "No Casino file was Opened"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.path);
        f.path.empty() ? dialogs->cancel() : dialogs->choose(f.path);
        w.SelectCasinoFile();
        // The flag falls to 0 while the name and the three rules stay those of picked.cas. A
        // reader that stored values one by one while reading would break this on two_numbers.cas.
        EXPECT_EQ(st.CasinoFileSelected, 0);
        EXPECT_EQ(st.SelectedCasinoFile, "picked");
        EXPECT_EQ(st.DealerStopRule, 1);
        EXPECT_EQ(st.SplitsAllowed, 11);
        EXPECT_EQ(st.NumberOfDecks, 2);
        EXPECT_EQ(w.Label1.caption(), f.message);
    }
}

// The way the simulation and interactive windows pick: load the editor, hide it, pick, unload.
TEST_F(PickingTest, PickThroughAHiddenEditorWindow) {
    app.registerForm<CallerForm>();
    auto& caller = app.form<CallerForm>();
    auto& st = app.state();
    // The answers are used in the order they are queued, so they must match the order of the picks
    // below: strategy, scenario, casino. The second ends in .txt to make the scenario pick fail
    // between two that succeed.
    dialogs->choose("/elsewhere/tight.str");
    dialogs->choose("/elsewhere/notes.txt");
    dialogs->choose(data("hard_unlimited_6.cas"));

    app.runEvent([&] {
        auto& s = app.form<bj::frmStrategy>();
        s.hide();
        s.SelectStrategyFile();
        s.unload();
        auto& c = app.form<bj::frmScenario>();
        // Loading the scenario editor shows it, so the hide has to come after app.form and before
        // the pick.
        c.hide();
        c.SelectScenarioFile();
        // The caption must be read before unload, because the form and its label are gone
        // afterwards; the results in the program state outlive the window and are checked after
        // the event.
        EXPECT_EQ(c.Label1.caption(), "File selected is not a Scenario File");
        c.unload();
        auto& k = app.form<bj::frmCasino>();
        k.hide();
        k.SelectCasinoFile();
        k.unload();
    });
    EXPECT_EQ(st.StrategyFileSelected, 1);
    EXPECT_EQ(st.SelectedStrategyFile, "tight");
    EXPECT_EQ(st.ScenarioFileSelected, 0);
    EXPECT_EQ(st.CasinoFileSelected, 1);
    EXPECT_EQ(st.SelectedCasinoFile, "hard_unlimited_6");
    EXPECT_EQ(st.SplitsAllowed, 11);
    EXPECT_EQ(st.NumberOfDecks, 6);
    // find only looks for a loaded form. Calling app.form here would load the editor again and
    // hide the fact that it had been unloaded.
    EXPECT_EQ(app.find<bj::frmStrategy>(), nullptr);
    EXPECT_EQ(app.find<bj::frmScenario>(), nullptr);
    EXPECT_EQ(app.find<bj::frmCasino>(), nullptr);
    EXPECT_EQ(app.activeForm(), &caller);
    EXPECT_FALSE(app.finished());
}

}  // namespace

namespace {

// ---- Save, the same dialog step in the three editors --------------------------------------------

struct SaveCase {
    // Also used as the test name's suffix and in failure output, so it must be unique and made of
    // letters, digits or underscores.
    const char* kind;      // "Strategy", as the messages name it
    const char* pattern;   // the dialog's pattern
    const char* savedAs;   // the bare name's file, extension in capitals
    bool dialogKeepsName;  // the dialog's file name becomes savedAs (else it keeps the path chosen)
    // A pointer to member lets one test body set and read the right name in each editor's state,
    // as app.state().*c.selected.
    std::string bj::ProgramState::*selected;
    // Opens the window ready to save; then saves it; then its Label1 and its dialog.
    std::function<void(testsupport::TestApplication&)> open;
    std::function<void(tk::Application&)> save;
    std::function<tk::Form&(tk::Application&)> window;
};

// The rows are built when the tests are registered, before any test has an application. They
// therefore hold functions that take the application and look the window up, not references to
// windows or controls.
std::vector<SaveCase> saveCases() {
    return {
        {"Strategy", "*.str", "my.STR", false, &bj::ProgramState::SelectedStrategyFile,
         [](testsupport::TestApplication& app) {
             // The window creates BaseStrategy.str; Save is on once a file is open.
             app.form<bj::frmStrategy>();
             app.scriptFileDialogs().choose((std::filesystem::current_path() / "BaseStrategy.str").string());
             app.form<bj::frmStrategy>().strOpenFile.click();
         },
         [](tk::Application& app) { app.form<bj::frmStrategy>().strSave.click(); },
         [](tk::Application& app) -> tk::Form& { return app.form<bj::frmStrategy>(); }},
        {"Scenario", "*.scn", "my.SCN", true, &bj::ProgramState::SelectedScenarioFile,
         [](testsupport::TestApplication& app) { app.form<bj::frmScenario>(); },
         [](tk::Application& app) { app.form<bj::frmScenario>().scnSave.click(); },
         [](tk::Application& app) -> tk::Form& { return app.form<bj::frmScenario>(); }},
        {"Casino", "*.cas", "my.CAS", true, &bj::ProgramState::SelectedCasinoFile,
         [](testsupport::TestApplication& app) { app.form<bj::frmCasino>(); },
         [](tk::Application& app) { app.form<bj::frmCasino>().mnuCasino[1].click(); },
         [](tk::Application& app) -> tk::Form& { return app.form<bj::frmCasino>(); }},
    };
}

// The pointer casts give null for another type and fall through to the next. The last is a
// reference cast, so a form that is none of the three throws std::bad_cast instead of returning a
// wrong label.
const tk::Label& label1(tk::Form& f) {
    if (auto* w = dynamic_cast<bj::frmStrategy*>(&f)) return w->Label1;
    if (auto* w = dynamic_cast<bj::frmScenario*>(&f)) return w->Label1;
    return dynamic_cast<bj::frmCasino&>(f).Label1;
}
const tk::FileDialog& dialog(tk::Form& f) {
    if (auto* w = dynamic_cast<bj::frmStrategy*>(&f)) return w->CommonDialog1;
    if (auto* w = dynamic_cast<bj::frmScenario*>(&f)) return w->CommonDialog1;
    return dynamic_cast<bj::frmCasino&>(f).CommonDialog1;
}

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of SaveCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.kind; }

// EditorTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class EditorSave : public EditorTest, public ::testing::WithParamInterface<SaveCase> {};

// A cancel, a name without a folder and a folder without a base name all write nothing; the first
// two keep the selected file, the last takes its empty base name.
TEST_P(EditorSave, CancelledOrWithoutFolderOrBaseNameWritesNothing) {
    const SaveCase& c = GetParam();
    c.open(app);
    // Set after open, because opening a strategy file stores its own name. The file list is taken
    // after open as well, since loading an editor can create its base file.
    app.state().*c.selected = "kept";
    const auto before = files();
    const std::string ext = std::string(c.pattern).substr(1);  // ".str"
    // The order matters: the answer with a folder but no base name empties the selected name, so
    // it comes last. For strategies the answers are a cancel, "nofolder.str" and "/folder/.str".
    for (const std::string answer : {std::string(), "nofolder" + ext, "/folder/" + ext}) {
        SCOPED_TRACE(answer.empty() ? "cancel" : answer);
        answer.empty() ? dialogs->cancel() : dialogs->choose(answer);
        c.save(app);
        EXPECT_EQ(label1(c.window(app)).caption(), std::string("A ") + c.kind + " File was not saved.");
        EXPECT_EQ(app.state().*c.selected, answer.rfind("/folder/", 0) == 0 ? "" : "kept");
        EXPECT_EQ(files(), before);
    }
}

// The file goes into the working directory under the chosen file's bare name, its extension in
// capitals, wherever the dialog pointed.
TEST_P(EditorSave, WritesTheBareNameInTheWorkingDirectory) {
    const SaveCase& c = GetParam();
    c.open(app);
    const std::string ext = std::string(c.pattern).substr(1);
    // The folder does not have to exist, since only the bare name is used. For a strategy the path
    // is cut to "my" at its first dot and the file becomes my.STR.
    dialogs->choose("/another/folder/my.test" + ext);
    c.save(app);
    tk::Form& w = c.window(app);
    EXPECT_EQ(label1(w).caption(), std::string("my ") + c.kind + " file was saved");
    EXPECT_EQ(app.state().*c.selected, "my");
    EXPECT_EQ(dialog(w).fileName(), c.dialogKeepsName ? c.savedAs : "/another/folder/my.test" + ext);
    const auto names = files();
    // Comparing listed names checks the capitals even on a file system that ignores case, where
    // opening the file by name would prove nothing about them.
    EXPECT_NE(std::find(names.begin(), names.end(), c.savedAs), names.end());
    ASSERT_FALSE(dialogs->requests().empty());
    EXPECT_TRUE(dialogs->requests().back().save);
    EXPECT_EQ(dialogs->requests().back().pattern, c.pattern);
}

// The last argument names each case after its kind, so a single editor can be chosen with a test
// filter.
INSTANTIATE_TEST_SUITE_P(Editors, EditorSave, ::testing::ValuesIn(saveCases()),
                         [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.kind); });

// Stands in for the help window, which another library registers.
class HelpStandIn : public tk::Form {
public:
    // It has no Form_Load that shows it, unlike CallerForm, so its being visible in the test below
    // comes from the menu item.
    static constexpr const char* kName = "frmBJHelp";
    explicit HelpStandIn(tk::Application& app) : tk::Form(app, kName) {}
};

TEST_F(PickingTest, HelpItemsOpenTheHelpWindowWithTheirTopic) {
    app.registerForm<HelpStandIn>();
    auto& strategy = app.form<bj::frmStrategy>();
    auto& scenario = app.form<bj::frmScenario>();
    auto& casino = app.form<bj::frmCasino>();
    auto& update = app.form<bj::frmStrategyUpdate>();
    const struct {
        // The pointers stay good because the four windows remain loaded for the whole test.
        tk::MenuItem* item;
        std::string topic;
    } cases[] = {
        {&strategy.StrategyHelp, "#Strategy#"},
        {&scenario.ScenarioHelp, "#Scenario#"},
        {&casino.CasinoHelp, "#Casino#"},
        {&update.mnuStratHelp[0], "#StratUp#"},
        {&update.mnuStratHelp[1], "#StratUpInstrSplit#"},
        {&update.mnuStratHelp[2], "#StratUpInstrDDS#"},
        {&update.mnuStratHelp[3], "#StratUpInstrDDH#"},
        {&update.mnuStratHelp[4], "#StratUpInstrSoft#"},
        {&update.mnuStratHelp[5], "#StratUpInstrHard#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        // Hiding it before each click makes every item show the window itself. On the first row it
        // is not loaded yet and find gives null, so that click also has to load it.
        if (auto* h = app.find<HelpStandIn>()) h->hide();
        c.item->click();
        EXPECT_EQ(app.state().HelpTopic, c.topic);
        ASSERT_NE(app.find<HelpStandIn>(), nullptr);
        EXPECT_TRUE(app.find<HelpStandIn>()->visible());
    }
    EXPECT_EQ(update.mnuStratHelp[5].caption(), "Hard Strategy Help");
    EXPECT_EQ(update.StratHelp.caption(), "Help");
}

}  // namespace
