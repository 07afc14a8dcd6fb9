/*
 * Opens a strategy file into the strategy table of the shared program state and saves that table
 * under a chosen name. Opening takes two steps: the pick records a base name and sets
 * StrategyFileSelected, then the read takes the path from the same dialog and replaces the table.
 * That flag, 1 for open, decides whether Change and Save are enabled. Editing happens in
 * frmStrategyUpdate, which works on the same state, so no data is passed between the windows.
 */
#include "editors/frmStrategy.h"

#include "control/ControlFiles.h"
#include "state/Files.h"
#include "editors/Picking.h"
#include "editors/frmStrategyUpdate.h"

namespace bj {

namespace {
using namespace tk::colors;
constexpr const char* kPattern = "*.str";
constexpr const char* kNotSaved = "A Strategy File was not saved.";
}  // namespace

frmStrategy::frmStrategy(tk::Application& app) : tk::Form(app, kName) {
    setCaption("Strategy");
    setWindowState(tk::WindowState::Maximized);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(kDarkGreen);

    Label1.move(120, 120, 4815, 255);
    Label1.setCaption("No Strategy is Open");
    CommonDialog1.setDialogTitle("Select a Strategy File");
    CommonDialog1.setDescription("Strategy Files");

    strOpenFile.onClick = [this] { strOpenFile_Click(); };
    strChange.onClick = [this] { strChange_Click(); };
    strSave.onClick = [this] { strSave_Click(); };
    StrategyHelp.onClick = [this] { StrategyHelp_Click(); };
}

void frmStrategy::Form_Load() {
    // Form_Activate reads this flag, so it is cleared before the window is shown.
    state().StrategyFileSelected = 0;
    show();
}

// Turns the menu items back on after strChange_Click has disabled all three; Change and Save still
// need an open file.
void frmStrategy::Form_Activate() {
    const bool open = state().StrategyFileSelected == 1;
    strSave.setEnabled(open);
    strChange.setEnabled(open);
    strOpenFile.setEnabled(true);
    EnsureDefaultStrategyFile();
}

void frmStrategy::SelectStrategyFile() {
    ProgramState& st = state();
    // Cleared before the dialog runs, so the refused and failed cases need only set the caption.
    st.StrategyFileSelected = 0;
    const Pick pick = pickWithDialog(CommonDialog1, kPattern, "STR");
    switch (pick.outcome) {
        case PickOutcome::Refused:
            Label1.setCaption("File selected is not a Strategy File");
            break;
        case PickOutcome::Failed:
            Label1.setCaption("No Strategy file was Opened");
            break;
        case PickOutcome::Accepted:
            st.SelectedStrategyFile = pick.baseName;
            st.StrategyFileSelected = 1;
            break;
    }
    strChange.setEnabled(st.StrategyFileSelected == 1);
    strSave.setEnabled(st.StrategyFileSelected == 1);
}

bool frmStrategy::ReadStrategyFile() {
    ProgramState& st = state();
    Label1.setCaption(printableName(st.SelectedStrategyFile) + " Strategy file is open");
    // An empty result returns before the table is touched, so the previous strategy stays whole.
    const auto rows = readStrategyFileAtPath(CommonDialog1.fileName());
    if (!rows) {
        Label1.setCaption("File selected could not be read");
        return false;
    }
    // The simulation plays on with the table in the state, so it is indexed as a loaded one.
    LoadStrategyTable(st, *rows);
    return true;
}

void frmStrategy::SaveStrategyFile() {
    ProgramState& st = state();
    const std::optional<std::string> base = saveDialogBaseName(CommonDialog1, kPattern);
    if (!base) {
        Label1.setCaption(kNotSaved);
        return;
    }
    st.SelectedStrategyFile = *base;
    // An empty base name would make a file named only by its extension.
    if (base->empty() || !writeStrategyFile(*base + ".STR", strategyOf(st))) {
        Label1.setCaption(kNotSaved);
        return;
    }
    Label1.setCaption(printableName(*base) + " Strategy file was saved");
}

void frmStrategy::strOpenFile_Click() {
    ProgramState& st = state();
    // A file that cannot be read leaves the window as it was before the Open.
    const int wasSelected = st.StrategyFileSelected;
    // The flag and the name are both copied before the pick, which overwrites them.
    const std::string wasName = st.SelectedStrategyFile;
    SelectStrategyFile();
    if (st.StrategyFileSelected != 1) return;
    if (!ReadStrategyFile()) {
        // The pick has already enabled both items, so they go back together with the flag: with no
        // earlier file open, wasSelected is 0 and both turn off.
        st.StrategyFileSelected = wasSelected;
        st.SelectedStrategyFile = wasName;
        strChange.setEnabled(wasSelected == 1);
        strSave.setEnabled(wasSelected == 1);
    }
}

void frmStrategy::strChange_Click() {
    strSave.setEnabled(false);
    strChange.setEnabled(false);
    strOpenFile.setEnabled(false);
    // Its Load shows it; when it is already open, bring it to the front.
    app().form<frmStrategyUpdate>().show();
}

void frmStrategy::strSave_Click() { SaveStrategyFile(); }

void frmStrategy::StrategyHelp_Click() {
    state().HelpTopic = "#Strategy#";
    app().show("frmBJHelp");
}

}  // namespace bj
