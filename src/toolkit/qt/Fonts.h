#pragma once
// The design's fonts in the fonts installed with the program.

#include <QFont>

#include "toolkit/toolkit.h"

namespace tk::qt {

// "MS Sans Serif" -> a sans serif, "Courier" -> a monospace, "Copperplate Gothic Bold" -> a bold
// serif in capitals; any other name is asked for as it is, a sans serif standing in.
QFont mapFont(const tk::Font& font);

}  // namespace tk::qt
