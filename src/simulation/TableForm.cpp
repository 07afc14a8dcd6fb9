/*
 * Builds the window that both play windows derive from and supplies the helpers they share. The
 * controls are made from one table of names per design; the constructor then binds the named
 * references to them, and three layout steps give each its place. When a hand is browsed, its
 * stored totals and card count are copied into the ProgramState fields that the table display
 * reads, and the display draws from there. The label lblSplit serves split messages and read
 * failures alike, so a failure is remembered by its text.
 */
#include "simulation/TableForm.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "state/NumberFormat.h"

namespace bj {

namespace {

using namespace tk::colors;

const tk::Font kCourier{"Courier", 9.75, false, false, false};
const tk::Font kHeading{"Copperplate Gothic Bold", 18, true, false, false};

// The money captions wrap onto two lines; they are given the height of two lines of the installed
// monospace font (480 twips, up to the next row) where the designs had 375.
constexpr int kTwoLines = 480;

struct Place {
    int left, top, width, height;
};

// The card boxes of a row, Image1(0..14) and Image2(0..14): card k of a hand lies in box k, so a
// hand's 15th card has none.
constexpr int kCardBoxes = 15;

}  // namespace

// Each pair in the layout steps lists the simulation's place first and the interactive's second,
// and place() picks one by window_. Both have the same type, so a swapped pair would compile and
// merely put the controls in the wrong design's places.
struct TableForm::Places {
    Place simulation, interactive;
};

namespace {

// Cards stands for a whole row of picture boxes, the other kinds for one control each.
enum class Kind { Label, TextBox, Button, VerticalBar, HorizontalBar, Cards };
struct Made {
    const char* name;
    Kind kind;
};

// Each design's controls in the order its table lists them, which is the order Tab follows. The
// interactive's cards come first all the same: the pictures take no focus, and they lie under the
// row headings that they touch, where the simulation's lie over them. The simulation's timer and
// file dialog, last and without a window of their own, are the window's members.
constexpr Made kSimulationOrder[] = {
    {"Label1", Kind::Label},          {"Label4", Kind::Label},          {"Image1", Kind::Cards},
    {"Image2", Kind::Cards},          {"txtHandCount", Kind::TextBox},  {"txtDealerCount", Kind::TextBox},
    {"txtEvaluation", Kind::TextBox}, {"txtStrategy", Kind::TextBox},   {"lblSplit", Kind::Label},
    {"lblHandSplit", Kind::Label},    {"scrHandSplit", Kind::VerticalBar}, {"lblGcumPrevious", Kind::Label},
    {"GcumPrevious", Kind::Label},    {"lblGnetPrvious", Kind::Label},  {"GnetPrevious", Kind::Label},
    {"lblGbetCurrent", Kind::Label},  {"GbetCurrent", Kind::Label},     {"Label5", Kind::Label},
    {"GcumCurrent", Kind::Label},     {"lblGnetCurrent", Kind::Label},  {"GnetCurrent", Kind::Label},
    {"lblGbetNext", Kind::Label},     {"GbetNext", Kind::Label},        {"lblConLoss", Kind::Label},
    {"ConLoss", Kind::Label},         {"lblConWin", Kind::Label},       {"ConWin", Kind::Label},
    {"Label2", Kind::Label},          {"lblPctShoe", Kind::Label},      {"ReshufInd", Kind::Label},
    {"comSingle", Kind::Button},      {"ComEndCont", Kind::Button},     {"comSingleStop", Kind::Button},
};
// A name that the TableForm constructor binds must stand in both tables, since looking up an
// absent one throws. Names in one table only, such as Label5 here above or lblGcumCurrent below,
// can be asked for only by the window of that design.
constexpr Made kInteractiveOrder[] = {
    {"Image1", Kind::Cards},          {"Image2", Kind::Cards},          {"Label1", Kind::Label},
    {"Label4", Kind::Label},          {"lblSplit", Kind::Label},        {"lblHandSplit", Kind::Label},
    {"scrHandSplit", Kind::VerticalBar}, {"txtEvaluation", Kind::TextBox}, {"txtHandCount", Kind::TextBox},
    {"txtDealerCount", Kind::TextBox}, {"comSplit", Kind::Button},      {"comDD", Kind::Button},
    {"comHit", Kind::Button},         {"comStay", Kind::Button},        {"comDeal", Kind::Button},
    {"lblConLoss", Kind::Label},      {"ConLoss", Kind::Label},         {"lblConWin", Kind::Label},
    {"ConWin", Kind::Label},          {"lblGcumPrevious", Kind::Label}, {"GcumPrevious", Kind::Label},
    {"lblGcumCurrent", Kind::Label},  {"GcumCurrent", Kind::Label},     {"lblGnetPrvious", Kind::Label},
    {"GnetPrevious", Kind::Label},    {"lblGnetCurrent", Kind::Label},  {"GnetCurrent", Kind::Label},
    {"lblGbetCurrent", Kind::Label},  {"GbetCurrent", Kind::Label},     {"lblGbetNext", Kind::Label},
    {"GbetNext", Kind::Label},        {"HScroll1", Kind::HorizontalBar}, {"Label2", Kind::Label},
    {"lblPctShoe", Kind::Label},      {"ReshufInd", Kind::Label},
};

}  // namespace

// Owns every control that the builder makes. The two card rows live in arrays of their own and are
// not in the list that named() searches, so asking for "Image1" there throws.
struct TableFormControls {
    TableFormControls(tk::Form& f, PlayWindow window) {
        // The two tables differ in length and so in type; the explicit span on one branch gives
        // the conditional a common type to convert the other to.
        const std::span<const Made> order =
            window == PlayWindow::Simulation ? std::span<const Made>(kSimulationOrder) : kInteractiveOrder;
        for (const Made& m : order) {
            switch (m.kind) {
                case Kind::Label: controls.push_back(std::make_unique<tk::Label>(f, m.name)); break;
                case Kind::TextBox: controls.push_back(std::make_unique<tk::TextBox>(f, m.name)); break;
                case Kind::Button: controls.push_back(std::make_unique<tk::CommandButton>(f, m.name)); break;
                case Kind::VerticalBar:
                    controls.push_back(std::make_unique<tk::ScrollBar>(f, m.name, tk::Orientation::Vertical));
                    break;
                case Kind::HorizontalBar:
                    controls.push_back(std::make_unique<tk::ScrollBar>(f, m.name, tk::Orientation::Horizontal));
                    break;
                case Kind::Cards: {
                    // Any name but "Image1" goes to the second row, so a Cards entry must be
                    // called Image1 or Image2.
                    tk::ControlArray<tk::PictureBox>& row = std::string_view(m.name) == "Image1" ? Image1 : Image2;
                    // All the boxes of a row share one name and are told apart by index, 0 to 14.
                    for (int i = 0; i < kCardBoxes; ++i) row.add(f, m.name);
                    break;
                }
            }
        }
    }

    // Searches by name and throws when the tables hold no such control, so a misspelt name shows
    // up as soon as the window is constructed rather than as a dead reference later.
    tk::Control& named(std::string_view name) const {
        for (const auto& c : controls)
            if (c->name() == name) return *c;
        throw std::logic_error("no control " + std::string(name) + " in the play window's design");
    }
    // The cast is to a reference, so a control of another type than T throws std::bad_cast instead
    // of yielding null.
    template <class T>
    T& made(std::string_view name) const {
        return dynamic_cast<T&>(named(name));
    }

    tk::ControlArray<tk::PictureBox> Image1, Image2;
    std::vector<std::unique_ptr<tk::Control>> controls;  // the rest, in the order made
};

// The order of the base classes matters here. The form exists first, the controls are then made on
// it, and only after that can TableControls and the reference members bind to them. Destruction
// runs the other way, so the controls go while their form still exists. Moving
// TableFormControlsOwner behind TableControls would make the lookups read a pointer not yet set.
TableForm::TableForm(tk::Application& app, const char* name, PlayWindow window)
    : tk::Form(app, name),
      TableFormControlsOwner{std::make_unique<TableFormControls>(*this, window)},
      TableControls{tableFormControls->Image1,
                    tableFormControls->Image2,
                    tableFormControls->made<tk::TextBox>("txtHandCount"),
                    tableFormControls->made<tk::TextBox>("txtDealerCount"),
                    tableFormControls->made<tk::TextBox>("txtEvaluation"),
                    tableFormControls->made<tk::Label>("GcumPrevious"),
                    tableFormControls->made<tk::Label>("GnetPrevious"),
                    tableFormControls->made<tk::Label>("GbetCurrent"),
                    tableFormControls->made<tk::Label>("GcumCurrent"),
                    tableFormControls->made<tk::Label>("GnetCurrent"),
                    tableFormControls->made<tk::Label>("GbetNext"),
                    tableFormControls->made<tk::Label>("ConLoss"),
                    tableFormControls->made<tk::Label>("ConWin"),
                    tableFormControls->made<tk::Label>("ReshufInd"),
                    tableFormControls->made<tk::Label>("lblPctShoe")},
      window_(window),
      Label1(tableFormControls->made<tk::Label>("Label1")),
      Label4(tableFormControls->made<tk::Label>("Label4")),
      lblSplit(tableFormControls->made<tk::Label>("lblSplit")),
      lblHandSplit(tableFormControls->made<tk::Label>("lblHandSplit")),
      scrHandSplit(tableFormControls->made<tk::ScrollBar>("scrHandSplit")),
      lblGcumPrevious(tableFormControls->made<tk::Label>("lblGcumPrevious")),
      lblGnetPrvious(tableFormControls->made<tk::Label>("lblGnetPrvious")),
      lblGbetCurrent(tableFormControls->made<tk::Label>("lblGbetCurrent")),
      lblGnetCurrent(tableFormControls->made<tk::Label>("lblGnetCurrent")),
      lblGbetNext(tableFormControls->made<tk::Label>("lblGbetNext")),
      lblConLoss(tableFormControls->made<tk::Label>("lblConLoss")),
      lblConWin(tableFormControls->made<tk::Label>("lblConWin")),
      Label2(tableFormControls->made<tk::Label>("Label2")) {
    layOutRows();
    layOutBoxes();
    layOutMoney();
    // Attached after layOutBoxes has set the bar's value, so nothing done to the bar during layout
    // can call scrHandSplit_Change. That method is pure virtual here, and the derived window that
    // implements it is not yet constructed.
    scrHandSplit.onChange = [this] { scrHandSplit_Change(); };
}

// Defined in this file because deleting TableFormControls through its unique_ptr needs the
// complete type, which the header only declares.
TableForm::~TableForm() = default;

// Lets the header's made() template reach the controls without knowing how TableFormControls is
// built.
tk::Control& TableForm::madeControl(std::string_view name) const { return tableFormControls->named(name); }

void TableForm::place(tk::Control& c, const Places& at) {
    const Place& p = simulation() ? at.simulation : at.interactive;
    c.move(p.left, p.top, p.width, p.height);
}

void TableForm::layOutRows() {
    const bool simulation = this->simulation();
    setWindowState(tk::WindowState::Maximized);
    setMaxButton(false);
    move(1470, 1650, 6975, 5070);
    setBackColor(kDarkGreen);
    if (simulation) setForeColor(kBlack);
    setFont(kCourier);
    setScaleMode(tk::ScaleMode::Characters);

    const std::tuple<tk::Label*, const char*, Places> headings[] = {
        {&Label1, "Player", {{240, 120, 2175, 495}, {120, 120, 2175, 495}}},
        {&Label4, "Dealer", {{240, 2400, 1935, 495}, {120, 2400, 1935, 495}}}};
    for (const auto& [heading, caption, at] : headings) {
        place(*heading, at);
        heading->setCaption(caption);
        heading->setFont(kHeading);
        heading->setBackColor(kDarkGreen);
    }

    // The simulation's cards start where its design put them; the interactive's where the table
    // display puts three cards, hidden.
    const std::tuple<tk::ControlArray<tk::PictureBox>*, bool, int, int> rows[] = {{&Image1, false, 840, 1080},
                                                                                 {&Image2, true, 1440, 2880}};
    for (const auto& [row, dealerRow, left, top] : rows) {
        for (int i = 0; i < row->size(); ++i) {
            tk::PictureBox& p = (*row)[i];
            // The simulation's boxes start small and 360 twips apart: box 3 of the player's row
            // lies at 840 + 1080 = 1920. They are not hidden here; the simulation window does that
            // when it loads. The first draw of a card gives its box the full size.
            if (simulation) {
                p.move(left + 360 * i, top, 375, 495);
            } else {
                // Passing 3 as the row length selects the side-by-side layout for all the boxes.
                // Box 0 comes out at 1 unit, 120 twips, and box 1 at 13 units, 1560 twips. Cards
                // are counted from 1, so box 0 never receives one.
                const CardBox b = cardBox(i, 3, dealerRow);
                p.move(b.left, b.top, b.width, b.height);
            }
            // Stretching fits the picture to the box, whatever size the box is given.
            p.setStretch(true);
            if (!simulation) p.setVisible(false);
        }
    }
}

void TableForm::layOutBoxes() {
    const bool simulation = this->simulation();
    place(txtHandCount, {{3840, 1800, 2655, 285}, {3720, 1320, 2775, 285}});
    // The texts given to the count boxes here are placeholders; the table display replaces them
    // with the count before it makes the boxes visible.
    txtHandCount.setText("Text1");
    place(txtDealerCount, {{3840, 3960, 2655, 285}, {3720, 3600, 2775, 285}});
    txtDealerCount.setText("Text1");
    place(txtEvaluation, {{1680, 1800, 2055, 285}, {1560, 1320, 2055, 285}});
    if (simulation) txtEvaluation.setText("Text1");
    txtEvaluation.setBackColor(kBrightGreen);

    place(lblSplit, {{2760, 240, 4095, 255}, {2520, 240, 4335, 255}});
    lblSplit.setBackColor(kDarkGreen);
    place(lblHandSplit, {{240, 840, 255, 255}, {240, 960, 255, 255}});
    lblHandSplit.setCaption("12");
    lblHandSplit.setBackColor(kDarkGreen);
    place(scrHandSplit, {{240, 1200, 255, 495}, {240, 1320, 255, 495}});
    // The range is set before the value, so that 1 already lies inside it. The bar reaches up to
    // the largest possible number of hands, not the number in play; showBrowsedHand pulls it back
    // when it goes too far.
    scrHandSplit.setMin(1);
    scrHandSplit.setMax(kMaxHands);
    scrHandSplit.setValue(1);
}

void TableForm::layOutMoney() {
    const bool simulation = this->simulation();
    // Captions on the table's green, values on a lighter green; the simulation writes them black.
    const auto text = [this, simulation](tk::Label& l, const Places& at, const char* caption, tk::Color back) {
        place(l, at);
        l.setCaption(caption);
        l.setBackColor(back);
        if (simulation) l.setForeColor(kBlack);
    };
    // The rows stand 480 twips apart in both designs, at 5160, 5640 and 6120 or at 4920, 5400 and
    // 5880, so a caption of kTwoLines ends exactly where the next row begins.
    text(lblGcumPrevious, {{2400, 5160, 975, kTwoLines}, {2400, 4920, 975, kTwoLines}}, "Previous Acum", kDarkGreen);
    text(GcumPrevious, {{3480, 5160, 975, 255}, {3480, 4920, 975, 255}}, "0", kLightGreen);
    text(lblGnetPrvious, {{4560, 5160, 975, kTwoLines}, {4560, 4920, 975, kTwoLines}}, "Previous Net", kDarkGreen);
    text(GnetPrevious, {{5640, 5160, 975, 255}, {5640, 4920, 975, 255}}, "0", kLightGreen);
    text(lblGbetCurrent, {{6720, 5160, 975, kTwoLines}, {7200, 4920, 1215, kTwoLines}}, "Current Bet", kDarkGreen);
    text(GbetCurrent, {{7800, 5160, 975, 255}, {8280, 4920, 975, 255}}, "0", kLightGreen);
    text(GcumCurrent, {{3480, 5640, 975, 255}, {3480, 5400, 975, 255}}, "0", kLightGreen);
    text(lblGnetCurrent, {{4560, 5640, 975, kTwoLines}, {4560, 5400, 975, kTwoLines}}, "Current Net", kDarkGreen);
    text(GnetCurrent, {{5640, 5640, 975, 255}, {5640, 5400, 975, 255}}, "0", kLightGreen);
    text(lblGbetNext, {{6720, 5640, 975, kTwoLines}, {7200, 5400, 975, 255}}, "Next Bet", kDarkGreen);
    text(GbetNext, {{7800, 5640, 975, 255}, {8280, 5400, 975, 255}}, simulation ? "0" : "5", kLightGreen);
    text(lblConLoss, {{240, 5160, 1455, 495}, {360, 4920, 1455, 495}}, "Consecutive Losses", kDarkGreen);
    text(ConLoss, {{1680, 5160, 375, 255}, {1920, 4920, 375, 255}}, "0", kLightGreen);
    text(lblConWin, {{240, 5640, 1455, 495}, {360, 5400, 1455, kTwoLines}}, "Consecutive Wins", kDarkGreen);
    text(ConWin, {{1680, 5640, 375, 255}, {1920, 5400, 375, 255}}, "0", kLightGreen);
    text(Label2, {{240, 6120, 2535, 255}, {240, 5880, 2655, 255}}, "Percent of Shoe Used", kDarkGreen);
    // A placeholder that stands until the share of the shoe is first written.
    text(lblPctShoe, {{2880, 6120, 375, 255}, {3000, 5880, 495, 255}}, "Label3", kLightGreen);
    // Empty until the table display writes "RS" or "RR" into it.
    text(ReshufInd, {{9000, 4920, 375, 255}, {5280, 5880, 375, 255}}, "", kDarkGreen);
    if (simulation) ReshufInd.setEnabled(false);
}

// Puts the caption in the same row as the GcumCurrent value, 5640 or 5400 down. The derived window
// passes its own label in, because no single name for it exists in both tables and the constructor
// here could not bind one.
void TableForm::layOutCurrentAcumCaption(tk::Label& caption) {
    const bool simulation = this->simulation();
    caption.move(2400, simulation ? 5640 : 5400, 975, kTwoLines);
    caption.setCaption("Current Acum");
    caption.setBackColor(kDarkGreen);
    if (simulation) caption.setForeColor(kBlack);
}

// Replays the stored hand through the table display by way of the shared state, so CurrentHand,
// HardTotal, SoftTotal and PlayerCardCount afterwards describe the browsed hand. Callers can go on
// reading CurrentHand from the state when this returns true.
bool TableForm::showBrowsedHand() {
    ProgramState& st = state();
    // The cards go first, because a hand with fewer cards than the one shown before would
    // otherwise leave the surplus boxes standing.
    for (int i = 0; i < Image1.size(); ++i) Image1[i].setVisible(false);
    st.CurrentHand = scrHandSplit.value();
    // With two hands in play and the bar at 5, both the bar and CurrentHand become 2. CurrentHand
    // is set directly, so the lines below do not depend on the bar reporting its change.
    if (st.CurrentHand > st.HandsInPlay) {
        scrHandSplit.setValue(st.HandsInPlay);
        st.CurrentHand = st.HandsInPlay;
    }
    lblHandSplit.setCaption(formatNumber(st.CurrentHand, "#0"));
    const int h = st.CurrentHand;
    // Keeps h from indexing outside the per-hand arrays below. The old cards are already hidden
    // and the number already written at this point.
    if (!kHandRange.containsWhole(h)) return false;
    // The totals must be in place before the drawing, since the count text is made from these two
    // fields and not from the per-hand arrays.
    st.HardTotal = st.HandHardTotals[h];
    st.SoftTotal = st.HandSoftTotals[h];
    const int n = st.HandCardCounts[h];
    const TableControls& t = table();
    // The display reads PlayerCardCount as the length of the row, so running it up from 1 shows
    // the hand growing as it was dealt. With n = 4 the first three passes lay the cards side by
    // side and the fourth moves them all into the fan. A hand without cards draws nothing.
    for (st.PlayerCardCount = 1; st.PlayerCardCount <= n; ++st.PlayerCardCount)
        UpdateTableDisplay(app(), t, window_, kShowPlayerHand);
    // The loop leaves the field at n + 1; this puts back the true count.
    st.PlayerCardCount = n;
    return true;
}

void TableForm::showStatus(const std::string& text) {
    lblSplit.setCaption(text);
    lblSplit.setVisible(true);
}

// The text is kept as well as shown, because dropReadFailure recognises the failure by comparing
// it with the label.
void TableForm::showReadFailure(const std::string& message) {
    showStatus(message);
    readFailure_ = message;
}

void TableForm::dropReadFailure() {
    // The round and the end-of-hand step write the label directly, so what it shows now, not a
    // flag, tells whether the failure is still there.
    if (!readFailure_.empty() && lblSplit.caption() == readFailure_) {
        lblSplit.setCaption("");
        lblSplit.setVisible(false);
    }
    // Forgotten in either case, so a later message that happens to have the same text is not taken
    // for this failure.
    readFailure_.clear();
}

// Covers the outputs that both designs have; a window with further ones, such as the simulation's
// strategy note, hides those itself.
void TableForm::hideRoundOutputs() {
    lblSplit.setVisible(false);
    txtEvaluation.setVisible(false);
    txtHandCount.setVisible(false);
    txtDealerCount.setVisible(false);
    lblHandSplit.setVisible(false);
    scrHandSplit.setVisible(false);
}

void TableForm::hideCards() {
    for (int i = 0; i < Image1.size(); ++i) Image1[i].setVisible(false);
    for (int i = 0; i < Image2.size(); ++i) Image2[i].setVisible(false);
}

void TableForm::showHelp(const char* topic) {
    // The topic goes into the shared state before the window is shown, so that it is already there
    // when the help window opens.
    state().HelpTopic = topic;
    app().show("frmBJHelp");
}

}  // namespace bj
