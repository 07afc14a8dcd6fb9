#pragma once

// Naive readers of the program's files, written from the formats alone and sharing no code with the
// program's readers, so that a fault there is not repeated here. The fuzz targets read each input
// with both and fail on any disagreement.
//
// Every reader decides every input: it accepts it (and the program must read it, giving these
// values) or refuses it (and the program must not). Where the formats leave a point open, the
// choice the program documents is stated here in the oracle's own terms and judged like the rest.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace oracle {

enum class Verdict { Accept, Refuse };
inline Verdict verdictOf(bool accepted) { return accepted ? Verdict::Accept : Verdict::Refuse; }

inline constexpr double kIntMin = -2147483648.0, kIntMax = 2147483647.0;
inline constexpr double kExact = 9007199254740992.0;  // 2^53

inline bool isWhole(double v) { return std::isfinite(v) && std::trunc(v) == v; }
inline bool wholeIn(double v, double lo, double hi) { return isWhole(v) && v >= lo && v <= hi; }

inline std::string trimmedRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// ---- Numbers as the layout writes them ------------------------------------------------------

// A number item's text: an optional sign, digits with at most one point among them (at least one
// digit), an optional exponent (e or E, an optional sign, at least one digit). Its value is the
// double nearest to it; a text whose value is too large for a double, or that is not zero but too
// small to be told from zero, is no number.
struct Decimal {
    bool negative = false;
    std::string digits;      // significant digits, no leading or trailing zeros ("" for zero)
    long long exponent = 0;  // value = digits x 10^exponent
};

inline bool decimalOf(std::string_view t, Decimal& d) {
    std::size_t i = 0;
    d = Decimal{};
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) d.negative = t[i++] == '-';
    std::string mantissa;
    long long pointShift = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            mantissa += c;
            if (point) --pointShift;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (mantissa.empty()) return false;
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        std::size_t digits = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++digits)
            if (exponent < 1000000000) exponent = exponent * 10 + (t[i] - '0');
        if (digits == 0) return false;
        if (negative) exponent = -exponent;
    }
    if (i != t.size()) return false;
    const std::size_t first = mantissa.find_first_not_of('0');
    if (first == std::string::npos) return true;  // zero
    std::size_t last = mantissa.find_last_not_of('0');
    d.digits = mantissa.substr(first, last - first + 1);
    d.exponent = exponent + pointShift + static_cast<long long>(mantissa.size() - 1 - last);
    return true;
}

inline bool numberValue(std::string_view t, double& value) {
    Decimal d;
    if (!decimalOf(t, d)) return false;
    value = std::strtod(std::string(t).c_str(), nullptr);
    if (!std::isfinite(value)) return false;
    return !(value == 0 && !d.digits.empty());
}

// The exact value of a whole decimal, its magnitude held up to 10^30 (beyond every range here);
// false for a fraction, however small.
inline bool wholeValue(const Decimal& d, __int128& value) {
    value = 0;
    if (d.digits.empty()) return true;
    if (d.exponent < 0) return false;
    const long long places = static_cast<long long>(d.digits.size()) + d.exponent;
    const __int128 cap = static_cast<__int128>(1000000000000000LL) * 1000000000000000LL;
    if (places > 30) {
        value = d.negative ? -cap : cap;
        return true;
    }
    for (char c : d.digits) value = value * 10 + (c - '0');
    for (long long k = 0; k < d.exponent; ++k) value *= 10;
    if (d.negative) value = -value;
    return true;
}

// ---- Items ------------------------------------------------------------------------------------

// Why a reader stopped: the data ended before an item (only then is a default file written anew), or
// an item is not what the format asks for there.
enum class Stop { None, EndOfData, Malformed };

// The reading of items: before an item, blanks and line ends are skipped; a number ends at a blank,
// comma or line end, and a comma right after it (or after blanks) goes with it; a bare text ends at
// a comma (which goes with it) or a line end, a double quote in it being a character like any other;
// a quoted text (the dump's) runs from its quote to the next quote, line ends and all.
// The first refusal sticks: every later read is refused too.
class Items {
public:
    explicit Items(std::string_view data) : d_(data) {}

    bool number(double& value) {
        if (!toItem()) return false;
        token_ = numberToken();
        return numberValue(token_, value) || malformed();
    }

    // A whole number judged on its text: its exact decimal value has no fraction ("4.0", "1e3" and
    // "150e-1" are whole, "4.0000000000000001" is not) and lies within [lo, hi].
    bool whole(__int128& value, __int128 lo, __int128 hi) {
        if (!toItem()) return false;
        token_ = numberToken();
        Decimal d;
        if (!decimalOf(token_, d)) return malformed();
        return (wholeValue(d, value) && value >= lo && value <= hi) || malformed();
    }

    // A bare text item (the control files'), without its trailing blanks. An empty text is how the
    // writer leaves an empty item after a number or quoted text of its line: nothing but blanks up
    // to the line end (or the data's end), enough of them to reach the zone where the next item
    // would begin. That zone is the first at or after the columns the item before took, its comma
    // included, and a number's trailing blank when one stands right after it.
    bool text(std::string& value) {
        if (stop_ != Stop::None) return false;
        if (emptyTextHere()) {
            while (pos_ < d_.size() && d_[pos_] == ' ') ++pos_;
            value.clear();
            last_ = Kind::Bare;
            return true;
        }
        if (!toItem()) return false;
        bareText(value);
        return true;
    }

    // A text item as the dump reads it: quoted from its quote to the next (an unclosed quote ends
    // the data early), or, when it does not begin with a quote, bare.
    bool quoted(std::string& value, bool& wasQuoted) {
        if (!toItem()) return false;
        wasQuoted = d_[pos_] == '"';
        if (!wasQuoted) {
            bareText(value);
            return true;
        }
        const std::size_t close = d_.find('"', pos_ + 1);
        if (close == std::string_view::npos) {
            stop_ = Stop::EndOfData;
            return false;
        }
        value.assign(d_.substr(pos_ + 1, close - pos_ - 1));
        pos_ = close + 1;
        last_ = Kind::Quoted;
        commaAfterBlanks();
        return true;
    }

    // Refuses from here on (a value the format refuses although its item read).
    bool refuse() { return malformed(); }

    std::string_view lastToken() const { return token_; }
    bool ok() const { return stop_ == Stop::None; }
    Stop stop() const { return stop_; }
    Verdict verdict() const { return verdictOf(ok()); }

private:
    static bool lineEnd(char c) { return c == '\r' || c == '\n'; }

    bool malformed() {
        if (stop_ == Stop::None) stop_ = Stop::Malformed;
        return false;
    }
    bool toItem() {
        if (stop_ != Stop::None) return false;
        while (pos_ < d_.size() && (d_[pos_] == ' ' || lineEnd(d_[pos_]))) ++pos_;
        if (pos_ < d_.size()) return true;
        stop_ = Stop::EndOfData;
        return false;
    }
    std::string_view numberToken() {
        const std::size_t start = pos_;
        while (pos_ < d_.size() && d_[pos_] != ' ' && d_[pos_] != ',' && !lineEnd(d_[pos_])) ++pos_;
        last_ = Kind::Number;
        const std::string_view t = d_.substr(start, pos_ - start);
        commaAfterBlanks();
        return t;
    }
    void commaAfterBlanks() {
        std::size_t p = pos_;
        while (p < d_.size() && d_[p] == ' ') ++p;
        if (p < d_.size() && d_[p] == ',') pos_ = p + 1;
    }
    void bareText(std::string& value) {
        const std::size_t start = pos_;
        while (pos_ < d_.size() && d_[pos_] != ',' && !lineEnd(d_[pos_])) ++pos_;
        value = trimmedRight(d_.substr(start, pos_ - start));
        if (pos_ < d_.size() && d_[pos_] == ',') ++pos_;
        last_ = Kind::Bare;
    }
    bool emptyTextHere() const {
        if (last_ != Kind::Number && last_ != Kind::Quoted) return false;
        std::size_t column = 0;  // columns of the line taken so far
        for (std::size_t p = pos_; p > 0 && !lineEnd(d_[p - 1]); --p) ++column;
        std::size_t blanks = 0;
        while (pos_ + blanks < d_.size() && d_[pos_ + blanks] == ' ') ++blanks;
        if (pos_ + blanks < d_.size() && !lineEnd(d_[pos_ + blanks])) return false;
        const std::size_t taken = column + (last_ == Kind::Number && blanks > 0 ? 1 : 0);
        const std::size_t nextZone = (taken + 13) / 14 * 14;
        return column + blanks >= nextZone;
    }

    enum class Kind { None, Number, Quoted, Bare };
    std::string_view d_;
    std::string_view token_;
    std::size_t pos_ = 0;
    Stop stop_ = Stop::None;
    Kind last_ = Kind::None;
};

// ---- Registry "BJCon.con" ---------------------------------------------------------------------

// The first three lines whole, each without its line end (CR LF, or a lone CR or LF); the third may
// lack its line end. Fewer than three lines, or one longer than a file name can be (255 bytes):
// unreadable.
struct Registry {
    Verdict verdict = Verdict::Refuse;
    std::string names[3];
};

inline Registry readRegistry(std::string_view d) {
    Registry r;
    std::size_t pos = 0;
    for (std::string& name : r.names) {
        if (pos >= d.size()) return r;
        std::size_t end = pos;
        while (end < d.size() && d[end] != '\r' && d[end] != '\n') ++end;
        name.assign(d.substr(pos, end - pos));
        if (name.size() > 255) return r;  // longer than a file name can be
        pos = end;
        if (d.substr(pos, 2) == "\r\n") pos += 2;
        else if (pos < d.size()) ++pos;  // a lone CR or LF
    }
    r.verdict = Verdict::Accept;
    return r;
}

// ---- Casino file ----------------------------------------------------------------------------------

// Three numbers: stop rule, splits, decks. Splits and decks count, so they must be whole numbers
// within int: anything else makes the file unreadable for every reader, the casino editor's
// included. The editor's reader (and the pick) takes any such splits and decks, to show them and
// save them back; the loaders of a run and of the interactive table take only splits 1..11 and
// decks 2..8. The stop rule may be any number; one other than 0 or 1 plays as 0, and one that is not
// a whole number within int is held as 0.
struct Casino {
    Verdict editor = Verdict::Refuse;
    Verdict loader = Verdict::Refuse;
    Stop stop = Stop::None;     // where the editor's reader stopped
    bool threeNumbers = false;  // three number items, whatever their values
    double stopRule = 0;
    int heldStopRule = 0, splits = 0, decks = 0;
};

inline Casino readCasino(std::string_view d) {
    Casino c;
    Items in(d);
    __int128 splits = 0, decks = 0;
    in.number(c.stopRule);
    in.whole(splits, INT32_MIN, INT32_MAX);
    in.whole(decks, INT32_MIN, INT32_MAX);
    c.stop = in.stop();
    c.editor = in.verdict();
    c.splits = static_cast<int>(splits);
    c.decks = static_cast<int>(decks);
    c.heldStopRule = wholeIn(c.stopRule, kIntMin, kIntMax) ? static_cast<int>(c.stopRule) : 0;
    c.loader = verdictOf(in.ok() && c.splits >= 1 && c.splits <= 11 && c.decks >= 2 && c.decks <= 8);
    Items three(d);
    double ignored = 0;
    for (int i = 0; i < 3; ++i) three.number(ignored);
    c.threeNumbers = three.ok();
    return c;
}

// ---- Strategy file ----------------------------------------------------------------------------------

// 70 pairs of a key and a text, rows 1..70. A key is a number as read (12.5 matches no hand).
struct Strategy {
    Verdict verdict = Verdict::Refuse;
    Stop stop = Stop::None;
    double keys[71] = {};
    std::string cells[71];
};

inline Strategy readStrategy(std::string_view d) {
    Strategy s;
    Items in(d);
    for (int k = 1; k <= 70; ++k) {
        in.number(s.keys[k]);
        in.text(s.cells[k]);
    }
    s.stop = in.stop();
    s.verdict = in.verdict();
    return s;
}

// The sections of the strategy table: rows first..last, whose keys a hand's lookup compares.
struct StrategySectionRows {
    int first, last;
};
inline constexpr StrategySectionRows kStrategySections[6] = {{0, -1}, {1, 10}, {11, 30}, {31, 40}, {41, 50}, {51, 70}};

// The row a lookup in section s must give for a key: the first of the section whose key equals it,
// 0 for none, found by walking the rows.
inline int firstRowWithKey(const double (&keys)[71], int section, int key) {
    for (int r = kStrategySections[section].first; r <= kStrategySections[section].last; ++r)
        if (keys[r] == key) return r;
    return 0;
}

// ---- Scenario file ----------------------------------------------------------------------------------

// 40 numbers in file order: flags 0..2, base bet 3, buy-in 4, reserved 5, accumulator bets 6..10,
// levels 11..15, goal 16, sequential losses 17, upgrade 18, maximum hands 19, loss increments
// 20..29, win increments 30..39. The editor takes any numbers; the loader of a run only money it can
// play: bets, levels, buy-in, goal, upgrade amount and increments of 0, or from a cent (0.01) to
// 1e12 (less than a cent vanishes in the sums). The flags and the maximum of hands are used as read
// (0.5, 2500.5, 3000000000).
struct Scenario {
    Verdict editor = Verdict::Refuse;
    Verdict loader = Verdict::Refuse;
    Stop stop = Stop::None;
    double v[40] = {};
};

inline bool scenarioMoneyItem(int i) { return i == 3 || i == 4 || (i >= 6 && i <= 16) || i == 18 || i >= 20; }

inline Scenario readScenario(std::string_view d) {
    Scenario s;
    Items in(d);
    for (double& v : s.v) in.number(v);
    s.stop = in.stop();
    s.editor = in.verdict();
    bool playable = in.ok();
    for (int i = 0; i < 40; ++i)
        if (scenarioMoneyItem(i) && !(s.v[i] == 0 || (s.v[i] >= 0.01 && s.v[i] <= 1e12))) playable = false;
    s.loader = verdictOf(playable);
    return s;
}

// ---- Number patterns --------------------------------------------------------------------------------

// A display pattern: "0" a digit always shown, "#" a digit shown only when significant, "." the point,
// shown whenever the pattern has one; other characters (before the first and after the last of
// those) are shown unchanged. The whole part is never cut; the value is rounded to the pattern's
// decimals, a half away from zero, taken as its shortest decimal form (2.675 shows as 2.68 with two
// decimals). A minus sign leads, and only when the value shown is not zero.
inline std::string formatPattern(double value, std::string_view pattern) {
    const std::size_t begin = pattern.find_first_of("0#."), end = pattern.find_last_of("0#.");
    if (begin == std::string_view::npos) return std::string(pattern);
    const std::string_view prefix = pattern.substr(0, begin), suffix = pattern.substr(end + 1);
    const std::string_view core = pattern.substr(begin, end - begin + 1);
    const std::size_t point = core.find('.');
    const std::string_view wholeMarks = core.substr(0, point);
    const std::string_view fractionMarks = point == std::string_view::npos ? std::string_view() : core.substr(point + 1);

    // The shortest decimal form's digits, written out in plain notation: 2^63 is 9223372036854776000.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const std::size_t e = sci.find('e');
    std::string significant;
    for (char c : sci.substr(0, e))
        if (c != '.') significant += c;
    const long long exponent = std::atoll(sci.c_str() + e + 1);  // the first digit's place
    std::string wholeDigits, fraction;
    if (exponent >= 0) {
        const auto wholeCount = static_cast<std::size_t>(exponent + 1);
        if (significant.size() < wholeCount) significant.resize(wholeCount, '0');
        wholeDigits = significant.substr(0, wholeCount);
        fraction = significant.substr(wholeCount);
    } else {
        wholeDigits = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
    }

    // Rounding: the digit after the last one kept decides; a carry runs through the fraction into the
    // whole part.
    const std::size_t decimals = fractionMarks.size();
    bool up = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    std::string all = wholeDigits + fraction;
    for (std::size_t i = all.size(); up && i-- > 0;) {
        if (all[i] == '9') {
            all[i] = '0';
        } else {
            ++all[i];
            up = false;
        }
    }
    if (up) all.insert(all.begin(), '1');
    wholeDigits = all.substr(0, all.size() - decimals);
    fraction = all.substr(all.size() - decimals);
    const bool shownZero = all.find_first_not_of('0') == std::string::npos;

    // The whole part: its significant digits, and as many zeros before them as the pattern has "0"
    // marks from its first "0" on.
    while (!wholeDigits.empty() && wholeDigits.front() == '0') wholeDigits.erase(wholeDigits.begin());
    const std::size_t firstZero = wholeMarks.find('0');
    const std::size_t shownMarks = firstZero == std::string_view::npos ? 0 : wholeMarks.size() - firstZero;
    while (wholeDigits.size() < shownMarks) wholeDigits.insert(wholeDigits.begin(), '0');
    // The fraction: every digit up to the last "0" mark, the others only while not trailing zeros.
    const std::size_t lastZero = fractionMarks.find_last_of('0');
    const std::size_t keep = lastZero == std::string_view::npos ? 0 : lastZero + 1;
    while (fraction.size() > keep && fraction.back() == '0') fraction.pop_back();

    std::string out;
    if (value < 0 && !shownZero) out += '-';
    out += prefix;
    out += wholeDigits;
    if (point != std::string_view::npos) out += '.' + fraction;
    out += suffix;
    return out;
}

// ---- Help file "BJHelp.dat" -------------------------------------------------------------------------

// Records of 908 bytes from record 1: 900 bytes of text padded with blanks, two 16-bit signed
// little-endian numbers (first, last), 4 bytes not read. A record, or the part of one, that the file
// does not hold reads as blanks and zeros.
struct HelpRecord {
    std::string text;
    int first = 0, last = 0;
};

inline HelpRecord helpRecord(std::string_view file, int number) {
    std::string bytes(908, '\0');
    for (int i = 0; i < 900; ++i) bytes[static_cast<std::size_t>(i)] = ' ';
    if (number >= 1) {
        const std::size_t at = static_cast<std::size_t>(number - 1) * 908;
        for (std::size_t i = 0; i < 908 && at + i < file.size(); ++i) bytes[i] = file[at + i];
    }
    const auto u8 = [&bytes](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])); };
    const auto i16 = [&u8](std::size_t at) {
        const unsigned u = u8(at) + 256 * u8(at + 1);
        return u >= 32768 ? static_cast<int>(u) - 65536 : static_cast<int>(u);
    };
    return {bytes.substr(0, 900), i16(900), i16(902)};
}

// Windows single-byte text shown as UTF-8: bytes below 0x80 as they are, 0xA0..0xFF as the Latin-1
// characters of the same number, 0x80..0x9F by the code page's table (its five unassigned codes as
// the replacement character).
inline std::string windows1252AsUtf8(std::string_view bytes) {
    static const char* const k80[32] = {
        "\u20AC", "\uFFFD", "\u201A", "\u0192", "\u201E", "\u2026", "\u2020", "\u2021",
        "\u02C6", "\u2030", "\u0160", "\u2039", "\u0152", "\uFFFD", "\u017D", "\uFFFD",
        "\uFFFD", "\u2018", "\u2019", "\u201C", "\u201D", "\u2022", "\u2013", "\u2014",
        "\u02DC", "\u2122", "\u0161", "\u203A", "\u0153", "\uFFFD", "\u017E", "\u0178"};
    std::string out;
    for (char ch : bytes) {
        const unsigned b = static_cast<unsigned char>(ch);
        if (b < 0x80) out += ch;
        else if (b < 0xA0) out += k80[b - 0x80];
        else if (b < 0xC0) out += {'\xC2', static_cast<char>(b)};
        else out += {'\xC3', static_cast<char>(b - 0x40)};
    }
    return out;
}

struct HelpLookup {
    int indexFirst = 0, indexLast = 0;
    std::string shown;       // as the help window gets it (UTF-8)
    long long compared = 0;  // index records compared
    long long lines = 0;     // records shown
};

// Record 1 gives the index range; index records are compared from the first (always) to the last;
// the first whose text without trailing blanks is the tag gives the topic's range, whose records are
// shown one a line (at least the first), each without trailing blanks and ended by CR LF. Otherwise
// "Could not find " and the tag. Records outside the file are blank: the empty tag matches the
// first of them that is compared, and each shows as an empty line; so a walk over a range of up to
// 65536 records passes over the stretches outside the file at once.
inline HelpLookup lookUpHelp(std::string_view file, const std::string& tag) {
    HelpLookup r;
    const int held = static_cast<int>((file.size() + 907) / 908);
    const auto inFile = [held](int n) { return n >= 1 && n <= held; };
    const HelpRecord head = helpRecord(file, 1);
    r.indexFirst = head.first;
    r.indexLast = head.last;
    const int first = head.first, last = head.last > head.first ? head.last : head.first;
    int found = 0;
    bool any = false;
    for (int n = first; n <= last && !any; ++n) {
        if (inFile(n)) {
            any = trimmedRight(helpRecord(file, n).text) == tag;
            found = n;
        } else if (tag.empty()) {
            any = true;
            found = n;
        } else {
            n = n < 1 && last >= 1 ? 0 : last;  // to the file's first record, or past the end
        }
    }
    r.compared = (any ? found : last) - first + 1;
    if (!any) {
        r.shown = "Could not find " + tag;
        return r;
    }
    const HelpRecord index = helpRecord(file, found);
    const int to = index.last > index.first ? index.last : index.first;
    r.lines = to - index.first + 1;
    for (int line = index.first; line <= to; ++line) {
        if (inFile(line)) {
            r.shown += windows1252AsUtf8(trimmedRight(helpRecord(file, line).text)) + "\r\n";
            continue;
        }
        const int stretchEnd = line < 1 && to >= 1 ? 0 : to;
        for (; line <= stretchEnd; ++line) r.shown += "\r\n";
        --line;
    }
    return r;
}

// ---- Interactive dump "inter.dat" -------------------------------------------------------------------

// How a field is held: whole numbers (int, 64-bit) are judged on their text; numbers (double) may be
// any finite number; texts.
enum class DumpType { Int, Int64, Double, Text };

struct DumpField {
    const char* name;
    int index1, index2;  // the element written (the upper bounds), -1 for none
    DumpType type;
    double lo, hi;       // the range of a number (a relation to another field is checked apart)
};

// The 58 lines, each its fields in order (181 items), with the range of every number.
inline const std::vector<std::vector<DumpField>>& dumpLines() {
    using enum DumpType;
    constexpr double inf = std::numeric_limits<double>::infinity();
    const auto text = [](const char* n, int i = -1) { return DumpField{n, i, -1, Text, 0, 0}; };
    const auto flag = [](const char* n, int i = -1) { return DumpField{n, i, -1, Int, 0, 1}; };
    const auto whole = [](const char* n, double lo, double hi, int i = -1, int j = -1) {
        return DumpField{n, i, j, Int, lo, hi};
    };
    const auto count = [](const char* n, int i = -1, int j = -1) { return DumpField{n, i, j, Int64, 0, kExact}; };
    const auto number = [](const char* n, int i = -1, int j = -1) { return DumpField{n, i, j, Double, -inf, inf}; };
    const auto card = [](const char* n, int i, int j = -1) { return DumpField{n, i, j, Int, 0, 10}; };
    const auto face = [](const char* n, int i, int j = -1) { return DumpField{n, i, j, Int, 0, 4}; };
    static const std::vector<std::vector<DumpField>> lines{
        {text("ControlFileSpare")},
        {text("StrategyFileName"), text("ScenarioFileName")},
        {text("CasinoFileName")},
        {flag("SimulationStarted"), flag("CardDisplayEnabled")},
        {number("Accumulator"), number("PlayerBankroll"), DumpField{"CurrentBet", -1, -1, Double, 0, 1e12}, number("UpgradeNet")},
        {number("UnscaledBaseBet"), number("PreviousUnitBet"), whole("ReshuffleCount", 0, 99), number("MaxNet"), number("BetMultiplier")},
        {whole("CurrentHand", 0, 15), whole("HandsInPlay", 0, 15), whole("PlayerCardCount", 0, 15), whole("DisplayCardIndex", 0, 16),
         whole("HardTotal", 0, 150), whole("SoftTotal", 0, 21), count("LastConsecutiveWins"), flag("LastWinDoubled")},
        {whole("DealerCardCount", 0, 15), flag("PlayerTurnOver"), flag("HandBusted"), whole("ActiveHand", 0, 15)},
        {number("RoundSpare1"), number("RoundSpare2"), number("RoundSpare3")},
        {text("HandOutcomeTexts", 15), text("HandNote")},
        {count("HandBusts"), count("DealerBusts"), count("HandWins"), count("Pushes"), number("OutcomeSpare"), count("DealerWins"),
         count("DoubleDownWins"), count("DoubleDownHands"), count("SoftStandWins"), count("SoftStandHands")},
        {count("ConsecutiveLosses"), count("ConsecutiveWins"), count("MaxConsecutiveLosses"), count("MaxConsecutiveWins")},
        {number("MaxAccumulator"), whole("SplitHands", 0, 15), whole("ShoePosition", 0, 416)},
        {number("ScaledAccumulatorLevel1"), number("ScaledAccumulatorLevel2"), number("ScaledAccumulatorLevel3"),
         number("ScaledAccumulatorLevel4"), number("ScaledAccumulatorLevel5"), number("UnitBet")},
        {number("ScaledBaseBet"), number("ScaledAccumulatorBet1"), number("ScaledAccumulatorBet2"), number("ScaledAccumulatorBet3"),
         number("ScaledAccumulatorBet4"), number("ScaledAccumulatorBet5"), count("RunResultsCount")},
        {number("BuyIn"), number("Goal"), number("BankrollFloor"), number("MaxHands")},
        {whole("ShoeDeckCount", 2, 8), number("ShoeSpare1"), number("ShoeSpare2"), number("ShoeSpare3"), number("ShoeSpare4"),
         number("ShoeSpare5"), number("ShoeSpare6")},
        {flag("AcesSplit"), flag("HandDoubled"), flag("HandStoodSoft"), flag("HandIsBlackjack"), flag("DealerHasBlackjack"), flag("HandWasSplit")},
        {whole("SettledHandResult", 0, 2), count("TotalHands"), count("TotalWins"), whole("SettledHandHardTotal", 0, 150),
         whole("SettledHandSoftTotal", 0, 21)},
        // Their ranges follow from the shoe's decks and position (dumpRelationsHold); these are the widest.
        {whole("DiscardCount", 0, 416), whole("BurnEndPosition", 0, 416), whole("CutCardPosition", 0, 288)},
        {number("SequentialLossLimit"), number("UpgradeAmount")},
        {number("StrategyCellSpare"), DumpField{"StrategyCellRow", -1, -1, Int64, 0, 70}, DumpField{"StrategyCellUpCard", -1, -1, Int64, 0, 10}},
        {number("BettingSpare"), number("UnscaledAccumulatorBet1"), number("UnscaledAccumulatorBet2"), number("UnscaledAccumulatorBet3"),
         number("UnscaledAccumulatorBet4"), number("UnscaledAccumulatorBet5")},
        {number("UnscaledAccumulatorLevel1"), number("UnscaledAccumulatorLevel2"), number("UnscaledAccumulatorLevel3"),
         number("UnscaledAccumulatorLevel4"), number("UnscaledAccumulatorLevel5"), whole("UpgradeFactor", 0, kIntMax)},
        {whole("ShoeSpareCards", kIntMin, kIntMax, 520), card("Shoe", 520), card("HandCards", 15, 15), card("DealerCards", 15),
         card("DiscardTray", 520)},
        {card("ShuffleWorkArea", 520), card("ShuffleStub", 520), face("HandCardPictures", 15, 15), face("HandCardSuits", 15, 15),
         face("DealerCardPictures", 15), face("DealerCardSuits", 15)},
        {text("StrategyRowCells", 70)},
        {whole("EditedStrategySection", 0, 5)},
        {whole("HandCardCounts", 0, 15, 15), number("LossIncrements", 10), number("WinIncrements", 10), count("LossStreakCounts", 10),
         count("WinStreakCounts", 10)},
        {whole("HandHardTotals", 0, 150, 15), whole("HandSoftTotals", 0, 21, 15), flag("HandBlackjackFlags", 15),
         flag("HandDoubledFlags", 15), whole("HandResultCodes", 0, 2, 15), flag("HandSoftStandFlags", 15)},
        {text("HandCardCaptions", 9)},
        {text("HandCountCaptions", 19)},
        {flag("CasinoFileSelected")},
        {text("SelectedCasinoFile")},
        {flag("StrategyFileSelected")},
        {text("SelectedStrategyFile")},
        {whole("DealerStopRule", kIntMin, kIntMax), whole("SplitsAllowed", 1, 11), whole("NumberOfDecks", 2, 8)},
        {whole("SelectedLossIncrement", -1, 9), whole("SelectedWinIncrement", -1, 9), whole("SelectedScenarioField", -1, 6)},
        {whole("SelectedAccumulatorBet", -1, 4), whole("SelectedAccumulatorLevel", -1, 4), flag("ScenarioFileSelected")},
        {text("SelectedScenarioFile")},
        {number("UpgradeEnabled"), number("AccumulatorEnabled"), number("ConsecutiveEnabled")},
        {number("ScenarioBaseBet"), number("ScenarioBuyInAmount"), number("ScenarioReservedItem")},
        {number("ScenarioAccumulatorBets", 4)},
        {number("ScenarioAccumulatorLevels", 4)},
        {number("ScenarioGoal"), number("ScenarioSequentialLosses"), number("ScenarioUpgrade"), number("ScenarioMaximumHands")},
        {number("ScenarioLossIncrements", 9), number("ScenarioWinIncrements", 9)},
        {flag("HistogramOpen"), flag("SimulationStatisticsOpen")},
        {flag("ScenarioDataOpen"), flag("StrategyStatisticsOpen")},
        {text("StatisticsRowPrefix")},
        {count("GroupColumnHands", 10, 3), count("GroupColumnWins", 10, 3)},
        {count("GroupWins", 3), count("GroupHands", 3), number("GroupPercents", 3)},
        {number("StrategyCellPercents", 10, 70)},
        {number("StrategyRowKeys", 70), count("StrategyCellWins", 10, 70), count("StrategyCellHands", 10, 70)},
        {count("StrategyCellWinsSnapshot", 10, 70), count("StrategyCellHandsSnapshot", 10, 70)},
        {count("StrategyRowWins", 70)},
        {count("StrategyRowHands", 70), number("SimulationSpare")},
        {text("HelpTopic")},
        {whole("HelpIndexFirstRecord", kIntMin, kIntMax), whole("HelpIndexLastRecord", kIntMin, kIntMax), number("HelpSpare")},
    };
    return lines;
}

struct DumpValue {
    const DumpField* field;
    double number = 0;  // whole numbers exactly (every range lies within 2^53)
    std::string text;
};

struct Dump {
    Verdict verdict = Verdict::Refuse;
    std::string refusedAt;          // the field whose item or range refused the file
    std::size_t refusedItem = 0;    // its place among the items (181 for the shoe's positions)
    std::vector<DumpValue> values;  // in file order, every item when accepted
    const DumpValue* find(std::string_view name) const {
        for (const DumpValue& v : values)
            if (name == v.field->name) return &v;
        return nullptr;
    }
};

// The ranges that depend on another field: the shoe position within the shoe of ShoeDeckCount
// decks, the tray holding no more than was dealt from it, the cut card within the first 36 cards a
// deck. The end of the last skip is held to the largest shoe only: between rounds it may still be
// that of an earlier, larger shoe (the next skip sets it before any card moves), so ShoeDeckCount 2
// with BurnEndPosition 300 is read.
inline bool dumpRelationsHold(const Dump& r) {
    const double cards = 52 * r.find("ShoeDeckCount")->number;
    const double position = r.find("ShoePosition")->number;
    return position <= cards && r.find("DiscardCount")->number <= position &&
           r.find("CutCardPosition")->number <= 36 * r.find("ShoeDeckCount")->number;
}

// 181 items, each in its range; a quoted text holds no line end, a bare one no double quote (the
// writer could write neither back).
inline Dump readDump(std::string_view d) {
    Dump r;
    Items in(d);
    for (const auto& line : dumpLines())
        for (const DumpField& f : line) {
            DumpValue v{&f, 0, {}};
            bool quoted = false;
            __int128 whole = 0;
            switch (f.type) {
                case DumpType::Text:
                    if (in.quoted(v.text, quoted) &&
                        v.text.find_first_of(quoted ? std::string_view("\r\n") : std::string_view("\"")) != std::string::npos)
                        in.refuse();
                    break;
                case DumpType::Double:
                    if (in.number(v.number) && !(v.number >= f.lo && v.number <= f.hi)) in.refuse();
                    break;
                default:
                    if (in.whole(whole, static_cast<__int128>(f.lo), static_cast<__int128>(f.hi))) v.number = static_cast<double>(whole);
                    break;
            }
            if (!in.ok()) {
                r.refusedAt = f.name;
                r.refusedItem = r.values.size();
                return r;
            }
            r.values.push_back(v);
        }
    r.verdict = verdictOf(dumpRelationsHold(r));
    if (r.verdict == Verdict::Refuse) {
        r.refusedAt = "the shoe's positions";
        r.refusedItem = r.values.size();
    }
    return r;
}

}  // namespace oracle
