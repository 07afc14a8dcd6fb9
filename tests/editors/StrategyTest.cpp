// The strategy window and its table editor.

#include "EditorTest.h"
#include "editors/frmStrategy.h"
#include "editors/frmStrategyUpdate.h"
#include "control/ControlFiles.h"
#include "state/Files.h"

namespace {

// Drives the strategy window through its own controls, with the scripted dialog standing in for
// the file picker. The expected values lean on one table of 70 rows: 1 to 10 split, 11 to 30
// double hard, 31 to 40 double soft, 41 to 50 soft and 51 to 70 hard.
class StrategyTest : public EditorTest {
protected:
    // Opens the strategy window (which creates BaseStrategy.str) and opens the file at path.
    bj::frmStrategy& openStrategy(const std::string& path) {
        auto& w = app.form<bj::frmStrategy>();
        // The answer has to be queued before the click, because the click is what asks the dialog
        // for a path.
        dialogs->choose(path);
        w.strOpenFile.click();
        return w;
    }
    // Needs a file open in w: strChange stays disabled until one is. The editor is looked up with
    // find, so the test sees the form that the click made and does not create one itself.
    bj::frmStrategyUpdate& editor(bj::frmStrategy& w) {
        w.strChange.click();
        auto* u = app.find<bj::frmStrategyUpdate>();
        EXPECT_NE(u, nullptr);
        return *u;
    }
    // Box of section row i (1-based) and dealer card j (1 = ace).
    static tk::CheckBox& box(bj::frmStrategyUpdate& u, int i, int j) { return u.ChkStr[20 * (j - 1) + (i - 1)]; }
};

TEST_F(StrategyTest, WindowMenusFollowTheFileSelection) {
    auto& w = app.form<bj::frmStrategy>();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.caption(), "Strategy");
    EXPECT_EQ(w.Label1.caption(), "No Strategy is Open");
    EXPECT_FALSE(w.strChange.enabled());
    EXPECT_FALSE(w.strSave.enabled());
    EXPECT_TRUE(w.strOpenFile.enabled());
    // 70 rows of 26 characters make 1820: a 14-character key field, ten letters and CR LF.
    EXPECT_EQ(slurp("BaseStrategy.str")->size(), 1820u);  // created at activation

    dialogs->choose(here("BaseStrategy.str"));
    w.strOpenFile.click();
    EXPECT_EQ(w.Label1.caption(), "BaseStrategy Strategy file is open");
    EXPECT_TRUE(w.strChange.enabled());
    EXPECT_TRUE(w.strSave.enabled());

    auto& u = editor(w);
    EXPECT_TRUE(u.visible());
    EXPECT_EQ(app.activeForm(), &u);
    EXPECT_FALSE(w.strChange.enabled());
    EXPECT_FALSE(w.strSave.enabled());
    EXPECT_FALSE(w.strOpenFile.enabled());
    u.userClose();
    EXPECT_EQ(app.activeForm(), &w);  // its Activate restores the menus
    EXPECT_TRUE(w.strChange.enabled());
    EXPECT_TRUE(w.strSave.enabled());
    EXPECT_TRUE(w.strOpenFile.enabled());
}

TEST_F(StrategyTest, EditorStartsIdle) {
    auto& u = editor(openStrategy(here("BaseStrategy.str")));
    EXPECT_EQ(u.caption(), "Strategy Update");
    EXPECT_TRUE(u.Frame1.visible());
    EXPECT_FALSE(u.Command1.enabled());
    EXPECT_FALSE(u.Text1.visible());
    EXPECT_FALSE(u.Label2.visible());
    EXPECT_FALSE(u.Label3.visible());
    // 200 boxes are 20 rows for each of 10 dealer cards, stored card by card, so row 2 against a
    // ten is ChkStr[20 * 9 + 1], or 181.
    for (int k = 0; k < 200; ++k) EXPECT_FALSE(u.ChkStr[k].visible());
    for (int k = 0; k < 20; ++k) EXPECT_FALSE(u.lblHnd[k].visible());
    for (int e = 0; e < 5; ++e) EXPECT_TRUE(u.mnuStrat[e].enabled());
    // Both caption arrays start at 0, so the total t sits at index t - 2 and 21 is at 19.
    EXPECT_EQ(app.state().HandCardCaptions[0], "A");
    EXPECT_EQ(app.state().HandCountCaptions[19], "21");
}

// What one section menu should show. Menu order and section number are separate: menu 1 opens
// section 3 and menu 2 opens section 2. A firstYes above lastYes, as in 1, 0, stands for a section
// with no "Y" row.
struct SectionCase {
    int menu;
    std::string title;
    int section;
    std::string rowHeading;
    std::vector<std::string> captions;
    int firstYes, lastYes;  // rows of the default file that are all "Y"; the others are all "N"
};

TEST_F(StrategyTest, SectionsOfTheDefaultFile) {
    const std::vector<std::string> cards = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    std::vector<std::string> counts;
    for (int t = 2; t <= 21; ++t) counts.push_back(std::to_string(t));
    // counts starts at 2, so index 10 is the total 12 and soft gets the ten captions 12 to 21.
    const std::vector<std::string> soft(counts.begin() + 10, counts.end());
    // firstYes and lastYes are box rows, not totals. Where the captions start at 2, row i is the
    // total i + 1, so rows 9 and 10 are 10 and 11; in the soft section row i is i + 11, so row 6
    // is 17.
    const SectionCase cases[] = {
        {0, "Split Strategy", 1, "Hand  Card", cards, 1, 1},
        {1, "Double Down Soft Strategy", 3, "Hand  Card", cards, 1, 0},
        {2, "Double Down Hard Strategy", 2, "Hand  Count", counts, 9, 10},  // totals 10 and 11
        {3, "Soft Strategy", 4, "Hand  Count", soft, 1, 6},                 // 12..17
        {4, "Hard Strategy", 5, "Hand  Count", counts, 1, 15},              // 2..16
    };
    // One editor serves all five sections, so each pass also proves that the section before it was
    // closed properly.
    auto& u = editor(openStrategy(here("BaseStrategy.str")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        u.mnuStrat[c.menu].click();
        EXPECT_EQ(app.state().EditedStrategySection, c.section);
        EXPECT_EQ(u.Text1.text(), c.title);
        EXPECT_TRUE(u.Text1.visible());
        EXPECT_EQ(u.Label2.caption(), c.rowHeading);
        EXPECT_EQ(u.Label3.caption(), "Dealer's Up Card");
        EXPECT_FALSE(u.Frame1.visible());
        EXPECT_TRUE(u.Command1.enabled());
        // While a section is open no other can be chosen, which is why each pass has to end with
        // Command1 before the next menu click.
        for (int e = 0; e < 5; ++e) EXPECT_FALSE(u.mnuStrat[e].enabled());
        const int n = static_cast<int>(c.captions.size());
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(u.lblHnd[i].visible(), i < n) << i;
            if (i < n) {
                EXPECT_EQ(u.lblHnd[i].caption(), c.captions[i]);
            }
        }
        for (int i = 1; i <= 20; ++i)
            for (int j = 1; j <= 10; ++j) {
                // A ten-row section uses just the first 10 of the 20 boxes in each card's column;
                // the rest must be hidden, or boxes from a longer section would linger.
                EXPECT_EQ(box(u, i, j).visible(), i <= n);
                if (i <= n) {
                    EXPECT_EQ(box(u, i, j).value(), i >= c.firstYes && i <= c.lastYes ? 1 : 0) << i << "," << j;
                }
            }
        u.Command1.click();
        EXPECT_TRUE(u.Frame1.visible());
        EXPECT_FALSE(u.Text1.visible());
        EXPECT_FALSE(u.ChkStr[0].visible());
    }
}

// Follows an edit from box to state to file. Command1 moves the boxes into StrategyRowCells, and
// strSave then writes those rows, so a box changed without Command1 reaches neither.
TEST_F(StrategyTest, DoneCommitsTheBoxesAndSaveWritesThem) {
    auto& w = openStrategy(here("BaseStrategy.str"));
    auto& u = editor(w);
    u.mnuStrat[0].click();      // Split
    box(u, 1, 1).click();       // uncheck the ace column of row "A"
    box(u, 2, 10).click();      // check pair of 2s against a ten
    u.Command1.click();
    const auto& cells = app.state().StrategyRowCells;
    EXPECT_EQ(cells[1], "NYYYYYYYYY");
    EXPECT_EQ(cells[2], "NNNNNNNNNY");
    // Row 11 is the first one after the split section, so a commit that ran past its ten rows
    // would show here.
    EXPECT_EQ(cells[11], "NNNNNNNNNN");  // other sections untouched

    // A section closed without Done keeps nothing.
    u.mnuStrat[4].click();       // Hard
    box(u, 1, 1).click();
    u.userClose();
    // Row 1 of the hard section is table row 51. It keeps its ten "Y" letters although its ace box
    // was clicked.
    EXPECT_EQ(app.state().StrategyRowCells[51], "YYYYYYYYYY");

    // Only the name is taken from the chosen path: the folder and extension are dropped, and the
    // file is found as tight.STR beside BaseStrategy.str.
    dialogs->choose("/some/other/folder/tight.str");
    w.strSave.click();
    EXPECT_EQ(w.Label1.caption(), "tight Strategy file was saved");
    EXPECT_EQ(app.state().SelectedStrategyFile, "tight");
    const auto text = slurp("tight.STR");
    // Stops the test here if there is no file, since the lines below dereference text.
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 1820u);
    EXPECT_EQ(text->substr(0, 26), std::string(" 1            NYYYYYYYYY\r\n"));
    EXPECT_EQ(text->substr(26, 26), std::string(" 2            NNNNNNNNNY\r\n"));
    EXPECT_TRUE(dialogs->requests().back().save);
}

// Letters missing from a row count as unchecked. Done rebuilds the row from all ten boxes, so
// "YYY" grows to ten letters even though no box was touched.
TEST_F(StrategyTest, ShortRowShowsUncheckedBoxesAndDoneMakesTenLetters) {
    auto& u = editor(openStrategy(data("short_row.str")));
    EXPECT_EQ(app.state().StrategyRowCells[1], "YYY");
    u.mnuStrat[0].click();
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(box(u, 1, j).value(), j <= 3 ? 1 : 0) << j;
    u.Command1.click();
    EXPECT_EQ(app.state().StrategyRowCells[1], "YYYNNNNNNN");
}

// On a case-sensitive file system Tight.str and tight.STR could exist side by side, so the save
// has to remove or reuse the old spelling. The count must be 1, and the content must be the
// unedited default table, not "old".
TEST_F(StrategyTest, SaveReplacesAFileWhoseNameDiffersOnlyInCase) {
    auto& w = openStrategy(here("BaseStrategy.str"));
    { std::ofstream(here("Tight.str")) << "old"; }
    dialogs->choose("/elsewhere/tight.str");
    w.strSave.click();
    EXPECT_EQ(w.Label1.caption(), "tight Strategy file was saved");
    int matching = 0;
    for (const auto& f : files()) matching += bj::sameNameIgnoringCase(f, "tight.str");
    EXPECT_EQ(matching, 1);
    EXPECT_EQ(bj::readStrategyFile("TIGHT.STR"), bj::defaultStrategyFile());
}

TEST_F(StrategyTest, OpenThatCannotReadTheWholeFileChangesNothing) {
    auto& w = openStrategy(here("BaseStrategy.str"));
    auto& st = app.state();
    // A copy, not a reference, so that it still holds the earlier rows if a failed open alters the
    // state.
    const auto cells = st.StrategyRowCells;
    for (const std::string& path : {data("truncated.str"), data("missing.str")}) {
        SCOPED_TRACE(path);
        dialogs->choose(path);
        w.strOpenFile.click();
        EXPECT_EQ(w.Label1.caption(), "File selected could not be read");
        EXPECT_EQ(st.StrategyRowCells, cells);
        EXPECT_EQ(st.StrategyFileSelected, 1);
        EXPECT_EQ(st.SelectedStrategyFile, "BaseStrategy");
        EXPECT_TRUE(w.strSave.enabled());
    }
    // A refused name disables Change and Save, as the pick says.
    dialogs->choose("/x/notes.txt");
    // Unlike an unreadable file, a name with the wrong extension does change the menus: the same
    // window that kept strSave enabled above now has it disabled.
    w.strOpenFile.click();
    EXPECT_EQ(w.Label1.caption(), "File selected is not a Strategy File");
    EXPECT_FALSE(w.strSave.enabled());
    EXPECT_FALSE(w.strChange.enabled());
}

}  // namespace
