#pragma once
// The table that both play windows show, drawn by one operation on the controls of the window
// that asks. A window hands its own controls over as a TableControls.

#include "engine/Engine.h"
#include "toolkit/toolkit.h"

namespace bj {

// The table's controls of one play window, by their names in the window.
struct TableControls {
    tk::ControlArray<tk::PictureBox>& Image1;  // player's cards, card k in element k
    tk::ControlArray<tk::PictureBox>& Image2;  // dealer's cards
    tk::TextBox& txtHandCount;
    tk::TextBox& txtDealerCount;
    tk::TextBox& txtEvaluation;
    tk::Label& GcumPrevious;
    tk::Label& GnetPrevious;
    tk::Label& GbetCurrent;
    tk::Label& GcumCurrent;
    tk::Label& GnetCurrent;
    tk::Label& GbetNext;
    tk::Label& ConLoss;
    tk::Label& ConWin;
    tk::Label& ReshufInd;
    tk::Label& lblPctShoe;
};

// Draws one TableDisplayAction (the codes of engine/Engine.h; a code without a name shows "RR")
// from app.state() onto the window's controls, in the window's form (the dealer's hole card and
// count). Card pictures come from frmCards, loaded when needed.
void UpdateTableDisplay(tk::Application& app, const TableControls& table, PlayWindow window, int action);

// The engine's view of one play window's table: what the engine asks to draw lands on that
// window's controls.
class WindowTableDisplay final : public TableDisplay {
public:
    WindowTableDisplay(tk::Application& app, const TableControls& table, PlayWindow window)
        : app_(app), table_(table), window_(window) {}
    void UpdateTableDisplay(int action) override { bj::UpdateTableDisplay(app_, table_, window_, action); }
    // Writes the share of the shoe dealt so far into the window's lblPctShoe.
    void DrawPercentOfShoeUsed() override;

private:
    tk::Application& app_;
    TableControls table_;
    PlayWindow window_;
};

// Card box of card k in a row of n cards, in twips (the table measures in characters of 120 by
// 240 twips): side by side below four cards, an overlapping fan from four on.
struct CardBox {
    int left, top, width, height;
};
CardBox cardBox(int k, int n, bool dealerRow);

}  // namespace bj
