#pragma once
// Pieces the display windows share: their frame, cell writes and the Help item.

#include <cmath>
#include <string>

#include "toolkit/toolkit.h"

#if __has_include("state/NumberFormat.h")
#include "state/NumberFormat.h"
#define BJ_STATS_HAVE_NUMBER_FORMAT 1
#endif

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

#ifndef BJ_STATS_HAVE_NUMBER_FORMAT
// Interim until the shared number patterns land: enough of the pattern language for these windows.
inline std::string num(double v, const std::string& pattern) {
    std::string prefix, suffix, body;
    std::size_t i = 0;
    while (i < pattern.size() && pattern[i] != '#' && pattern[i] != '0' && pattern[i] != '.') prefix += pattern[i++];
    while (i < pattern.size() && (pattern[i] == '#' || pattern[i] == '0' || pattern[i] == '.')) body += pattern[i++];
    suffix = pattern.substr(i);
    const auto dot = body.find('.');
    const std::string whole = body.substr(0, dot);
    const std::string frac = dot == std::string::npos ? "" : body.substr(dot + 1);
    const int decimals = static_cast<int>(frac.size());
    const bool neg = v < 0;
    double scaled = std::fabs(v) * std::pow(10.0, decimals);
    long long n = static_cast<long long>(std::floor(scaled + 0.5));
    long long w = n / static_cast<long long>(std::pow(10.0, decimals));
    long long f = n % static_cast<long long>(std::pow(10.0, decimals));
    const int minWhole = static_cast<int>(whole.size() - whole.find('0') > whole.size() ? 0 : whole.size() - whole.find('0'));
    std::string ws = w == 0 ? "" : std::to_string(w);
    while (static_cast<int>(ws.size()) < minWhole) ws = "0" + ws;
    std::string fs;
    if (decimals > 0) {
        fs = std::to_string(f);
        while (static_cast<int>(fs.size()) < decimals) fs = "0" + fs;
        std::size_t keep = fs.size();
        while (keep > 0 && frac[keep - 1] == '#' && fs[keep - 1] == '0') --keep;
        fs.resize(keep);
    }
    std::string out = ws;
    if (dot != std::string::npos) out += "." + fs;
    return (neg && n != 0 ? "-" : "") + prefix + out + suffix;
}
#endif
inline std::string num(std::int64_t v, const std::string& pattern) { return num(static_cast<double>(v), pattern); }
inline std::string num(int v, const std::string& pattern) { return num(static_cast<double>(v), pattern); }

inline void openHelp(tk::Form& f, const char* tag) {
    f.state().HelpTopic = tag;
    f.app().show("frmBJHelp");
}

}  // namespace bj::stats
