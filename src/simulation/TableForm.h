#pragma once
// The window both play windows are: the table's controls, made and laid out by one builder, in
// each window's own design. A play window derives from TableForm and adds its own controls, which
// come after the table's.

#include <memory>

#include "simulation/TableDisplay.h"
#include "toolkit/toolkit.h"

namespace bj {

class TableForm : public tk::Form {
protected:
    TableForm(tk::Application& app, const char* name, TableWindow window);
    ~TableForm() override;

    // The caption "Current Acum", which each design names differently (Label5, lblGcumCurrent).
    void layOutCurrentAcumCaption(tk::Label& caption);
    // A Help item: opens the help window at the topic.
    void showHelp(const char* topic);
    // The hand browser's move: hides the player's cards, takes the hand scrHandSplit names (no
    // further than the hands in play), shows its number, its totals and its cards. False for a
    // hand outside the table, which shows nothing.
    bool showBrowsedHand();

private:
    struct Controls;
    struct Places;  // a control's place in each design
    bool simulation() const { return window_ == TableWindow::Simulation; }
    void place(tk::Control& c, const Places& at);
    void layOutRows();   // the form, the row headings and the cards
    void layOutBoxes();  // the count and outcome boxes, the split messages and the hand browser
    void layOutMoney();  // the money, runs and shoe labels

    // Made first, so the references below can name them. Each window makes them in its own
    // design's order, which decides which control lies over which and where the focus moves.
    std::unique_ptr<Controls> made_;
    TableWindow window_;

public:
    // The table's controls, by their names in both designs.
    tk::Label& Label1;  // "Player"
    tk::Label& Label4;  // "Dealer"
    tk::ControlArray<tk::PictureBox>& Image1;  // player's cards, card k in element k
    tk::ControlArray<tk::PictureBox>& Image2;  // dealer's cards
    tk::TextBox& txtHandCount;
    tk::TextBox& txtDealerCount;
    tk::TextBox& txtEvaluation;
    tk::Label& lblSplit;
    tk::Label& lblHandSplit;
    tk::ScrollBar& scrHandSplit;
    tk::Label& lblGcumPrevious;
    tk::Label& GcumPrevious;
    tk::Label& lblGnetPrvious;
    tk::Label& GnetPrevious;
    tk::Label& lblGbetCurrent;
    tk::Label& GbetCurrent;
    tk::Label& GcumCurrent;
    tk::Label& lblGnetCurrent;
    tk::Label& GnetCurrent;
    tk::Label& lblGbetNext;
    tk::Label& GbetNext;
    tk::Label& lblConLoss;
    tk::Label& ConLoss;
    tk::Label& lblConWin;
    tk::Label& ConWin;
    tk::Label& Label2;
    tk::Label& lblPctShoe;
    tk::Label& ReshufInd;

    // This window's table controls, for the table display.
    TableControls table();
    // The hand browser scrHandSplit moved.
    virtual void scrHandSplit_Change() = 0;
};

}  // namespace bj
