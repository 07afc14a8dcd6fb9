#pragma once
// Names of the card pictures. The picture store window hands these out as tk::Picture ids; the Qt
// side draws them (CardArt.h). Header only and free of Qt, so windows can name a card without
// linking the artwork.

#include <string>

namespace bj::assets {

// Suits in the order the table display numbers them: 1 hearts, 2 clubs, 3 diamonds, 4 spades.
inline const char* suitName(int suit) {
    switch (suit) {
        case 1: return "hearts";
        case 2: return "clubs";
        case 3: return "diamonds";
        case 4: return "spades";
        default: return "";
    }
}

// rank 1 ace .. 10 ten, 11 jack, 12 queen, 13 king. "card.hearts.1" .. "card.spades.13".
inline std::string cardPictureId(int suit, int rank) {
    return std::string("card.") + suitName(suit) + "." + std::to_string(rank);
}

// The back of a face-down card, with the program's logo.
inline constexpr const char* kLogoPictureId = "card.back";

}  // namespace bj::assets
