// The casino window: option buttons over the casino rules, Open and Save.

#include <sys/stat.h>

#include "EditorTest.h"
#include "control/ControlFiles.h"
#include "control/Register.h"
#include "control/frmBJMain.h"
#include "editors/frmCasino.h"
#include "state/Files.h"

namespace {

class CasinoTest : public EditorTest {
protected:
    bj::frmCasino& window() { return app.form<bj::frmCasino>(); }
    bj::frmCasino& openFile(const std::string& path) {
        auto& w = window();
        dialogs->choose(path);
        w.mnuCasino[0].click();
        return w;
    }
    // Which button of each frame is on (-1 none; more than one on gives -2).
    template <class A>
    static int on(const A& buttons) {
        int found = -1;
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i].value()) found = found == -1 ? i : -2;
        return found;
    }
    std::array<int, 3> rules() {
        auto& st = app.state();
        return {st.DealerStopRule, st.SplitsAllowed, st.NumberOfDecks};
    }
    bj::CasinoFile saveAs(bj::frmCasino& w, const std::string& path) {
        dialogs->choose(path);
        w.mnuCasino[1].click();
        auto c = bj::readCasinoFile(bj::baseNameOf(path) + ".cas");
        EXPECT_TRUE(c);
        return c.value_or(bj::CasinoFile{-1, -1, -1});
    }
};

TEST_F(CasinoTest, LoadShowsTheDefaultCasino) {
    app.state().SplitsAllowed = 9;
    auto& w = window();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.caption(), "Casino");
    EXPECT_EQ(w.Label1.caption(), "No Casino file is open");
    EXPECT_EQ(slurp("BaseCasino.cas")->size(), 33u);
    EXPECT_EQ(rules(), (std::array<int, 3>{0, 4, 8}));
    EXPECT_EQ(on(w.Option1), 0);
    EXPECT_EQ(on(w.optSpl), 3);
    EXPECT_EQ(on(w.optDecks), 6);
    EXPECT_EQ(w.optSpl[10].caption(), "Unlimited");
    EXPECT_EQ(w.optDecks[0].caption(), "2");
    EXPECT_EQ(w.mnuCasino[0].caption(), "Open Casino File");
    EXPECT_EQ(w.mnuCasino[1].caption(), "Save Casino File");
}

// The window opens on the default rules whenever "BaseCasino.cas" gives it none; where the file is
// there but unusable, and stays as it is, the status line says so instead of "No Casino file is
// open" over rules that are not the file's.
struct UnusableBaseCasino {
    const char* what;
    const char* content;  // null: a named pipe; "": no file
    bool kept;            // the file stays as it was (else the default content is written)
    const char* status;
};

void PrintTo(const UnusableBaseCasino& c, std::ostream* os) { *os << c.what; }

class CasinoLoad : public CasinoTest, public ::testing::WithParamInterface<UnusableBaseCasino> {};

TEST_P(CasinoLoad, SaysWhenTheDefaultRulesAreNotTheFiles) {
    const UnusableBaseCasino& c = GetParam();
    if (!c.content) {
        ASSERT_EQ(::mkfifo("BaseCasino.cas", 0600), 0);
    } else if (*c.content) {
        ASSERT_TRUE(bj::writeFile("BaseCasino.cas", c.content));
    }
    app.state().SplitsAllowed = 9;
    auto& w = window();
    EXPECT_EQ(w.Label1.caption(), c.status);
    EXPECT_EQ(rules(), (std::array<int, 3>{0, 4, 8}));
    EXPECT_EQ(on(w.Option1), 0);
    EXPECT_EQ(on(w.optSpl), 3);
    EXPECT_EQ(on(w.optDecks), 6);
    if (!c.content) {
        EXPECT_TRUE(std::filesystem::is_fifo("BaseCasino.cas"));
    } else {
        EXPECT_EQ(slurp("BaseCasino.cas"), c.kept ? c.content : bj::defaultCasinoFileText());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CasinoLoad,
    ::testing::Values(UnusableBaseCasino{"EightAndAHalfDecks", " 0  4  8.5 \r\n", true, "Could not read BaseCasino.cas"},
                      UnusableBaseCasino{"NineDecks", " 1  4  9 \r\n", true, "Could not read BaseCasino.cas"},
                      UnusableBaseCasino{"AWordForTheSplits", " 1  four  8 \r\n", true, "Could not read BaseCasino.cas"},
                      UnusableBaseCasino{"ANamedPipe", nullptr, true, "Could not read BaseCasino.cas"},
                      UnusableBaseCasino{"TwoNumbers", " 1  4 \r\n", false, "No Casino file is open"},
                      UnusableBaseCasino{"Missing", "", false, "No Casino file is open"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CasinoTest, ClicksChangeTheRulesAtOnce) {
    auto& w = window();
    w.optSpl[10].click();
    EXPECT_EQ(app.state().SplitsAllowed, 11);
    w.optDecks[0].click();
    EXPECT_EQ(app.state().NumberOfDecks, 2);
    w.Option1[1].click();
    EXPECT_EQ(app.state().DealerStopRule, 1);
    EXPECT_EQ(on(w.Option1), 1);
    EXPECT_EQ(on(w.optSpl), 10);
    EXPECT_EQ(on(w.optDecks), 0);
    EXPECT_FALSE(slurp("BaseCasino.cas")->starts_with(" 1"));  // nothing written
}

TEST_F(CasinoTest, OpenSetsTheButtons) {
    const struct {
        std::string file;
        std::array<int, 3> rules;   // afterwards
        std::array<int, 3> buttons;  // on in each frame, -1 none
    } cases[] = {
        {"hard_unlimited_6.cas", {1, 11, 6}, {1, 10, 4}},
        {"rule2.cas", {0, 4, 8}, {0, 3, 6}},      // a rule other than 0 or 1 becomes 0
        {"splits12.cas", {0, 12, 8}, {0, -1, 6}},  // out of range: no button, value kept
        {"decks9.cas", {0, 4, 9}, {0, 3, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto& w = openFile(data(c.file));
        EXPECT_EQ(w.Label1.caption(), bj::baseNameOf(c.file) + " Casino file is open");
        EXPECT_EQ(rules(), c.rules);
        EXPECT_EQ(on(w.Option1), c.buttons[0]);
        EXPECT_EQ(on(w.optSpl), c.buttons[1]);
        EXPECT_EQ(on(w.optDecks), c.buttons[2]);
        // Save writes the rules as held, out-of-range values unchanged.
        const auto saved = saveAs(w, "/x/" + bj::baseNameOf(c.file) + "_saved.cas");
        EXPECT_EQ((std::array<int, 3>{saved.dealerStopRule, saved.splitsAllowed, saved.numberOfDecks}), c.rules);
    }
}

// A fractional stop rule plays as 0, as any rule other than 1 does; a fraction of splits or decks
// counts nothing, and the file is refused.
TEST_F(CasinoTest, FractionsOfSplitsOrDecksAreRefused) {
    const struct {
        const char* content;
        bool opens;
    } cases[] = {
        {" 0.5  11  6 ", true},
        {" 1.5  11  6 ", true},
        {" 1  2.5  6 ", false},
        {" 1  4  8.5 ", false},
        {" 1  11  1e300 ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        auto& w = openFile(data("hard_unlimited_6.cas"));
        std::ofstream(here("odd.cas"), std::ios::binary) << c.content;
        w.Option1[1].click();
        dialogs->choose(here("odd.cas"));
        w.mnuCasino[0].click();
        if (c.opens) {
            EXPECT_EQ(w.Label1.caption(), "odd Casino file is open");
            EXPECT_EQ(rules(), (std::array<int, 3>{0, 11, 6}));
            EXPECT_EQ(on(w.Option1), 0);
            continue;
        }
        EXPECT_EQ(w.Label1.caption(), "File selected could not be read");
        EXPECT_EQ(app.state().CasinoFileSelected, 0);
        EXPECT_EQ(rules(), (std::array<int, 3>{1, 11, 6}));
        EXPECT_EQ(on(w.Option1), 1);
        EXPECT_EQ(on(w.optSpl), 10);
        EXPECT_EQ(on(w.optDecks), 4);
    }
}

TEST_F(CasinoTest, RefusedOrCancelledOpenChangesNothing) {
    auto& w = openFile(data("hard_unlimited_6.cas"));
    for (const std::string& path : {std::string("/x/rules.txt"), std::string(""), data("two_numbers.cas")}) {
        SCOPED_TRACE(path);
        path.empty() ? dialogs->cancel() : dialogs->choose(path);
        w.mnuCasino[0].click();
        EXPECT_EQ(w.Label1.caption(), path == "/x/rules.txt" ? "File selected is not a Casino File" : "No Casino file was Opened");
        EXPECT_EQ(rules(), (std::array<int, 3>{1, 11, 6}));
        EXPECT_EQ(on(w.Option1), 1);
        EXPECT_EQ(on(w.optSpl), 10);
        EXPECT_EQ(on(w.optDecks), 4);
    }
}

// The name the file gets is the editors' shared step (PickingTest.cpp); this is what it holds.
TEST_F(CasinoTest, SaveWritesTheChosenRules) {
    auto& w = window();
    w.Option1[1].click();
    w.optSpl[0].click();
    dialogs->choose("/high/roller/high.stakes.cas");
    w.mnuCasino[1].click();
    EXPECT_EQ(w.Label1.caption(), "high Casino file was saved");
    const std::string zone(12, ' ');
    EXPECT_EQ(slurp("high.CAS"), " 1" + zone + " 1" + zone + " 8 \r\n");
}

// The main window's registry step reloads BaseCasino.cas into the rules; a Save then writes those,
// whatever the buttons show.
TEST_F(CasinoTest, SaveWritesTheRulesNotTheButtons) {
    auto& w = openFile(data("hard_unlimited_6.cas"));
    bj::LoadControlFileRegistry(app.state());
    EXPECT_EQ(on(w.optSpl), 10);
    const auto saved = saveAs(w, "/x/after.cas");
    EXPECT_EQ(saved, (bj::CasinoFile{0, 4, 8}));
}

// Coming back to the window, its buttons show the rules in memory, which its Save writes: here
// after the main window's activation reloaded "BaseCasino.cas", and after rules no button shows.
TEST_F(CasinoTest, ActivationShowsTheRulesItsSaveWrites) {
    bj::registerControlForms(app);
    const struct {
        const char* what;
        std::array<int, 3> rules;    // put in memory while another window is active; -1: by the main window
        std::array<int, 3> buttons;  // on in each frame afterwards, -1 none
    } cases[] = {
        {"main window", {-1, -1, -1}, {0, 3, 6}},
        {"out of range", {1, 12, 9}, {1, -1, -1}},
        {"dealer rule 2", {2, 11, 2}, {0, 10, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& w = window();
        w.Option1[1].click();  // "Hard 17", not saved
        w.optSpl[0].click();
        app.show("frmBJMain");
        app.activate(*app.find<bj::frmBJMain>());  // its registry step reloads "BaseCasino.cas": 0, 4, 8
        ASSERT_EQ(rules(), (std::array<int, 3>{0, 4, 8}));
        if (c.rules[0] >= 0) {
            auto& st = app.state();
            st.DealerStopRule = c.rules[0];
            st.SplitsAllowed = c.rules[1];
            st.NumberOfDecks = c.rules[2];
        }
        const std::array<int, 3> held = rules();
        app.activate(w);
        EXPECT_EQ(on(w.Option1), c.buttons[0]);
        EXPECT_EQ(on(w.optSpl), c.buttons[1]);
        EXPECT_EQ(on(w.optDecks), c.buttons[2]);
        // A dealer rule no button stands for becomes "Soft 17"; the others are kept as they are.
        const std::array<int, 3> shown{held[0] == 1 ? 1 : 0, held[1], held[2]};
        EXPECT_EQ(rules(), shown);
        const auto saved = saveAs(w, "/x/back.cas");
        EXPECT_EQ((std::array<int, 3>{saved.dealerStopRule, saved.splitsAllowed, saved.numberOfDecks}), shown);
    }
}

}  // namespace
