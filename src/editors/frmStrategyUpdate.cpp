/*
 * Shows one section of the strategy table as check boxes and writes the boxes back into the same
 * rows. Choosing a section stores it in EditedStrategySection, disables the section menu and fills
 * the grid from StrategyRowCells; Done copies the boxes back for that stored section. In between,
 * edits live only in the boxes. Drawing and writing back both find their place through
 * strategySection and boxIndex, so a box stands for the same cell in both.
 */
#include "editors/frmStrategyUpdate.h"

#include <string>

#include "state/StrategyLayout.h"

namespace bj {

namespace {
using namespace tk::colors;

// Ties a menu position to its section, so the menu order need not follow the section numbering.
struct SectionView {
    StrategySection section;
    const char* title;
};
// By menu element: Split, Double Down Soft, Double Down Hard, Soft, Hard.
constexpr SectionView kMenuSections[kStrategySections] = {
    {kSplitSection, "Split Strategy"},
    {kDoubleSoftSection, "Double Down Soft Strategy"},
    {kDoubleHardSection, "Double Down Hard Strategy"},
    {kSoftSection, "Soft Strategy"},
    {kHardSection, "Hard Strategy"},
};

// Row and dealer card count from 1, the result from 0: row 3 against dealer card 5 gives 20 * 4 +
// 2 = 82.
int boxIndex(int row, int dealerCard) { return 20 * (dealerCard - 1) + (row - 1); }

// Captions and topics are paired by position: element 0 is the general help, 1 to 5 follow the
// section menu.
constexpr const char* kHelpCaptions[6] = {
    "Strategy Update Help", "Split Strategy Help", "Double Down Soft Strategy Help",
    "Double Down Hard Strategy Help", "Soft Strategy Help", "Hard Strategy Help"};
constexpr const char* kHelpTopics[6] = {"#StratUp#",         "#StratUpInstrSplit#", "#StratUpInstrDDS#",
                                        "#StratUpInstrDDH#", "#StratUpInstrSoft#",  "#StratUpInstrHard#"};

std::string cardCaption(int value) { return value == 1 ? "A" : std::to_string(value); }
}  // namespace

frmStrategyUpdate::frmStrategyUpdate(tk::Application& app) : tk::Form(app, kName) {
    setCaption("Strategy Update");
    setWindowState(tk::WindowState::Maximized);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(kDarkGreen);

    // Elements run column by column: box k is row k % 20 + 1 of dealer card k / 20 + 1.
    for (int k = 0; k < 200; ++k) {
        // The inverse of boxIndex: k = 47 gives j = 3 and i = 8, placed at 2880, 2400.
        const int j = k / 20 + 1, i = k % 20 + 1;
        tk::CheckBox& box = ChkStr[k];
        box.move(2160 + 360 * (j - 1), 720 + 240 * (i - 1), 255, 254);
        box.setBackColor(kDarkGreen);
    }
    for (int j = 1; j <= 10; ++j) {
        tk::Label& head = lblDlr[j - 1];
        head.move(2160 + 360 * (j - 1), 360, 255, 255);
        head.setAlignment(tk::Alignment::Center);
        head.setCaption(cardCaption(j));
        head.setBackColor(kDarkGreen);
    }
    for (int i = 0; i < 20; ++i) {
        tk::Label& row = lblHnd[i];
        // Same top and spacing as the boxes, so each caption stands level with its row; i counts
        // from 0 here.
        row.move(1680, 720 + 240 * i, 435, 255);
        row.setAlignment(tk::Alignment::Right);
        row.setBackColor(kDarkGreen);
    }
    Label3.move(2160, 120, 3615, 255);
    Label3.setAlignment(tk::Alignment::Center);
    Label3.setCaption("Dealer's Up Card");
    Label3.setBackColor(kDarkGreen);
    Label2.move(360, 720, 1215, 255);
    Label2.setAlignment(tk::Alignment::Right);
    Label2.setCaption("Hand  Card");
    Label2.setBackColor(kDarkGreen);
    Text1.move(6240, 720, 3135, 315);
    Text1.setLocked(true);
    Text1.setBackColor(kDarkGreen);
    Command1.move(6240, 1320, 1215, 495);
    Command1.setCaption("Done");
    Command1.setBackColor(kDarkGreen);
    // Spans the row captions and the whole grid, whose last box ends at 5655 by 5534, but leaves
    // Text1 and Command1 at 6240 uncovered.
    Frame1.move(240, 0, 5760, 5640);
    Frame1.setBackColor(kDarkGreen);

    for (int e = 0; e < 6; ++e) mnuStratHelp.add(*this, "mnuStratHelp", kHelpCaptions[e], &StratHelp);

    mnuStrat.onClick([this](int e) { mnuStrat_Click(e); });
    mnuStratHelp.onClick([this](int e) { mnuStratHelp_Click(e); });
    Command1.onClick = [this] { Command1_Click(); };
}

void frmStrategyUpdate::Form_Load() {
    ProgramState& st = state();
    Frame1.setVisible(true);
    for (int k = 0; k < 10; ++k) st.HandCardCaptions[k] = cardCaption(k + 1);
    // Element 0 is total 2 and element 19 is total 21, whereas the card captions start at 1;
    // DrawStrategyGrid subtracts a different offset for each.
    for (int k = 0; k < 20; ++k) st.HandCountCaptions[k] = std::to_string(k + 2);

    for (int k = 0; k < ChkStr.size(); ++k) ChkStr[k].setVisible(false);
    for (int k = 0; k < lblHnd.size(); ++k) lblHnd[k].setVisible(false);
    for (int k = 0; k < lblDlr.size(); ++k) lblDlr[k].setVisible(false);
    Label2.setVisible(false);
    Label3.setVisible(false);
    Text1.setVisible(false);
    // Done stays off until a section is chosen, since it writes to the rows of
    // EditedStrategySection.
    Command1.setEnabled(false);
    show();
}

void frmStrategyUpdate::mnuStrat_Click(int index) {
    if (index < 0 || index >= kStrategySections) return;
    Command1.setEnabled(true);
    Text1.setText(kMenuSections[index].title);
    Text1.setVisible(true);
    // One section at a time: it is closed with "Done" before another is chosen.
    for (int e = 0; e < mnuStrat.size(); ++e) mnuStrat[e].setEnabled(false);
    // Set before drawing, which reads it, and kept for Command1_Click to find the same rows.
    state().EditedStrategySection = kMenuSections[index].section;
    DrawStrategyGrid();
}

void frmStrategyUpdate::DrawStrategyGrid() {
    ProgramState& st = state();
    const int section = st.EditedStrategySection;
    for (int k = 0; k < lblDlr.size(); ++k) lblDlr[k].setVisible(true);
    Label2.setVisible(true);
    Label3.setVisible(true);

    // Row i is captioned by its key: a card ("A", "2" .. "10") or a total ("2" .. "21").
    const StrategySectionRows rows = strategySection(section);
    const bool byCard = rows.keyIsCard;
    for (int i = 0; i < rows.count; ++i) {
        // A first key of 5 in a section of totals starts at element 3, which holds "5".
        lblHnd[i].setCaption(byCard ? st.HandCardCaptions[rows.firstKey - 1 + i]
                                    : st.HandCountCaptions[rows.firstKey - 2 + i]);
        lblHnd[i].setVisible(true);
    }
    Label3.setCaption("Dealer's Up Card");
    Label2.setCaption(byCard ? "Hand  Card" : "Hand  Count");

    for (int i = 1; i <= rows.count; ++i) {
        const std::string& cells = st.StrategyRowCells[rows.first - 1 + i];
        for (int j = 1; j <= 10; ++j) {
            tk::CheckBox& box = ChkStr[boxIndex(i, j)];
            // A row shorter than ten cells, or a character other than 'Y', shows as an unchecked
            // box.
            const bool yes = static_cast<int>(cells.size()) >= j && cells[j - 1] == 'Y';
            box.setValue(yes ? 1 : 0);
            box.setVisible(true);
        }
    }
    // Uncovered last, once the boxes are filled.
    Frame1.setVisible(false);
}

// Hides the grid, frees the section menu, then stores the boxes. Only the table in memory changes;
// the file is written by the save in frmStrategy. Row keys are left alone, so the index built from
// them still holds.
void frmStrategyUpdate::Command1_Click() {
    ProgramState& st = state();
    Command1.setEnabled(false);
    Frame1.setVisible(true);
    Text1.setVisible(false);
    for (int e = 0; e < mnuStrat.size(); ++e) mnuStrat[e].setEnabled(true);
    for (int k = 0; k < ChkStr.size(); ++k) ChkStr[k].setVisible(false);
    for (int k = 0; k < lblHnd.size(); ++k) lblHnd[k].setVisible(false);
    for (int k = 0; k < lblDlr.size(); ++k) lblDlr[k].setVisible(false);
    Label2.setVisible(false);
    Label3.setVisible(false);

    const StrategySectionRows rows = strategySection(st.EditedStrategySection);
    for (int i = 1; i <= rows.count; ++i) {
        std::string& cells = st.StrategyRowCells[rows.first - 1 + i];
        // Pads a short row so that the ten writes below stay inside the string.
        if (cells.size() < 10) cells.resize(10, 'N');
        for (int j = 1; j <= 10; ++j) cells[j - 1] = ChkStr[boxIndex(i, j)].value() == 1 ? 'Y' : 'N';
    }
}

void frmStrategyUpdate::mnuStratHelp_Click(int index) {
    if (index < 0 || index >= 6) return;
    state().HelpTopic = kHelpTopics[index];
    app().show("frmBJHelp");
}

}  // namespace bj
