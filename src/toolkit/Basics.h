#pragma once
// The plain values the toolkit's properties take: colours, fonts, pictures, design enums and the
// twips the design measures in.

#include <string>
#include <utility>

namespace tk {

namespace detail {
// A property's setter stores the new value only when it differs; false when nothing changed, so
// the owner's revision (what the backend redraws by) stays.
template <class T, class V>
bool assign(T& field, V&& value) {
    if (field == value) return false;
    field = std::forward<V>(value);
    return true;
}
}  // namespace detail

struct Color {
    int r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};

// The colours the windows' designs use, by name.
namespace colors {
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kDarkGreen{0, 128, 0};
inline constexpr Color kLightGreen{0, 192, 0};
inline constexpr Color kBrightGreen{0, 255, 0};
inline constexpr Color kYellow{255, 255, 0};
}  // namespace colors

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class Alignment { Left, Right, Center };
enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog, FixedToolWindow, SizableToolWindow };
enum class ScaleMode { Twips, Characters };  // characters: 120 twips across, 240 down
enum class WindowState { Normal, Minimized, Maximized };
enum class Orientation { Horizontal, Vertical };
enum class GridScrollBars { None, Horizontal, Vertical, Both };

// A picture by name; the backend draws it. Empty id = no picture.
struct Picture {
    std::string id;
    bool operator==(const Picture&) const = default;
    bool empty() const { return id.empty(); }
};


// Twips to pixels at 96 dpi (15 twips a pixel).
inline int twipsToPixels(int twips) { return (twips + 7) / 15; }

}  // namespace tk
