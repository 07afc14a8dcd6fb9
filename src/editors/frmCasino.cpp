#include "editors/frmCasino.h"

#include <string>

#include "control/ControlFiles.h"
#include "editors/Picking.h"
#include "engine/Engine.h"
#include "state/Files.h"

namespace bj {

namespace {
using namespace tk::colors;
constexpr const char* kPattern = "*.cas";
constexpr const char* kNotSaved = "A Casino File was not saved.";
constexpr const char* kUnreadable = "File selected could not be read";
}  // namespace

frmCasino::frmCasino(tk::Application& app) : tk::Form(app, kName) {
    setCaption("Casino");
    setWindowState(tk::WindowState::Maximized);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setBackColor(kDarkGreen);
    move(0, 0, 6660, 3855);

    Label1.move(120, 120, 3255, 255);
    Label1.setCaption("Label1");

    Frame1.move(480, 720, 1695, 975);
    Frame1.setCaption("Dealer Must Stop at");
    Frame1.setBackColor(kDarkGreen);
    // Button i stands for the stop rule i.
    for (int i = 0; i < 2; ++i) {
        tk::OptionButton& b = Option1[i];
        b.move(240, 240 + 360 * i, 975, 255);
        b.setCaption(std::string(StopRuleName(i)));
        b.setBackColor(kDarkGreen);
    }

    Frame2.move(2400, 600, 3735, 1455);
    Frame2.setCaption("Number of Splits Allowed");
    Frame2.setBackColor(kDarkGreen);
    // Button i stands for the limit i + 1; the last is unlimited.
    for (int i = 0; i < kUnlimitedSplits; ++i) {
        tk::OptionButton& b = optSpl[i];
        if (i < 5)
            b.move(120 + 480 * i, 240, 495, 375);
        else if (i < 10)
            b.move(120 + 480 * (i - 5), 600, 495, 375);
        else
            b.move(120, 960, 1095, 375);
        b.setCaption(i + 1 == kUnlimitedSplits ? std::string("Unlimited") : std::to_string(i + 1));
        b.setBackColor(kDarkGreen);
    }

    Frame3.move(600, 2280, 3975, 975);
    Frame3.setCaption("Number of Decks");
    Frame3.setBackColor(kDarkGreen);
    for (int i = 0; i < optDecks.size(); ++i) {
        tk::OptionButton& b = optDecks[i];
        b.move(240 + 480 * i, 360, 495, 375);
        b.setCaption(std::to_string(i + kMinDecks));
        b.setBackColor(kDarkGreen);
    }

    CommonDialog1.setDialogTitle("Select a Casino File");
    CommonDialog1.setDescription("Casino File");

    Option1.onClick([this](int i) { Option1_Click(i); });
    optSpl.onClick([this](int i) { optSpl_Click(i); });
    optDecks.onClick([this](int i) { optDecks_Click(i); });
    mnuCasino.onClick([this](int i) { mnuCasino_Click(i); });
    CasinoHelp.onClick = [this] { CasinoHelp_Click(); };
}

void frmCasino::Form_Load() {
    show();
    Label1.setCaption("No Casino file is open");
    // Unless the rules are the file's (or the default content just written), the buttons show
    // the default rules over a file that holds others or nothing: say so.
    const DefaultCasinoFile loaded = LoadDefaultCasinoFile(state());
    if (loaded != DefaultCasinoFile::Read && loaded != DefaultCasinoFile::Written)
        Label1.setCaption(couldNotRead(withExtension(kDefaultCasinoName, kCasinoExtension)));
    SetCasinoOptionButtons();
}

void frmCasino::Form_Activate() { SetCasinoOptionButtons(); }

std::optional<std::string> frmCasino::SelectCasinoFile() {
    ProgramState& st = state();
    st.CasinoFileSelected = 0;
    const Pick pick = pickWithDialog(CommonDialog1, kPattern, "CAS");
    if (pick.outcome == PickOutcome::Refused) {
        Label1.setCaption("File selected is not a Casino File");
        return std::nullopt;
    }
    std::optional<std::string> data;
    if (pick.outcome == PickOutcome::Accepted) data = readFileAtPath(pick.path);
    const std::optional<CasinoFile> rules = data ? parseCasino(*data) : std::nullopt;
    if (!rules) {
        // Any whole number of splits or decks is shown (with no button on when the buttons lack
        // it), but a fraction there counts nothing: a file holding one says so.
        Label1.setCaption(data && casinoHoldsThreeNumbers(*data) ? kUnreadable : "No Casino file was Opened");
        if (pick.outcome != PickOutcome::Accepted) return std::nullopt;
        return pick.path.substr(pick.path.rfind('/') + 1);
    }
    setCasinoRules(st, *rules);
    st.SelectedCasinoFile = pick.baseName;
    st.CasinoFileSelected = 1;
    Label1.setCaption(printableName(pick.baseName) + " Casino file is open");
    return std::nullopt;
}

void frmCasino::SetCasinoOptionButtons() {
    const ProgramState& st = state();
    // Each button is turned off before it is turned on, so its click always runs and writes its
    // value: a held rule becomes the rule it plays as.
    Option1[kSoftSeventeen].setValue(false);
    Option1[kHardSeventeen].setValue(false);
    Option1[PlayedStopRule(st.DealerStopRule)].setValue(true);
    for (int i = 0; i < optSpl.size(); ++i) {
        optSpl[i].setValue(false);
        if (state().SplitsAllowed == i + 1) optSpl[i].setValue(true);
    }
    for (int i = 0; i < optDecks.size(); ++i) {
        optDecks[i].setValue(false);
        if (state().NumberOfDecks == i + kMinDecks) optDecks[i].setValue(true);
    }
}

void frmCasino::Option1_Click(int index) {
    const int rule = index == kSoftSeventeen ? kSoftSeventeen : kHardSeventeen;
    state().DealerStopRule = rule;
    Option1[rule == kSoftSeventeen ? kHardSeventeen : kSoftSeventeen].setValue(false);
}

// Reads the buttons and ignores the index: the one that is on stores its index + 1, so Unlimited
// at index 10 stores 11. With no button on, the rule keeps its value. The second loop then turns
// off the buttons that do not match the rule.
void frmCasino::optSpl_Click(int) {
    ProgramState& st = state();
    for (int i = 0; i < optSpl.size(); ++i)
        if (optSpl[i].value()) st.SplitsAllowed = i + 1;
    for (int i = 0; i < optSpl.size(); ++i)
        if (i + 1 != st.SplitsAllowed) optSpl[i].setValue(false);
}

void frmCasino::optDecks_Click(int) {
    ProgramState& st = state();
    for (int i = 0; i < optDecks.size(); ++i)
        if (optDecks[i].value()) st.NumberOfDecks = i + kMinDecks;
    for (int i = 0; i < optDecks.size(); ++i)
        if (i + kMinDecks != st.NumberOfDecks) optDecks[i].setValue(false);
}

void frmCasino::SaveCasinoFile() {
    ProgramState& st = state();
    const std::optional<std::string> base = saveDialogBaseName(CommonDialog1, kPattern);
    if (!base) {
        Label1.setCaption(kNotSaved);
        return;
    }
    st.SelectedCasinoFile = *base;
    // Only the base name goes on from here, without the chosen folder or extension: "/x/club.cas"
    // becomes "club.CAS", both in the dialog and as the name handed to the writer.
    CommonDialog1.setFileName(*base + ".CAS");
    // An empty base name would make a file named only by its extension.
    if (base->empty() ||
        !writeCasinoFile(*base + ".CAS", casinoOf(st))) {
        Label1.setCaption(kNotSaved);
        return;
    }
    Label1.setCaption(printableName(*base) + " Casino file was saved");
}

void frmCasino::mnuCasino_Click(int index) {
    if (index == 0) {
        SelectCasinoFile();
        // SelectCasinoFile changes the rules only when it succeeds, so after any other outcome the
        // buttons need no refresh.
        if (state().CasinoFileSelected == 1) SetCasinoOptionButtons();
    } else if (index == 1) {
        SaveCasinoFile();
    }
}

void frmCasino::CasinoHelp_Click() {
    state().HelpTopic = "#Casino#";
    app().show("frmBJHelp");
}

}  // namespace bj
