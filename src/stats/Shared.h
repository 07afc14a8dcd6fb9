#pragma once
// Pieces the display windows share: their frame, cell writes and the Help item.

#include <cstdint>
#include <string>

#include "toolkit/toolkit.h"

#include "state/NumberFormat.h"

namespace bj::stats {

// Dark red, no minimize or maximize button, not in the task bar.
inline void setDisplayFrame(tk::Form& f, const char* caption, int left, int top, int width, int height,
                            tk::BorderStyle border) {
    f.setCaption(caption);
    f.setBorderStyle(border);
    f.setMinButton(false);
    f.setMaxButton(false);
    f.setShowInTaskbar(false);
    f.setBackColor(tk::Color{128, 0, 0});
    f.move(left, top, width, height);
}

// A label at its design place, showing its own name until the window fills it.
inline void placeLabel(tk::Label& l, int left, int top, int width, int height) {
    l.move(left, top, width, height);
    l.setCaption(l.name());
}

// The hidden refresh trigger.
inline void setTrigger(tk::TextBox& t) {
    t.setText("Text1");
    t.setVisible(false);
}

// Cells are written through the current cell, as the grid's users expect of it.
inline void putCell(tk::Grid& g, int row, int col, std::string text) {
    g.setRow(row);
    g.setCol(col);
    g.setText(std::move(text));
}

inline std::string num(double v, const char* pattern) { return formatNumber(v, pattern); }
inline std::string num(std::int64_t v, const char* pattern) { return formatNumber(static_cast<double>(v), pattern); }
inline std::string num(int v, const char* pattern) { return formatNumber(v, pattern); }

inline void openHelp(tk::Form& f, const char* tag) {
    f.state().HelpTopic = tag;
    f.app().show("frmBJHelp");
}

}  // namespace bj::stats
