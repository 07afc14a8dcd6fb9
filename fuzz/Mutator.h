#pragma once

// Structure-aware mutation for the fuzz targets (their LLVMFuzzerCustomMutator): an input is read
// into its parts (the items of the text layout, the registry's lines, the help file's records), one
// to three of them are changed, and it is written back in its format, so that most mutants reach
// deep into a reader instead of failing at their first byte. Some of the time libFuzzer's own byte
// mutation runs instead, for what the parts do not express.
//
// Numbers go to the edges of the ranges the readers check and just past them, whole numbers to
// fractions and exponent forms; texts grow, shrink and take blanks, commas, double quotes and line
// ends; items and lines are swapped, dropped and duplicated.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz::mutate {

class Rng {
public:
    explicit Rng(unsigned seed) : s_(0x9E3779B97F4A7C15ULL * (seed + 1ULL)) {}
    std::uint64_t next() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }
    bool oneIn(std::size_t n) { return below(n) == 0; }
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[below(v.size())]; }

private:
    std::uint64_t s_;
};

// ---- Numbers and texts ------------------------------------------------------------------------

inline std::string shortest(double v) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

inline bool plainInteger(std::string_view t) {
    std::size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size() || t.size() > 18) return false;
    for (; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

// Values at the edges of the readers' ranges (hands and cards 15, totals 21 and 150, rows 70, decks
// 2..8 and their shoes, splits 11, reshuffles 99, money 1e12 and 0.01, int, 2^53, the double's
// limits), just past them, and the forms a number may take.
inline const std::vector<std::string>& edgeNumbers() {
    static const std::vector<std::string> edges = [] {
        std::vector<std::string> e{
            "0", "-1", "1", "2", "3", "4", "5", "7", "8", "9", "10", "11", "12", "15", "16", "17", "20", "21", "22",
            "31", "32", "36", "52", "69", "70", "71", "99", "100", "101", "149", "150", "151", "255", "256", "519",
            "520", "521", "-2", "-5", "-16", "32767", "32768", "-32768", "-32769", "65535", "65536",
            "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296", "9007199254740991",
            "9007199254740992", "9007199254740993", "-9007199254740993", "9223372036854775807",
            "9223372036854775808", "-9223372036854775809", "18446744073709551616", "1000000000000",
            "1000000000001", "999999999999.99", "1e12", "1.0000000000001e12", "0.01", "0.009", "0.0099999999999",
            "0.010000000000000001", "1e-300", "-1e-300", "1e-400", "4.9e-324", "2e-324", "1e308", "1e309",
            "1.7976931348623157e308", "1.7976931348623159e308", "-0", "0.0", "-0.0", "0.5", ".5", "5.", "-.5",
            "1e3", "1E3", "1e+3", "+5", "+0", "1.5", "2.5", "0.05", "0.15", "0.25", "0.35", "2.675", "9.95", "99.95",
            "999.95", "-0.04", "-0.05", "-0.5", "66.66666666666667", "0.1", "1e", "e1", ".", "-", "+", "1..2",
            "0x10", "inf", "nan", "1e99999999999999999999", "1e-99999999999999999999", "00000000000000000000001",
        };
        for (int decks = 2; decks <= 8; ++decks)
            for (int perDeck : {52, 36})
                for (int past : {-1, 0, 1}) e.push_back(std::to_string(perDeck * decks + past));
        return e;
    }();
    return edges;
}

// The number n written in the other forms of one value, and as fractions just beside it.
inline std::string numberForm(Rng& r, const std::string& n) {
    if (plainInteger(n)) {
        const bool neg = n[0] == '-';
        const std::string digits = n[0] == '-' || n[0] == '+' ? n.substr(1) : n;
        const std::string sign = neg ? "-" : "";
        const long long v = std::stoll(digits);
        switch (r.below(13)) {
            case 0: return n + ".0";
            case 1: return n + ".000";
            case 2: return n + ".0000000000000001";
            case 3: return n + ".000000000000001";
            case 4: return sign + (v > 0 ? std::to_string(v - 1) : std::string("-0")) + ".99999999999999999";
            case 5: return "+" + digits;
            case 6: return n + "e0";
            case 7: return sign + digits + "0e-1";
            case 8: return digits.size() > 1 && digits.back() == '0' ? sign + digits.substr(0, digits.size() - 1) + "e1"
                                                                     : sign + "0." + digits + "e" + std::to_string(digits.size());
            case 9: return sign + "0" + digits;
            case 10: return n + ".";
            case 11: return n + ".5";
            default: return sign + digits + "E+0";
        }
    }
    double v = 0;
    const auto res = std::from_chars(n.data(), n.data() + n.size(), v);
    if (res.ec != std::errc{} || res.ptr == n.data()) return r.pick(edgeNumbers());
    switch (r.below(5)) {
        case 0: return shortest(std::trunc(v));
        case 1: return shortest(std::round(v * 10) / 10 + 0.05);
        case 2: return shortest(-v);
        case 3: return shortest(v * 10);
        default: return shortest(v / 10);
    }
}

// Steps beside a number: one up or down, double, half, negated.
inline std::string numberStep(Rng& r, const std::string& n) {
    if (plainInteger(n)) {
        const long long v = std::stoll(n[0] == '+' ? n.substr(1) : n);
        const long long steps[] = {v + 1, v - 1, v * 2, v / 2, -v, v + 10, v - 10};
        return std::to_string(steps[r.below(std::size(steps))]);
    }
    return numberForm(r, n);
}

inline std::string randomDigits(Rng& r) {
    std::string s = r.oneIn(4) ? "-" : "";
    const std::size_t n = 1 + r.below(r.oneIn(4) ? 22 : 4);
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + r.below(10));
    if (r.oneIn(2)) {
        s += '.';
        const std::size_t f = 1 + r.below(r.oneIn(4) ? 20 : 3);
        for (std::size_t i = 0; i + 1 < f; ++i) s += static_cast<char>('0' + r.below(10));
        s += r.oneIn(2) ? '5' : static_cast<char>('0' + r.below(10));  // halves, for the rounding of patterns
    }
    return s;
}

inline std::string mutateNumber(Rng& r, const std::string& n, const std::vector<std::string>* edges) {
    switch (r.below(8)) {
        case 0:
        case 1:
        case 2: return edges && !edges->empty() ? r.pick(*edges) : r.pick(edgeNumbers());
        case 3: return r.pick(edgeNumbers());
        case 4: return numberForm(r, n);
        case 5: return numberStep(r, n);
        case 6: return randomDigits(r);
        default: return numberForm(r, edges && !edges->empty() ? r.pick(*edges) : r.pick(edgeNumbers()));
    }
}

inline const std::vector<std::string>& sampleTexts() {
    static const std::vector<std::string> t{
        "", "YYYYYYYYYY", "NNNNNNNNNN", "YYYYYYYYY", "YYYYYYYYYYY", "NNNNNNNNNY", "YNYNYNYNYN", "Y", "N", "y", "n", "YN",
        "BaseStrategy", "BaseScenario", "BaseCasino", "Dealer Busts", "Player Wins", "Push", "Soft", "Double Down",
        "C ", "#BJMain#", "a,b", "a\"b", "\"", "\r\n", "a\rb", "a\nb", "  ", " x ", "\t", "\xe9\x80\xff", std::string(1, '\0'),
    };
    return t;
}

// A text longer, shorter, with blanks, commas, double quotes or line ends, or another text.
inline std::string mutateText(Rng& r, std::string t) {
    static const char* const inserts[] = {" ", ",", "\"", "\r", "\n", "\r\n", "\t", "\xff", "Y", "N", "  ", ", "};
    const std::size_t at = r.below(t.size() + 1);
    switch (r.below(9)) {
        case 0: {  // longer: to a length at an edge, or doubled
            static const std::size_t lengths[] = {9, 10, 11, 14, 15, 16, 254, 255, 256, 300, 1000};
            const std::size_t n = r.oneIn(3) ? t.size() * 2 + 1 : lengths[r.below(std::size(lengths))];
            const char fill = t.empty() ? (r.oneIn(2) ? 'Y' : 'a') : t[r.below(t.size())];
            while (t.size() < n) t += fill;
            return t;
        }
        case 1: return t.substr(0, r.below(t.size() + 1));  // shorter, maybe empty
        case 2: return t.substr(r.below(t.size() + 1));
        case 3: return r.oneIn(2) ? " " + t : t + " ";
        case 4:
        case 5: return t.insert(at, inserts[r.below(std::size(inserts))]);
        case 6: return r.pick(sampleTexts());
        case 7: {  // marks of a strategy row
            std::string m;
            const std::size_t n = r.oneIn(2) ? 10 : r.below(13);
            for (std::size_t i = 0; i < n; ++i) m += r.oneIn(2) ? 'Y' : 'N';
            return m;
        }
        default:
            if (!t.empty()) t[r.below(t.size())] = static_cast<char>(r.below(256));
            return t;
    }
}

// ---- The text layout ----------------------------------------------------------------------------

enum class ItemKind { Number, Bare, Quoted };
struct Item {
    ItemKind kind;
    std::string text;
};
using Line = std::vector<Item>;

inline bool numberLike(std::string_view t) {
    bool digit = false;
    for (char c : t) {
        if (c >= '0' && c <= '9') digit = true;
        else if (!std::strchr("+-.eE", c) || c == '\0') return false;
    }
    return digit;
}

// The lines of an input and their items as the layout has them: a number ends at a blank, comma or
// line end, a text at a comma or line end, a quoted text at its closing quote. An empty text (the
// blanks after a number or quoted text up to the next zone) is kept as an item.
inline std::vector<Line> readLines(std::string_view d) {
    std::vector<Line> lines(1);
    std::size_t i = 0;
    const auto lineEnd = [](char c) { return c == '\r' || c == '\n'; };
    while (i < d.size()) {
        const char c = d[i];
        if (lineEnd(c)) {
            i += c == '\r' && i + 1 < d.size() && d[i + 1] == '\n' ? 2 : 1;
            lines.emplace_back();
            continue;
        }
        if (c == ' ' || c == ',') {
            std::size_t end = i;
            while (end < d.size() && d[end] == ' ') ++end;
            Line& line = lines.back();
            if (c == ' ' && end - i > 1 && (end == d.size() || lineEnd(d[end])) && !line.empty() &&
                line.back().kind != ItemKind::Bare)
                line.push_back({ItemKind::Bare, {}});
            i = end > i ? end : i + 1;
            continue;
        }
        if (c == '"') {
            const std::size_t close = d.find('"', i + 1);
            const std::size_t end = close == std::string_view::npos ? d.size() : close;
            lines.back().push_back({ItemKind::Quoted, std::string(d.substr(i + 1, end - i - 1))});
            i = end + 1;
            continue;
        }
        std::size_t end = i;
        while (end < d.size() && d[end] != ' ' && d[end] != ',' && !lineEnd(d[end])) ++end;
        if (numberLike(d.substr(i, end - i))) {
            lines.back().push_back({ItemKind::Number, std::string(d.substr(i, end - i))});
        } else {
            while (end < d.size() && d[end] != ',' && !lineEnd(d[end])) ++end;
            std::string_view t = d.substr(i, end - i);
            while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
            lines.back().push_back({ItemKind::Bare, std::string(t)});
        }
        i = end;
    }
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

// As the program's writers write: items by print zones of 14 columns, a number between blanks (a
// minus sign in place of the first), texts bare or quoted, CR LF after every line.
inline std::string writeLines(const std::vector<Line>& lines) {
    std::string out;
    for (const Line& line : lines) {
        const std::size_t start = out.size();
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (k > 0) {
                const std::size_t used = out.size() - start;
                out.append((used + 13) / 14 * 14 - used, ' ');
            }
            const Item& it = line[k];
            if (it.kind == ItemKind::Number) {
                if (it.text.empty() || it.text[0] != '-') out += ' ';
                out += it.text;
                out += ' ';
            } else if (it.kind == ItemKind::Quoted) {
                out += '"' + it.text + '"';
            } else {
                out += it.text;
            }
        }
        out += "\r\n";
    }
    return out;
}

// The edges of the range of the k-th item of a format (in file order), where the target knows them.
using ItemEdges = std::function<const std::vector<std::string>*(std::size_t item)>;

struct Place {
    std::size_t line, item, ordinal;
};

// Changes one to three items or lines. `quoted`: new texts are quoted, as the dump writes them.
inline void mutateLines(std::vector<Line>& lines, Rng& r, bool quoted, const ItemEdges& edges) {
    const int changes = 1 + static_cast<int>(r.oneIn(2) ? 0 : r.below(3));
    for (int c = 0; c < changes; ++c) {
        std::vector<Place> numbers, texts, all;
        std::size_t ordinal = 0;
        for (std::size_t l = 0; l < lines.size(); ++l)
            for (std::size_t k = 0; k < lines[l].size(); ++k, ++ordinal) {
                const Place p{l, k, ordinal};
                all.push_back(p);
                (lines[l][k].kind == ItemKind::Number ? numbers : texts).push_back(p);
            }
        const auto at = [&lines](const Place& p) -> Item& { return lines[p.line][p.item]; };
        const std::size_t op = r.below(16);
        if (op < 7 && !numbers.empty()) {
            const Place& p = r.pick(numbers);
            at(p).text = mutateNumber(r, at(p).text, edges ? edges(p.ordinal) : nullptr);
        } else if (op < 10 && !texts.empty()) {
            const Place& p = r.pick(texts);
            at(p).text = mutateText(r, at(p).text);
        } else if (op == 10 && all.size() >= 2) {  // two items swapped
            std::swap(at(r.pick(all)), at(r.pick(all)));
        } else if (op == 11 && !all.empty()) {  // an item dropped
            const Place& p = r.pick(all);
            lines[p.line].erase(lines[p.line].begin() + static_cast<std::ptrdiff_t>(p.item));
        } else if (op == 12 && !all.empty()) {  // an item duplicated, beside it or elsewhere
            const Item copy = at(r.pick(all));
            const Place& to = r.pick(all);
            lines[to.line].insert(lines[to.line].begin() + static_cast<std::ptrdiff_t>(to.item), copy);
        } else if (op == 13 && numbers.size() >= 2) {  // a number takes another's value
            at(r.pick(numbers)).text = at(r.pick(numbers)).text;
        } else if (op == 14 && !all.empty()) {  // an item changes kind
            Item& it = at(r.pick(all));
            if (it.kind == ItemKind::Number) it.kind = quoted && r.oneIn(2) ? ItemKind::Quoted : ItemKind::Bare;
            else if (r.oneIn(2)) it = {ItemKind::Number, r.pick(edgeNumbers())};
            else it.kind = it.kind == ItemKind::Bare ? ItemKind::Quoted : ItemKind::Bare;
        } else if (!lines.empty()) {  // lines joined, split, dropped or duplicated
            const std::size_t l = r.below(lines.size());
            switch (r.below(4)) {
                case 0:
                    if (l + 1 < lines.size()) {
                        lines[l].insert(lines[l].end(), lines[l + 1].begin(), lines[l + 1].end());
                        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(l) + 1);
                    }
                    break;
                case 1: {
                    const std::size_t k = r.below(lines[l].size() + 1);
                    Line tail(lines[l].begin() + static_cast<std::ptrdiff_t>(k), lines[l].end());
                    lines[l].resize(k);
                    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(l) + 1, tail);
                    break;
                }
                case 2: lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(l)); break;
                default: lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(l), lines[l]);
            }
        }
    }
}

inline std::size_t copyOut(const std::string& out, std::uint8_t* data, std::size_t size, std::size_t maxSize) {
    if (out.empty() || out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}

// Puts right what a naive reader refused in the lines just read, before they are mutated (a target
// may leave it empty).
using Mend = std::function<void(std::string_view input, std::vector<Line>& lines)>;

// The custom mutator of a file of the text layout.
inline std::size_t layout(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed, bool quoted,
                          const ItemEdges& edges = {}, const Mend& mend = {}) {
    Rng r(seed);
    if (r.oneIn(3) || size == 0) return LLVMFuzzerMutate(data, size, maxSize);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<Line> lines = readLines(input);
    if (mend && !r.oneIn(4)) mend(input, lines);
    if (edges && r.oneIn(2)) {
        // One number to an edge of its own range: a reader refuses at its first bad item, so one
        // value at a time is what shows a range that is wrong.
        std::vector<Item*> numbers;
        std::vector<std::size_t> ordinals;
        std::size_t ordinal = 0;
        for (Line& line : lines)
            for (Item& it : line) {
                if (it.kind == ItemKind::Number && edges(ordinal)) numbers.push_back(&it), ordinals.push_back(ordinal);
                ++ordinal;
            }
        if (!numbers.empty()) {
            const std::size_t k = r.below(numbers.size());
            numbers[k]->text = r.pick(*edges(ordinals[k]));
        }
    } else {
        mutateLines(lines, r, quoted, edges);
    }
    std::string out = writeLines(lines);
    // Now and then a line end other than CR LF, or none at the end.
    if (r.oneIn(16) && out.size() >= 2) out.resize(out.size() - 2);
    else if (r.oneIn(16)) std::replace(out.begin(), out.end(), '\r', ' ');
    return copyOut(out, data, size, maxSize);
}

// Each line from one of two inputs of the text layout (the lines of the first beyond the second's
// stay).
inline std::size_t crossLines(const std::uint8_t* data1, std::size_t size1, const std::uint8_t* data2, std::size_t size2,
                              std::uint8_t* out, std::size_t maxOutSize, unsigned seed) {
    Rng r(seed);
    std::vector<Line> a = readLines(std::string_view(reinterpret_cast<const char*>(data1), size1));
    const std::vector<Line> b = readLines(std::string_view(reinterpret_cast<const char*>(data2), size2));
    for (std::size_t l = 0; l < a.size() && l < b.size(); ++l)
        if (r.oneIn(2)) a[l] = b[l];
    const std::string text = writeLines(a);
    if (text.empty() || text.size() > maxOutSize) return 0;
    std::memcpy(out, text.data(), text.size());
    return text.size();
}

// ---- The registry: three lines --------------------------------------------------------------------

inline std::size_t lines(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    Rng r(seed);
    if (r.oneIn(2) || size == 0) return LLVMFuzzerMutate(data, size, maxSize);
    struct Text {
        std::string text, end;
    };
    std::vector<Text> ls;
    const std::string_view d(reinterpret_cast<const char*>(data), size);
    for (std::size_t i = 0; i < d.size();) {
        std::size_t e = i;
        while (e < d.size() && d[e] != '\r' && d[e] != '\n') ++e;
        std::size_t after = e;
        if (after < d.size()) after += d.substr(after, 2) == "\r\n" ? 2 : 1;
        ls.push_back({std::string(d.substr(i, e - i)), std::string(d.substr(e, after - e))});
        i = after;
    }
    static const char* const ends[] = {"\r\n", "\r", "\n", "", "\n\r", "\r\r\n"};
    const int changes = 1 + static_cast<int>(r.below(2));
    for (int c = 0; c < changes && !ls.empty(); ++c) {
        Text& l = ls[r.below(ls.size())];
        switch (r.below(8)) {
            case 0: {  // a name's length at the edge of a file name's
                static const std::size_t lengths[] = {0, 1, 254, 255, 256, 257, 300};
                const std::size_t n = lengths[r.below(std::size(lengths))];
                const char fill = l.text.empty() ? 'a' : l.text[r.below(l.text.size())];
                l.text.resize(n, fill);
                break;
            }
            case 1:
            case 2: l.text = mutateText(r, l.text); break;
            case 3: l.text = r.oneIn(2) ? "0" + std::to_string(r.below(1000)) : r.pick(sampleTexts()); break;
            case 4: l.end = ends[r.below(std::size(ends))]; break;
            case 5: ls.erase(ls.begin() + static_cast<std::ptrdiff_t>(r.below(ls.size()))); break;
            case 6: ls.insert(ls.begin() + static_cast<std::ptrdiff_t>(r.below(ls.size() + 1)), l); break;
            default: std::swap(l, ls[r.below(ls.size())]);
        }
    }
    std::string out;
    for (const Text& l : ls) out += l.text + l.end;
    return copyOut(out, data, size, maxSize);
}

// ---- The help file: records of 908 bytes ------------------------------------------------------------

inline constexpr std::size_t kRecord = 908;

inline std::string trimmedTag(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

inline std::size_t records(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                           const std::vector<std::string>& tags) {
    Rng r(seed);
    if (r.oneIn(2) || size == 0) return LLVMFuzzerMutate(data, size, maxSize);
    std::string f(reinterpret_cast<const char*>(data), size);
    const auto count = [&f] { return (f.size() + kRecord - 1) / kRecord; };
    const auto put16 = [&f](std::size_t at, int v) {
        if (f.size() < at + 2) f.resize(at + 2, '\0');
        f[at] = static_cast<char>(v & 0xFF);
        f[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    };
    const auto get16 = [&f](std::size_t at) -> int {
        if (f.size() < at + 2) return 0;
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned char>(f[at]) |
                                                                    (static_cast<unsigned char>(f[at + 1]) << 8)));
    };
    const auto textOf = [&f](std::size_t rec) {
        std::string t = f.substr(std::min(f.size(), rec * kRecord), 900);
        t.resize(900, ' ');
        return t;
    };
    const auto setText = [&f](std::size_t rec, std::string t) {
        t.resize(900, ' ');
        if (f.size() < rec * kRecord + 900) f.resize(rec * kRecord + 900, ' ');
        f.replace(rec * kRecord, 900, t);
    };
    const int changes = 1 + static_cast<int>(r.below(2));
    for (int c = 0; c < changes; ++c) {
        const std::size_t n = count();
        const std::size_t rec = r.oneIn(3) ? 0 : r.below(n + 1);
        switch (r.below(8)) {
            case 0:
            case 1:
            case 2: {  // a record's first or last to an edge: the file's records and just past them
                const std::size_t at = rec * kRecord + 900 + (r.oneIn(2) ? 2 : 0);
                const int now = get16(at);
                const int nn = static_cast<int>(n);
                const int values[] = {0, 1, 2, 3, nn - 1, nn, nn + 1, now - 1, now + 1, -1, 32767, -32768, -32767,
                                      get16(r.below(n) * kRecord + 900 + 2 * r.below(2))};
                put16(at, values[r.below(std::size(values))]);
                break;
            }
            case 3: {  // a tag: one the help asks for, another record's, or changed
                std::string t = r.oneIn(2) && !tags.empty() ? r.pick(tags) : trimmedTag(textOf(r.below(n)));
                if (r.oneIn(3)) t = mutateText(r, t);
                setText(rec, t);
                break;
            }
            case 4: {  // a record duplicated, dropped or moved
                if (n == 0) break;
                const std::string one = f.substr(std::min(f.size(), rec * kRecord), kRecord);
                const std::size_t to = r.below(n + 1) * kRecord;
                if (r.oneIn(2)) f.insert(std::min(f.size(), to), one);
                else f.erase(std::min(f.size(), rec * kRecord), kRecord);
                break;
            }
            case 5: {  // the file cut inside or at the end of a record
                static const std::size_t offsets[] = {0, 1, 899, 900, 901, 902, 903, 904, 907};
                const std::size_t cut = r.below(n + 1) * kRecord + offsets[r.below(std::size(offsets))];
                if (cut < f.size()) f.resize(cut);
                break;
            }
            case 6: {  // a text line added at the end, and a range reaching it
                f.resize(count() * kRecord, '\0');
                f += std::string(kRecord, '\0');
                setText(count() - 1, mutateText(r, "Help line"));
                put16(rec * kRecord + 902, static_cast<int>(count()));
                break;
            }
            default: setText(rec, mutateText(r, trimmedTag(textOf(rec))));
        }
    }
    return copyOut(f, data, size, maxSize);
}

}  // namespace fuzz::mutate
