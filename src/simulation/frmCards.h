#pragma once

#include "toolkit/toolkit.h"

namespace bj {

// A card's size in twips: the design measures of one stored picture, and the card box on the table.
inline constexpr int kCardWidth = 1335;
inline constexpr int kCardHeight = 1815;

// The card-picture store: a window that is never shown. Each play window takes its card pictures
// from here; element i of a suit array is the card of rank i + 1 (0 ace .. 9 ten, 10 jack,
// 11 queen, 12 king). Kestrin holds the logo, the back of a face-down card.
class frmCards : public tk::Form {
public:
    static constexpr const char* kName = "frmCards";
    explicit frmCards(tk::Application& app);

    tk::ControlArray<tk::PictureBox> Hearts;
    tk::ControlArray<tk::PictureBox> Clubs;
    tk::ControlArray<tk::PictureBox> Diamonds;
    tk::ControlArray<tk::PictureBox> Spades;
    tk::PictureBox Kestrin{*this, "Kestrin"};

    // The array of a suit (1 hearts, 2 clubs, 3 diamonds, 4 spades); null for any other value.
    tk::ControlArray<tk::PictureBox>* suitArray(int suit);
};

}  // namespace bj
