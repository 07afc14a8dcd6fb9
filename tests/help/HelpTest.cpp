// The help window: the lookup in small help files built here, the window's lifetime (it closes
// when another window takes the focus), the shipped help file and the tool that writes it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "help/HelpFile.h"
#include "help/HelpRecord.h"
#include "help/Register.h"
#include "help/frmBJHelp.h"
#include "state/Files.h"
#include "support/WorkDir.h"
#include "toolkit/toolkit.h"

namespace fs = std::filesystem;
using bj::help::encodeRecord;

namespace {

// Each test runs in a fresh directory of its own, which is its working directory.
class HelpTest : public ::testing::Test {
protected:
    void SetUp() override { bj::registerHelpForms(app); }

    // Looks a tag up through the window, as a Help item does, and returns what Text1 shows.
    std::string lookUp(const std::string& tag) {
        app.state().HelpTopic = tag;
        tk::Form* f = app.show("frmBJHelp");
        EXPECT_NE(f, nullptr);
        return f ? static_cast<bj::frmBJHelp*>(f)->Text1.text() : std::string();
    }

    testsupport::WorkDir dir{"bj_help"};
    tk::Application app;
};

struct Rec {
    std::string text;
    int first = 0, last = 0;
};

// A help file of `count` records, blank except those given.
void writeHelpFile(const std::map<int, Rec>& records, int count, const std::string& name = "BJHelp.dat") {
    std::string bytes;
    for (int r = 1; r <= count; ++r) {
        const auto it = records.find(r);
        bytes += it == records.end() ? encodeRecord("", 0, 0) : encodeRecord(it->second.text, it->second.first, it->second.last);
    }
    std::ofstream(name, std::ios::binary) << bytes;
}

// The basic file: index 2..20, "#Casino#" at record 5 with the lines 40..42, and a few other
// topics so the search passes other tags first.
std::map<int, Rec> basicFile() {
    return {
        {1, {"", 2, 20}},
        {2, {"#BJMain#", 30, 30}},
        {3, {"#Strategy#", 31, 32}},
        {5, {"#Casino#", 40, 42}},
        {30, {"Main window", 0, 0}},
        {31, {"Strategy window", 0, 0}},
        {32, {"Second strategy line", 0, 0}},
        {40, {"Casino Window", 0, 0}},
        {41, {"", 0, 0}},
        {42, {"A line followed by blanks      ", 0, 0}},
    };
}

struct LookupCase {
    const char* name;
    std::map<int, Rec> changes;  // over the basic file; a text of "-" removes the record
    int count;                   // records in the file
    const char* tag;
    std::string shown;
    int first, last;             // record 1's range as stored by the lookup
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class Lookup : public HelpTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(Lookup, ShowsTheTopicOrCouldNotFind) {
    const LookupCase& c = GetParam();
    std::map<int, Rec> recs = basicFile();
    for (const auto& [r, rec] : c.changes) {
        if (rec.text == "-")
            recs.erase(r);
        else
            recs[r] = rec;
    }
    writeHelpFile(recs, c.count);
    EXPECT_EQ(lookUp(c.tag), c.shown);
    EXPECT_EQ(app.state().HelpIndexFirstRecord, c.first);
    EXPECT_EQ(app.state().HelpIndexLastRecord, c.last);
}

const std::string kCasino = "Casino Window\r\n\r\nA line followed by blanks\r\n";

INSTANTIATE_TEST_SUITE_P(
    HelpFile, Lookup,
    ::testing::Values(
        LookupCase{"Found", {}, 42, "#Casino#", kCasino, 2, 20},
        LookupCase{"FirstIndexRecord", {}, 42, "#BJMain#", "Main window\r\n", 2, 20},
        LookupCase{"Missing", {}, 42, "#ScenData#", "Could not find #ScenData#", 2, 20},
        LookupCase{"TagWithTrailingBlanks", {{5, {"#Casino#     ", 40, 42}}}, 42, "#Casino#", kCasino, 2, 20},
        LookupCase{"TagWithLeadingBlank", {{5, {" #Casino#", 40, 42}}}, 42, "#Casino#", "Could not find #Casino#", 2, 20},
        LookupCase{"TagOfOtherCase", {}, 42, "#casino#", "Could not find #casino#", 2, 20},
        LookupCase{"ListedTwiceLowerWins", {{4, {"#Casino#", 31, 31}}}, 42, "#Casino#", "Strategy window\r\n", 2, 20},
        LookupCase{"IndexOutsideRangeIgnored", {{1, {"", 6, 20}}}, 42, "#Casino#", "Could not find #Casino#", 6, 20},
        // An empty index range still compares its first record, and only that one.
        LookupCase{"EmptyRangeComparesFirst", {{1, {"", 5, 4}}}, 42, "#Casino#", kCasino, 5, 4},
        LookupCase{"EmptyRangeOnlyFirst", {{1, {"", 3, 2}}}, 42, "#Casino#", "Could not find #Casino#", 3, 2},
        LookupCase{"EmptyRangeNotBefore", {{1, {"", 3, 2}}}, 42, "#BJMain#", "Could not find #BJMain#", 3, 2},
        // A topic whose range is empty shows its first line alone.
        LookupCase{"TopicFirst50Last49", {{5, {"#Casino#", 50, 49}}, {50, {"Line fifty", 0, 0}}, {49, {"Line 49", 0, 0}}},
                   51, "#Casino#", "Line fifty\r\n", 2, 20},
        LookupCase{"TextPastTheEnd", {{5, {"#Casino#", 100, 102}}}, 42, "#Casino#", "\r\n\r\n\r\n", 2, 20},
        LookupCase{"TextBelowRecordOne", {{5, {"#Casino#", -1, 0}}}, 42, "#Casino#", "\r\n\r\n", 2, 20},
        // The index range pointing past the end: every compared record is blank.
        LookupCase{"IndexPastTheEnd", {{1, {"", 60, 70}}}, 42, "#Casino#", "Could not find #Casino#", 60, 70},
        // The file ends before the topic's last line.
        LookupCase{"LastLinePastTheEnd", {{42, {"-", 0, 0}}}, 41, "#Casino#", "Casino Window\r\n\r\n\r\n", 2, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpTest, NoHelpFileReadsBlankRecords) {
    EXPECT_EQ(lookUp("#Casino#"), "Could not find #Casino#");
    EXPECT_EQ(app.state().HelpIndexFirstRecord, 0);
    EXPECT_EQ(app.state().HelpIndexLastRecord, 0);
    std::ofstream("BJHelp.dat", std::ios::binary).close();  // empty
    app.activate(*app.show("frmBJHelp"));
    app.unload("frmBJHelp");
    EXPECT_EQ(lookUp("#Histogram#"), "Could not find #Histogram#");
}

// A help file that is there but cannot be read whole is not searched as if it were empty: the
// window says the file could not be read, rather than that the topic is missing from it.
enum class Unreadable { TooLarge, NamedPipe, Folder, FolderInAnotherSpelling };

class HelpFileUnreadable : public HelpTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(HelpFileUnreadable, SaysSo) {
    writeHelpFile(basicFile(), 42);
    ASSERT_EQ(lookUp("#Casino#"), kCasino);
    app.activate(*app.show("frmBJHelp"));
    app.unload("frmBJHelp");
    switch (GetParam()) {
        case Unreadable::TooLarge:
            fs::resize_file("BJHelp.dat", static_cast<std::uintmax_t>(bj::kMaxFileSize) + 1);  // sparse: no disk used
            break;
        case Unreadable::NamedPipe:
            fs::remove("BJHelp.dat");
            ASSERT_EQ(::mkfifo("BJHelp.dat", 0600), 0);
            break;
        case Unreadable::Folder:
            fs::remove("BJHelp.dat");
            fs::create_directory("BJHelp.dat");
            break;
        case Unreadable::FolderInAnotherSpelling:
            fs::remove("BJHelp.dat");
            fs::create_directory("bjhelp.DAT");
            break;
    }
    EXPECT_EQ(lookUp("#Casino#"), "Could not read BJHelp.dat");
    EXPECT_EQ(app.state().HelpIndexFirstRecord, 0);
    EXPECT_EQ(app.state().HelpIndexLastRecord, 0);
}

std::string unreadableName(const ::testing::TestParamInfo<Unreadable>& info) {
    const char* names[] = {"TooLarge", "NamedPipe", "Folder", "FolderInAnotherSpelling"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpFileUnreadable,
                         ::testing::Values(Unreadable::TooLarge, Unreadable::NamedPipe, Unreadable::Folder,
                                           Unreadable::FolderInAnotherSpelling),
                         unreadableName);

TEST_F(HelpTest, RecordCutInsideItsNumbers) {
    std::string bytes = encodeRecord("", 2, 2) + encodeRecord("#Casino#", 3, 4) + encodeRecord("Only line", 0, 0);
    bytes.resize(bytes.size() - 8 + 1);  // the third record keeps its text and one byte of `first`
    std::ofstream("BJHelp.dat", std::ios::binary) << bytes;
    EXPECT_EQ(lookUp("#Casino#"), "Only line\r\n\r\n");
}

TEST_F(HelpTest, FileNameMatchedWithoutCase) {
    std::map<int, Rec> recs = basicFile();
    writeHelpFile(recs, 42, "bjhelp.DAT");
    EXPECT_EQ(lookUp("#Casino#"), kCasino);
}

TEST_F(HelpTest, WindowsTextShownAsUnicode) {
    writeHelpFile({{1, {"", 2, 2}}, {2, {"#Casino#", 3, 3}}, {3, {"Caf\xE9 \x80" "5 \x93quoted\x94", 0, 0}}}, 3);
    EXPECT_EQ(lookUp("#Casino#"), "Caf\xC3\xA9 \xE2\x82\xAC" "5 \xE2\x80\x9Cquoted\xE2\x80\x9D\r\n");
}

TEST_F(HelpTest, WindowDesign) {
    writeHelpFile(basicFile(), 42);
    lookUp("#Casino#");
    auto* w = app.find<bj::frmBJHelp>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(app.activeForm(), w);
    EXPECT_EQ(w->caption(), "Help");
    EXPECT_FALSE(w->minButton());
    EXPECT_FALSE(w->maxButton());
    EXPECT_FALSE(w->showInTaskbar());
    EXPECT_TRUE(w->Text1.multiLine());
    EXPECT_TRUE(w->Text1.verticalScrollBar());
    ASSERT_TRUE(w->Text1.font().has_value());
    EXPECT_EQ(w->Text1.font()->name, "MS Sans Serif");
    EXPECT_DOUBLE_EQ(w->Text1.font()->size, 9.75);
    EXPECT_EQ(w->Text1.left(), 360);
    EXPECT_EQ(w->Text1.top(), 360);
    EXPECT_EQ(w->Text1.width(), 6615);
    EXPECT_EQ(w->Text1.height(), 2895);
    // The box fills the window with an even margin.
    EXPECT_GE(w->width(), 360 + 6615 + 360);
    EXPECT_GE(w->height(), 360 + 2895 + 360);
}

// A window with a Help item as every window has it.
class frmOpener : public tk::Form {
public:
    static constexpr const char* kName = "frmOpener";
    explicit frmOpener(tk::Application& app) : tk::Form(app, kName) {
        OpenerHelp.onClick = [this] {
            state().HelpTopic = "#Casino#";
            this->app().show("frmBJHelp");
        };
    }
    tk::MenuItem OpenerHelp{*this, "OpenerHelp", "Help"};
};

TEST_F(HelpTest, ClosesWhenAnotherWindowTakesTheFocusAndLooksUpAfresh) {
    std::map<int, Rec> recs = basicFile();
    writeHelpFile(recs, 42);
    auto& opener = app.form<frmOpener>();
    opener.show();

    opener.OpenerHelp.click();
    auto* help = app.find<bj::frmBJHelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(app.activeForm(), help);
    EXPECT_EQ(help->Text1.text(), kCasino);

    // Back on the opener: the help window is gone, the opener stays.
    app.activate(opener);
    EXPECT_EQ(app.find<bj::frmBJHelp>(), nullptr);
    EXPECT_TRUE(opener.visible());
    EXPECT_EQ(app.activeForm(), &opener);
    EXPECT_FALSE(app.finished());

    // Help again reads the file again.
    recs[40] = {"Casino Window, edited", 0, 0};
    writeHelpFile(recs, 42);
    opener.OpenerHelp.click();
    help = app.find<bj::frmBJHelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Text1.text(), "Casino Window, edited\r\n\r\nA line followed by blanks\r\n");

    // Help chosen while the help window is open: the click first activates the opener, which
    // closes the old help window; one fresh window remains.
    recs[40] = {"Third lookup", 0, 0};
    writeHelpFile(recs, 42);
    opener.OpenerHelp.click();
    int helpWindows = 0;
    for (tk::Form* f : app.loadedForms()) helpWindows += f->name() == "frmBJHelp";
    EXPECT_EQ(helpWindows, 1);
    ASSERT_NE(app.find<bj::frmBJHelp>(), nullptr);
    EXPECT_EQ(app.find<bj::frmBJHelp>()->Text1.text(), "Third lookup\r\n\r\nA line followed by blanks\r\n");
}

TEST_F(HelpTest, ClosingTheHelpWindowLeavesTheOpener) {
    writeHelpFile(basicFile(), 42);
    auto& opener = app.form<frmOpener>();
    opener.show();
    opener.OpenerHelp.click();
    app.find<bj::frmBJHelp>()->userClose();
    EXPECT_EQ(app.find<bj::frmBJHelp>(), nullptr);
    EXPECT_EQ(app.activeForm(), &opener);
    EXPECT_FALSE(app.finished());
}

// The help file the build writes holds a topic for every Help item of the program.
const char* const kTags[] = {"#BJMain#", "#Strategy#", "#StratUp#", "#StratUpInstrSplit#",
                             "#StratUpInstrDDS#", "#StratUpInstrDDH#", "#StratUpInstrSoft#",
                             "#StratUpInstrHard#", "#Scenario#", "#Casino#", "#CasinoRules#",
                             "#Simulation#", "#SimulationQuick#", "#Interactive#", "#InteractiveQuick#",
                             "#SimStats#", "#StratStats#", "#Histogram#", "#ScenData#"};

TEST_F(HelpTest, ShippedFileHasEveryTopic) {
    fs::copy_file(BJ_HELP_FILE, "BJHelp.dat");
    std::ifstream in("BJHelp.dat", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size() % bj::help::kRecordSize, 0u);
    for (std::size_t i = 0; i < bytes.size(); i += bj::help::kRecordSize) {
        const std::string text = bytes.substr(i, bj::help::kTextSize);
        for (const char c : text) ASSERT_TRUE(c >= 0x20 && c < 0x7F) << "record " << i / bj::help::kRecordSize + 1;
    }
    const bj::help::HelpRecord head = bj::help::decodeRecord(bytes.substr(0, bj::help::kRecordSize));
    EXPECT_EQ(head.last - head.first + 1, 19) << "one index record per Help tag";

    for (const char* tag : kTags) {
        SCOPED_TRACE(tag);
        const std::string shown = lookUp(tag);
        EXPECT_NE(shown.rfind("Could not find", 0), 0u);
        // A title, an empty line and some text at least.
        EXPECT_GE(std::count(shown.begin(), shown.end(), '\n'), 3);
        EXPECT_EQ(shown.substr(shown.find("\r\n"), 4), "\r\n\r\n") << "title line first";
        app.unload("frmBJHelp");
    }
}

// The tool that writes the help file from its source.
struct ToolRun {
    int status;
    std::string output;
};
ToolRun runTool(const std::string& source) {
    std::ofstream("help.txt", std::ios::binary) << source;
    const std::string cmd = std::string("\"") + BJ_MKHELP + "\" help.txt out.dat > tool.log 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream log("tool.log");
    std::stringstream s;
    s << log.rdbuf();
    return {status, s.str()};
}

TEST_F(HelpTest, ToolJoinsIndentedLinesAndKeepsEmptyOnes) {
    const ToolRun r = runTool(
        "A comment before the first topic.\n"
        "@@ #One#\n"
        "Title\n"
        "\n"
        "First part of a paragraph\n"
        "   that goes on here.\n"
        "- an item\n"
        "\n\n"
        "@@ #Two#\r\n"
        "Only line\r\n");
    ASSERT_EQ(r.status, 0) << r.output;
    fs::rename("out.dat", "BJHelp.dat");
    EXPECT_EQ(fs::file_size("BJHelp.dat"), 8 * bj::help::kRecordSize);
    EXPECT_EQ(lookUp("#One#"), "Title\r\n\r\nFirst part of a paragraph that goes on here.\r\n- an item\r\n");
    app.unload("frmBJHelp");
    EXPECT_EQ(lookUp("#Two#"), "Only line\r\n");
}

struct ToolError {
    const char* name;
    std::string source;
    const char* message;
};
void PrintTo(const ToolError& c, std::ostream* os) { *os << c.name; }

class ToolRefuses : public HelpTest, public ::testing::WithParamInterface<ToolError> {};

TEST_P(ToolRefuses, BadSourceWritesNothing) {
    std::ofstream("out.dat") << "old";
    const ToolRun r = runTool(GetParam().source);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find(GetParam().message), std::string::npos) << r.output;
    std::ifstream in("out.dat");
    std::string old;
    in >> old;
    EXPECT_EQ(old, "old");
}

INSTANTIATE_TEST_SUITE_P(
    Tool, ToolRefuses,
    ::testing::Values(
        ToolError{"LineTooLong", "@@ #A#\n" + std::string(901, 'x') + "\n", "at most 900"},
        ToolError{"JoinedLineTooLong", "@@ #A#\n" + std::string(600, 'x') + "\n  " + std::string(300, 'y') + "\n", "at most 900"},
        ToolError{"TwiceTheSameTag", "@@ #A#\nx\n@@ #A#\ny\n", "given twice"},
        ToolError{"NotATag", "@@ A\nx\n", "number signs"},
        ToolError{"NoText", "@@ #A#\n\n\n@@ #B#\nx\n", "has no text"},
        ToolError{"NotAscii", "@@ #A#\nCaf\xC3\xA9\n", "ASCII"},
        ToolError{"NoTopics", "just words\n", "no topics"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
