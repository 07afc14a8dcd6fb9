/*
 * Fills the store of card pictures once, when the form is constructed: four rows of thirteen boxes
 * at half size, one row per suit, with the logo in a fourteenth column. The card drawing code then
 * finds a picture by suit and index.
 */
#include "simulation/frmCards.h"

#include "assets/PictureIds.h"

namespace bj {

frmCards::frmCards(tk::Application& app) : tk::Form(app, kName) {
    setCaption("Cards");
    setShowInTaskbar(false);
    setMinButton(false);
    setMaxButton(false);
    setBorderStyle(tk::BorderStyle::FixedSingle);
    move(0, 0, 14 * kCardWidth / 2 + 240, 4 * kCardHeight / 2 + 600);

    tk::ControlArray<tk::PictureBox>* arrays[] = {&Hearts, &Clubs, &Diamonds, &Spades};
    const char* names[] = {"Hearts", "Clubs", "Diamonds", "Spades"};
    for (int s = 0; s < 4; ++s) {
        for (int i = 0; i < 13; ++i) {
            tk::PictureBox& p = arrays[s]->add(*this, names[s]);
            // Multiplying before halving keeps the odd width from drifting: column 1 starts at
            // 667, column 2 at exactly 1335.
            p.move(i * kCardWidth / 2, s * kCardHeight / 2, kCardWidth / 2, kCardHeight / 2);
            // Picture ids count suit and rank from 1, the arrays from 0.
            p.setPicture(tk::Picture{assets::cardPictureId(s + 1, i + 1)});
        }
    }
    Kestrin.move(13 * kCardWidth / 2, 0, kCardWidth / 2, kCardHeight / 2);
    Kestrin.setPicture(tk::Picture{assets::kLogoPictureId});
}

tk::ControlArray<tk::PictureBox>* frmCards::suitArray(int suit) {
    switch (suit) {
        case 1: return &Hearts;
        case 2: return &Clubs;
        case 3: return &Diamonds;
        case 4: return &Spades;
        default: return nullptr;
    }
}

}  // namespace bj
