#pragma once
// The window both play windows are: the table's controls, made and laid out by one builder, in
// each window's own design. The builder makes a window's own controls too, each in its place in
// that design, since the order controls are made in is the order Tab follows; the window names
// them with made().

#include <memory>
#include <string>
#include <string_view>

#include "simulation/TableDisplay.h"
#include "toolkit/toolkit.h"

namespace bj {

// The controls of a TableForm, made first (a base before TableControls), so that TableControls
// and the references below can name them. Each window makes them in its own design's order,
// which decides which control lies over which and where the focus moves.
struct TableFormControls;
struct TableFormControlsOwner {
    std::unique_ptr<TableFormControls> tableFormControls;
};

// The table's controls the table display draws come from TableControls, by their names in both
// designs; the rest follow below.
class TableForm : public tk::Form, private TableFormControlsOwner, public TableControls {
protected:
    TableForm(tk::Application& app, const char* name, PlayWindow window);
    ~TableForm() override;

    // One of the window's own controls, which the builder made in its place in the design.
    template <class T>
    T& made(std::string_view name) {
        return dynamic_cast<T&>(madeControl(name));
    }

    // The caption "Current Acum", which each design names differently (Label5, lblGcumCurrent).
    void layOutCurrentAcumCaption(tk::Label& caption);
    // Hides the round's outputs: the split message, the outcome, both counts and the hand browser.
    void hideRoundOutputs();
    // The status line lblSplit shows text and is made visible.
    void showStatus(const std::string& text);
    // A file the window could not read ("Could not read x.cas") in the status line, which it
    // holds until dropReadFailure: a later pick in the window that succeeds ends it.
    void showReadFailure(const std::string& message);
    // A pick that succeeded: the status line, while it still tells of a read failure, is cleared
    // and hidden. Whatever else it shows (the window's own messages) stays.
    void dropReadFailure();
    // Hides the cards of both rows.
    void hideCards();
    // A Help item: opens the help window at the topic.
    void showHelp(const char* topic);
    // The hand browser's move: hides the player's cards, takes the hand scrHandSplit names (no
    // further than the hands in play), shows its number, its totals and its cards. False for a
    // hand outside the table, which shows nothing.
    bool showBrowsedHand();

private:
    struct Places;  // a control's place in each design
    tk::Control& madeControl(std::string_view name) const;
    bool simulation() const { return window_ == PlayWindow::Simulation; }
    void place(tk::Control& c, const Places& at);
    void layOutRows();   // the form, the row headings and the cards
    void layOutBoxes();  // the count and outcome boxes, the split messages and the hand browser
    void layOutMoney();  // the money, runs and shoe labels

    PlayWindow window_;
    std::string readFailure_;  // the last read failure shown, empty once dropped

public:
    // The rest of the table's controls, by their names in both designs.
    tk::Label& Label1;  // "Player"
    tk::Label& Label4;  // "Dealer"
    tk::Label& lblSplit;
    tk::Label& lblHandSplit;
    tk::ScrollBar& scrHandSplit;
    tk::Label& lblGcumPrevious;
    tk::Label& lblGnetPrvious;
    tk::Label& lblGbetCurrent;
    tk::Label& lblGnetCurrent;
    tk::Label& lblGbetNext;
    tk::Label& lblConLoss;
    tk::Label& lblConWin;
    tk::Label& Label2;

    // This window's table controls, for the table display.
    const TableControls& table() const { return *this; }
    // The hand browser scrHandSplit moved.
    virtual void scrHandSplit_Change() = 0;
};

}  // namespace bj
