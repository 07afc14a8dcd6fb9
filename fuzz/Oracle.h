#pragma once

// Naive readers of the program's files, written from the formats alone and sharing no code with the
// program's readers, so that a fault there is not repeated here. The fuzz targets read each input
// with both and fail on any disagreement.
//
// Every reader gives a verdict: Accept (the program must read the input, and give these values),
// Refuse (it must not), or Unknown (the formats leave the case open to us: nothing is checked).

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace oracle {

// ---- A point the program leaves open ----------------------------------------------------------

// Any item may be fractional, but in the dump only the positions, counts, card values and decks must
// be whole; the other integer fields (flags, codes, totals, the stop rule) could be read as
// fractions. The record holds those fields as integers and the program never writes a fraction
// there, so its dump reader refuses one, as it refuses any value out of its range; turn this on if
// the record ever holds them as numbers.
inline constexpr bool kDumpOnlyIndexesWhole = false;

// ---- Verdicts -----------------------------------------------------------------------------------

enum class Verdict { Accept, Unknown, Refuse };

// Refuse wins over Unknown, Unknown over Accept.
inline Verdict worst(Verdict a, Verdict b) { return a > b ? a : b; }

inline bool isWhole(double v) { return std::isfinite(v) && std::trunc(v) == v; }
inline bool wholeIn(double v, double lo, double hi) { return isWhole(v) && v >= lo && v <= hi; }
inline constexpr double kIntMin = -2147483648.0, kIntMax = 2147483647.0;

inline std::string trimmedRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// ---- Items --------------------------------------------------------------------------------------

// The reading of items: before an item, blanks and line ends are skipped; a number ends at a blank,
// comma or line end, and a comma right after it (or after blanks) goes with it; a bare text ends at
// a comma (which goes with it) or a line end, a double quote in it being a character like any other;
// a quoted text (the dump's) runs from its quote to the next quote.
// The first refusal sticks: a reader stops at it.
class Items {
public:
    explicit Items(std::string_view data) : d_(data) {}

    // A number written as the writer writes it ("-12", "0.5", also ".5" and leading zeros) is
    // accepted with its value; a token with a character no number holds, or without a digit, is
    // refused; "+5", "5.", "1e3" and the like are left open.
    Verdict number(double& value) {
        if (!toItem()) return refuse();
        token_ = numberToken();
        return note(numberVerdict(token_, value));
    }

    // The characters of the number item read last, as written.
    std::string_view lastNumberToken() const { return token_; }

    // The magnitude of a token written as a plain integer ("-12", "007"), taken digit by digit (at
    // most 2^70: enough to tell any range apart); nothing for any other token.
    static bool plainMagnitude(std::string_view t, __int128& magnitude) {
        if (!isPlainInteger(t)) return false;
        magnitude = 0;
        for (std::size_t i = t[0] == '-' ? 1 : 0; i < t.size() && magnitude <= (__int128{1} << 70); ++i)
            magnitude = magnitude * 10 + (t[i] - '0');
        return true;
    }

    // A whole number within [lo, hi]: written without a point it is taken digit by digit; with a
    // point it must have no fraction (whole values beyond 2^53 are left open).
    Verdict whole(std::int64_t& value, std::int64_t lo, std::int64_t hi) {
        if (!toItem()) return refuse();
        const std::string_view t = numberToken();
        if (__int128 mag = 0; plainMagnitude(t, mag)) {
            const __int128 v = t[0] == '-' ? -mag : mag;
            if (v < lo || v > hi) return refuse();
            value = static_cast<std::int64_t>(v);
            return note(Verdict::Accept);
        }
        double v = 0;
        const Verdict n = numberVerdict(t, v);
        if (n != Verdict::Accept) return note(n);
        if (!isWhole(v)) return refuse();
        if (std::fabs(v) > 9007199254740992.0) return note(Verdict::Unknown);
        if (v < static_cast<double>(lo) || v > static_cast<double>(hi)) return refuse();
        value = static_cast<std::int64_t>(v);
        return note(Verdict::Accept);
    }

    // A bare text item, as the control files have it: a double quote is a character like any other.
    // It is given without its trailing blanks (whether they belong to it is ours to say). An empty
    // text is written after the item before it as the blanks that fill that item's zone, then the
    // line end: read so, it is the empty text (blanks of the line beyond the zone are trailing
    // blanks of it); fewer blanks are not how it is written, and the next line's item is read.
    Verdict text(std::string& value) {
        if (verdict_ == Verdict::Refuse) return refuse();
        const Verdict empty = emptyTextHere();
        if (empty == Verdict::Unknown) return lose();
        if (empty == Verdict::Accept) {
            while (pos_ < d_.size() && d_[pos_] == ' ') ++pos_;
            value.clear();
            last_ = Kind::Bare;
            return note(Verdict::Accept);
        }
        if (!toItem()) return refuse();
        bareText(value);
        return note(Verdict::Accept);
    }

    // A quoted text item, as the dump writes every text: from its quote to the next quote. One that
    // does not begin with a quote is left open.
    Verdict quoted(std::string& value) {
        if (!toItem()) return refuse();
        if (d_[pos_] != '"') {
            bareText(value);
            return note(Verdict::Unknown);
        }
        const std::size_t close = d_.find('"', pos_ + 1);
        if (close == std::string_view::npos) return refuse();
        value.assign(d_.substr(pos_ + 1, close - pos_ - 1));
        pos_ = close + 1;
        last_ = Kind::Quoted;
        lastEnd_ = pos_;
        commaAfterBlanks();
        return note(Verdict::Accept);
    }

    // The worst verdict of the reads so far.
    Verdict verdict() const { return verdict_; }

private:
    static bool lineEnd(char c) { return c == '\r' || c == '\n'; }
    static bool digit(char c) { return c >= '0' && c <= '9'; }
    static bool isPlainInteger(std::string_view t) {
        std::size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
        if (i == t.size()) return false;
        for (; i < t.size(); ++i)
            if (!digit(t[i])) return false;
        return true;
    }

    static Verdict numberVerdict(std::string_view t, double& value) {
        // -?(digits(.digits)?|.digits)
        std::size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
        std::size_t before = 0, after = 0;
        while (i < t.size() && digit(t[i])) ++i, ++before;
        bool point = false;
        if (i < t.size() && t[i] == '.') {
            point = true;
            ++i;
            while (i < t.size() && digit(t[i])) ++i, ++after;
        }
        if (i == t.size() && (before > 0 || after > 0) && (!point || after > 0)) {
            value = std::strtod(std::string(t).c_str(), nullptr);
            return std::isfinite(value) ? Verdict::Accept : Verdict::Unknown;
        }
        bool anyDigit = false;
        for (char c : t) {
            if (digit(c)) anyDigit = true;
            else if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') return Verdict::Refuse;
        }
        return anyDigit ? Verdict::Unknown : Verdict::Refuse;
    }

    bool toItem() {
        if (verdict_ == Verdict::Refuse) return false;
        while (pos_ < d_.size() && (d_[pos_] == ' ' || lineEnd(d_[pos_]))) ++pos_;
        return pos_ < d_.size();
    }
    std::string_view numberToken() {
        const std::size_t start = pos_;
        while (pos_ < d_.size() && d_[pos_] != ' ' && d_[pos_] != ',' && !lineEnd(d_[pos_])) ++pos_;
        const std::string_view t = d_.substr(start, pos_ - start);
        last_ = Kind::Number;
        lastEnd_ = pos_;
        commaAfterBlanks();
        return t;
    }
    void commaAfterBlanks() {
        std::size_t p = pos_;
        while (p < d_.size() && d_[p] == ' ') ++p;
        if (p < d_.size() && d_[p] == ',') pos_ = p + 1;
    }
    Verdict note(Verdict v) {
        if (lost_) v = Verdict::Unknown;
        verdict_ = worst(verdict_, v);
        return v;
    }
    // Where the item ends is ours to say: nothing read after it can be judged.
    Verdict lose() {
        note(Verdict::Unknown);
        lost_ = true;
        return Verdict::Unknown;
    }
    // From the item's first character to a comma (which goes with it) or a line end.
    void bareText(std::string& value) {
        const std::size_t start = pos_;
        while (pos_ < d_.size() && d_[pos_] != ',' && !lineEnd(d_[pos_])) ++pos_;
        value = trimmedRight(d_.substr(start, pos_ - start));
        if (pos_ < d_.size() && d_[pos_] == ',') ++pos_;
        last_ = Kind::Bare;
    }
    Verdict refuse() { return note(Verdict::Refuse); }

    // Accept: an empty text stands here as it is written; Unknown: blanks to the line end after a
    // comma; Refuse: no empty text here.
    Verdict emptyTextHere() const {
        if (last_ != Kind::Number && last_ != Kind::Quoted) return Verdict::Refuse;
        std::size_t end = lastEnd_;
        bool comma = false;
        for (; end < d_.size() && (d_[end] == ' ' || d_[end] == ','); ++end)
            if (d_[end] == ',') comma = true;
        if (end < d_.size() && !lineEnd(d_[end])) return Verdict::Refuse;
        if (comma) return Verdict::Unknown;
        std::size_t lineStart = lastEnd_;
        while (lineStart > 0 && !lineEnd(d_[lineStart - 1])) --lineStart;
        // A number is written with a blank after it; the next item starts at the next zone. Without
        // that blank, at a zone's end, the line is not as written either way.
        if (last_ == Kind::Number && end == lastEnd_ && (lastEnd_ - lineStart) % 14 == 0) return Verdict::Unknown;
        const std::size_t written = lastEnd_ - lineStart + (last_ == Kind::Number ? 1 : 0);
        const std::size_t zone = (written + 13) / 14 * 14;
        return end - lineStart >= zone ? Verdict::Accept : Verdict::Refuse;
    }

    enum class Kind { None, Number, Quoted, Bare };
    std::string_view d_;
    std::string_view token_;
    std::size_t pos_ = 0;
    Verdict verdict_ = Verdict::Accept;
    Kind last_ = Kind::None;
    std::size_t lastEnd_ = 0;  // where the last number or quoted text ended
    bool lost_ = false;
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

// Three numbers: stop rule, splits, decks. Splits and decks count, so they must be whole: a fraction
// there makes the file unreadable for every reader, the casino editor's included (it says so). The
// editor's reader (and the pick) takes any whole splits and decks, to show them and save them back;
// the loaders of a run and of the interactive table take only splits 1..11 and decks 2..8. The stop
// rule may be any number; one other than 0 or 1 plays as 0, and one that is not a whole number
// within int is held as 0.
struct Casino {
    Verdict editor = Verdict::Refuse;
    Verdict loader = Verdict::Refuse;
    double stopRule = 0, splits = 0, decks = 0;
    double heldStopRule = 0;  // the stop rule as the program holds it
};

inline Casino readCasino(std::string_view d) {
    Casino c;
    Items in(d);
    in.number(c.stopRule);
    const bool splitsKnown = in.number(c.splits) == Verdict::Accept;
    const bool decksKnown = in.number(c.decks) == Verdict::Accept;
    c.editor = c.loader = in.verdict();
    if (c.editor == Verdict::Refuse) return c;
    c.heldStopRule = wholeIn(c.stopRule, kIntMin, kIntMax) ? c.stopRule : 0;
    // A value is judged only when its item was read for certain.
    const auto judge = [](Verdict& v, bool known, bool ok, Verdict outside = Verdict::Refuse) {
        if (known && !ok) v = worst(v, outside);
    };
    for (const auto& [known, value] : {std::pair{splitsKnown, c.splits}, std::pair{decksKnown, c.decks}}) {
        judge(c.editor, known, isWhole(value));
        // Whole counts beyond int are the editor's to show or refuse.
        judge(c.editor, known, wholeIn(value, kIntMin, kIntMax), Verdict::Unknown);
    }
    judge(c.loader, splitsKnown, wholeIn(c.splits, 1, 11));
    judge(c.loader, decksKnown, wholeIn(c.decks, 2, 8));
    return c;
}

// ---- Strategy file ----------------------------------------------------------------------------------

// 70 pairs of a key and a text, rows 1..70. A key is a number as read (12.5 matches no hand).
struct Strategy {
    Verdict verdict = Verdict::Refuse;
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
    s.verdict = in.verdict();
    return s;
}

// ---- Scenario file ----------------------------------------------------------------------------------

// 40 numbers in file order: flags 0..2, base bet 3, buy-in 4, reserved 5, accumulator bets 6..10,
// levels 11..15, goal 16, sequential losses 17, upgrade 18, maximum hands 19, loss increments
// 20..29, win increments 30..39. The editor takes any numbers; the loader of a run only money it can
// play: bets, levels, buy-in, goal, upgrade amount and increments from 0 to 1e12. The flags and the
// maximum of hands are used as read (0.5, 2500.5, 3000000000).
struct Scenario {
    Verdict editor = Verdict::Refuse;
    Verdict loader = Verdict::Refuse;
    double v[40] = {};
};

inline bool scenarioMoneyItem(int i) { return i == 3 || i == 4 || (i >= 6 && i <= 16) || i == 18 || i >= 20; }

inline Scenario readScenario(std::string_view d) {
    Scenario s;
    Items in(d);
    bool known[40];
    for (int i = 0; i < 40; ++i) known[i] = in.number(s.v[i]) == Verdict::Accept;
    s.editor = in.verdict();
    s.loader = s.editor;
    if (s.editor == Verdict::Refuse) return s;
    // A value is judged only when its item was read for certain.
    for (int i = 0; i < 40; ++i)
        if (known[i] && scenarioMoneyItem(i) && !(s.v[i] >= 0 && s.v[i] <= 1e12)) s.loader = Verdict::Refuse;
    return s;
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

struct HelpLookup {
    int indexFirst = 0, indexLast = 0;
    std::string shown;  // the file's bytes, not yet converted for display
    bool found = false;
};

// Record 1 gives the index range; index record n from the first (always compared) while n is not
// past the last; the first whose text without trailing blanks is the tag gives the topic's range,
// whose records are shown one a line (at least the first), each without trailing blanks and ended
// by CR LF. Otherwise "Could not find " and the tag.
// A range may span 65536 records, nearly all of them outside the file: those are all blank, so the
// walk goes over a stretch of them at once (a blank record holds the empty tag and the range 0..0,
// and shows as an empty line).
inline HelpLookup lookUpHelp(std::string_view file, const std::string& tag) {
    HelpLookup r;
    const int held = static_cast<int>((file.size() + 907) / 908);
    const auto inFile = [held](int n) { return n >= 1 && n <= held; };
    const HelpRecord head = helpRecord(file, 1);
    r.indexFirst = head.first;
    r.indexLast = head.last;
    for (int n = head.first;; ++n) {
        const HelpRecord index = helpRecord(file, inFile(n) ? n : 0);
        if (trimmedRight(index.text) == tag) {
            r.found = true;
            const int last = index.last < index.first ? index.first : index.last;
            for (int line = index.first; line <= last;) {
                if (inFile(line)) {
                    r.shown += trimmedRight(helpRecord(file, line).text) + "\r\n";
                    ++line;
                    continue;
                }
                const int stretchEnd = line < 1 && last >= 1 ? 0 : last;
                for (int blank = line; blank <= stretchEnd; ++blank) r.shown += "\r\n";
                line = stretchEnd + 1;
            }
            return r;
        }
        // No record before the file's first or after its last can hold the tag.
        if (!inFile(n)) {
            if (n > held) break;
            n = 0;
        }
        if (n + 1 > head.last) break;
    }
    r.shown = "Could not find " + tag;
    return r;
}

// ---- Interactive dump "inter.dat" -------------------------------------------------------------------

// Whole: integers, flags and codes; Count: the tallies and the card values (whole in any case: they
// count, or address arrays); Number: money and other numbers (the maximum of hands and
// the strategy keys and the scenario flags among them: used as read); Text: quoted texts.
enum class DumpKind { Whole, Count, Number, Text };

struct DumpField {
    const char* name;
    int index1, index2;  // the element written (the upper bounds), -1 for none
    DumpKind kind;
};

// The 58 lines, each its fields in order (181 items).
inline const std::vector<std::vector<DumpField>>& dumpLines() {
    using enum DumpKind;
    static const std::vector<std::vector<DumpField>> lines{
    {{"ControlFileSpare", -1, -1, Text}},
    {{"StrategyFileName", -1, -1, Text}, {"ScenarioFileName", -1, -1, Text}},
    {{"CasinoFileName", -1, -1, Text}},
    {{"SimulationStarted", -1, -1, Whole}, {"CardDisplayEnabled", -1, -1, Whole}},
    {{"Accumulator", -1, -1, Number}, {"PlayerBankroll", -1, -1, Number}, {"CurrentBet", -1, -1, Number}, {"UpgradeNet", -1, -1, Number}},
    {{"UnscaledBaseBet", -1, -1, Number}, {"PreviousUnitBet", -1, -1, Number}, {"ReshuffleCount", -1, -1, Count}, {"MaxNet", -1, -1, Number}, {"BetMultiplier", -1, -1, Number}},
    {{"CurrentHand", -1, -1, Whole}, {"HandsInPlay", -1, -1, Whole}, {"PlayerCardCount", -1, -1, Whole}, {"DisplayCardIndex", -1, -1, Whole}, {"HardTotal", -1, -1, Whole}, {"SoftTotal", -1, -1, Whole}, {"LastConsecutiveWins", -1, -1, Count}, {"LastWinDoubled", -1, -1, Whole}},
    {{"DealerCardCount", -1, -1, Whole}, {"PlayerTurnOver", -1, -1, Whole}, {"HandBusted", -1, -1, Whole}, {"ActiveHand", -1, -1, Whole}},
    {{"RoundSpare1", -1, -1, Number}, {"RoundSpare2", -1, -1, Number}, {"RoundSpare3", -1, -1, Number}},
    {{"HandOutcomeTexts", 15, -1, Text}, {"HandNote", -1, -1, Text}},
    {{"HandBusts", -1, -1, Count}, {"DealerBusts", -1, -1, Count}, {"HandWins", -1, -1, Count}, {"Pushes", -1, -1, Count}, {"OutcomeSpare", -1, -1, Number}, {"DealerWins", -1, -1, Count}, {"DoubleDownWins", -1, -1, Count}, {"DoubleDownHands", -1, -1, Count}, {"SoftStandWins", -1, -1, Count}, {"SoftStandHands", -1, -1, Count}},
    {{"ConsecutiveLosses", -1, -1, Count}, {"ConsecutiveWins", -1, -1, Count}, {"MaxConsecutiveLosses", -1, -1, Count}, {"MaxConsecutiveWins", -1, -1, Count}},
    {{"MaxAccumulator", -1, -1, Number}, {"SplitHands", -1, -1, Whole}, {"ShoePosition", -1, -1, Whole}},
    {{"ScaledAccumulatorLevel1", -1, -1, Number}, {"ScaledAccumulatorLevel2", -1, -1, Number}, {"ScaledAccumulatorLevel3", -1, -1, Number}, {"ScaledAccumulatorLevel4", -1, -1, Number}, {"ScaledAccumulatorLevel5", -1, -1, Number}, {"UnitBet", -1, -1, Number}},
    {{"ScaledBaseBet", -1, -1, Number}, {"ScaledAccumulatorBet1", -1, -1, Number}, {"ScaledAccumulatorBet2", -1, -1, Number}, {"ScaledAccumulatorBet3", -1, -1, Number}, {"ScaledAccumulatorBet4", -1, -1, Number}, {"ScaledAccumulatorBet5", -1, -1, Number}, {"RunResultsCount", -1, -1, Count}},
    {{"BuyIn", -1, -1, Number}, {"Goal", -1, -1, Number}, {"BankrollFloor", -1, -1, Number}, {"MaxHands", -1, -1, Number}},
    {{"ShoeDeckCount", -1, -1, Whole}, {"ShoeSpare1", -1, -1, Number}, {"ShoeSpare2", -1, -1, Number}, {"ShoeSpare3", -1, -1, Number}, {"ShoeSpare4", -1, -1, Number}, {"ShoeSpare5", -1, -1, Number}, {"ShoeSpare6", -1, -1, Number}},
    {{"AcesSplit", -1, -1, Whole}, {"HandDoubled", -1, -1, Whole}, {"HandStoodSoft", -1, -1, Whole}, {"HandIsBlackjack", -1, -1, Whole}, {"DealerHasBlackjack", -1, -1, Whole}, {"HandWasSplit", -1, -1, Whole}},
    {{"SettledHandResult", -1, -1, Whole}, {"TotalHands", -1, -1, Count}, {"TotalWins", -1, -1, Count}, {"SettledHandHardTotal", -1, -1, Whole}, {"SettledHandSoftTotal", -1, -1, Whole}},
    {{"DiscardCount", -1, -1, Whole}, {"BurnEndPosition", -1, -1, Whole}, {"CutCardPosition", -1, -1, Whole}},
    {{"SequentialLossLimit", -1, -1, Number}, {"UpgradeAmount", -1, -1, Number}},
    {{"StrategyCellSpare", -1, -1, Number}, {"StrategyCellRow", -1, -1, Whole}, {"StrategyCellUpCard", -1, -1, Whole}},
    {{"BettingSpare", -1, -1, Number}, {"UnscaledAccumulatorBet1", -1, -1, Number}, {"UnscaledAccumulatorBet2", -1, -1, Number}, {"UnscaledAccumulatorBet3", -1, -1, Number}, {"UnscaledAccumulatorBet4", -1, -1, Number}, {"UnscaledAccumulatorBet5", -1, -1, Number}},
    {{"UnscaledAccumulatorLevel1", -1, -1, Number}, {"UnscaledAccumulatorLevel2", -1, -1, Number}, {"UnscaledAccumulatorLevel3", -1, -1, Number}, {"UnscaledAccumulatorLevel4", -1, -1, Number}, {"UnscaledAccumulatorLevel5", -1, -1, Number}, {"UpgradeFactor", -1, -1, Whole}},
    {{"ShoeSpareCards", 520, -1, Count}, {"Shoe", 520, -1, Count}, {"HandCards", 15, 15, Count}, {"DealerCards", 15, -1, Count}, {"DiscardTray", 520, -1, Count}},
    {{"ShuffleWorkArea", 520, -1, Count}, {"ShuffleStub", 520, -1, Count}, {"HandCardPictures", 15, 15, Whole}, {"HandCardSuits", 15, 15, Whole}, {"DealerCardPictures", 15, -1, Whole}, {"DealerCardSuits", 15, -1, Whole}},
    {{"StrategyRowCells", 70, -1, Text}},
    {{"EditedStrategySection", -1, -1, Whole}},
    {{"HandCardCounts", 15, -1, Whole}, {"LossIncrements", 10, -1, Number}, {"WinIncrements", 10, -1, Number}, {"LossStreakCounts", 10, -1, Count}, {"WinStreakCounts", 10, -1, Count}},
    {{"HandHardTotals", 15, -1, Whole}, {"HandSoftTotals", 15, -1, Whole}, {"HandBlackjackFlags", 15, -1, Whole}, {"HandDoubledFlags", 15, -1, Whole}, {"HandResultCodes", 15, -1, Whole}, {"HandSoftStandFlags", 15, -1, Whole}},
    {{"HandCardCaptions", 9, -1, Text}},
    {{"HandCountCaptions", 19, -1, Text}},
    {{"CasinoFileSelected", -1, -1, Whole}},
    {{"SelectedCasinoFile", -1, -1, Text}},
    {{"StrategyFileSelected", -1, -1, Whole}},
    {{"SelectedStrategyFile", -1, -1, Text}},
    {{"DealerStopRule", -1, -1, Whole}, {"SplitsAllowed", -1, -1, Whole}, {"NumberOfDecks", -1, -1, Whole}},
    {{"SelectedLossIncrement", -1, -1, Whole}, {"SelectedWinIncrement", -1, -1, Whole}, {"SelectedScenarioField", -1, -1, Whole}},
    {{"SelectedAccumulatorBet", -1, -1, Whole}, {"SelectedAccumulatorLevel", -1, -1, Whole}, {"ScenarioFileSelected", -1, -1, Whole}},
    {{"SelectedScenarioFile", -1, -1, Text}},
    {{"UpgradeEnabled", -1, -1, Number}, {"AccumulatorEnabled", -1, -1, Number}, {"ConsecutiveEnabled", -1, -1, Number}},
    {{"ScenarioBaseBet", -1, -1, Number}, {"ScenarioBuyInAmount", -1, -1, Number}, {"ScenarioReservedItem", -1, -1, Number}},
    {{"ScenarioAccumulatorBets", 4, -1, Number}},
    {{"ScenarioAccumulatorLevels", 4, -1, Number}},
    {{"ScenarioGoal", -1, -1, Number}, {"ScenarioSequentialLosses", -1, -1, Number}, {"ScenarioUpgrade", -1, -1, Number}, {"ScenarioMaximumHands", -1, -1, Number}},
    {{"ScenarioLossIncrements", 9, -1, Number}, {"ScenarioWinIncrements", 9, -1, Number}},
    {{"HistogramOpen", -1, -1, Whole}, {"SimulationStatisticsOpen", -1, -1, Whole}},
    {{"ScenarioDataOpen", -1, -1, Whole}, {"StrategyStatisticsOpen", -1, -1, Whole}},
    {{"StatisticsRowPrefix", -1, -1, Text}},
    {{"GroupColumnHands", 10, 3, Count}, {"GroupColumnWins", 10, 3, Count}},
    {{"GroupWins", 3, -1, Count}, {"GroupHands", 3, -1, Count}, {"GroupPercents", 3, -1, Number}},
    {{"StrategyCellPercents", 10, 70, Number}},
    {{"StrategyRowKeys", 70, -1, Number}, {"StrategyCellWins", 10, 70, Count}, {"StrategyCellHands", 10, 70, Count}},
    {{"StrategyCellWinsSnapshot", 10, 70, Count}, {"StrategyCellHandsSnapshot", 10, 70, Count}},
    {{"StrategyRowWins", 70, -1, Count}},
    {{"StrategyRowHands", 70, -1, Count}, {"SimulationSpare", -1, -1, Number}},
    {{"HelpTopic", -1, -1, Text}},
    {{"HelpIndexFirstRecord", -1, -1, Whole}, {"HelpIndexLastRecord", -1, -1, Whole}, {"HelpSpare", -1, -1, Number}},
    };
    return lines;
}

struct DumpValue {
    const DumpField* field;
    double number = 0;
    std::string text;
    bool known = false;    // read for certain
    std::string token;     // a number item as written
};

struct Dump {
    Verdict verdict = Verdict::Refuse;
    std::vector<DumpValue> values;  // in file order
    const DumpValue* find(std::string_view name) const {
        for (const DumpValue& v : values)
            if (name == v.field->name) return &v;
        return nullptr;
    }
};

// The ranges a recall holds the dump's values to, all of them here (a new refusal of the recall
// goes here too). A value is judged only when its item, and those its range comes from, were read
// for certain. Refuse: the recall must refuse the file; Unknown: the recall may take the value or
// refuse it.
inline Verdict dumpRangeVerdict(const Dump& r) {
    Verdict verdict = Verdict::Accept;
    const auto check = [&](std::string_view name, double lo, double hi, Verdict outside = Verdict::Refuse) {
        const DumpValue* v = r.find(name);
        if (v->known && !wholeIn(v->number, lo, hi)) verdict = worst(verdict, outside);
    };
    // The values that address an array or size the shoe: decks 2..8, shoe positions within the
    // shoe and the tray no fuller than what was taken from it, hand numbers and card counts 0..15,
    // the strategy cell and section, the scenario editor's boxes (-1 for none). Values the round
    // sets before it reads them, or only compares, are left open outside their ranges.
    check("ShoeDeckCount", 2, 8);
    check("NumberOfDecks", 2, 8);
    const DumpValue* decks = r.find("ShoeDeckCount");
    if (verdict == Verdict::Refuse || !decks->known) return verdict;
    const double cards = 52 * decks->number;
    check("ShoePosition", 0, cards);
    check("BurnEndPosition", 0, cards);
    check("DiscardCount", 0, cards);
    if (const DumpValue* position = r.find("ShoePosition"); position->known) check("DiscardCount", 0, position->number);
    for (const char* n : {"HandsInPlay", "ActiveHand", "SplitHands", "PlayerCardCount", "DealerCardCount", "HandCardCounts"})
        check(n, 0, 15);
    check("CurrentHand", 0, 16);
    check("CurrentHand", 0, 15, Verdict::Unknown);
    check("StrategyCellRow", 0, 70);
    check("StrategyCellUpCard", 0, 10);
    check("EditedStrategySection", 0, 5);
    check("SelectedLossIncrement", -1, 9);
    check("SelectedWinIncrement", -1, 9);
    check("SelectedScenarioField", -1, 6);
    check("SelectedAccumulatorBet", -1, 4);
    check("SelectedAccumulatorLevel", -1, 4);
    check("SplitsAllowed", kIntMin, kIntMax);
    check("SplitsAllowed", 1, 11, Verdict::Unknown);
    check("DisplayCardIndex", kIntMin, kIntMax);
    check("DisplayCardIndex", 0, 15, Verdict::Unknown);
    check("CutCardPosition", kIntMin, kIntMax);
    check("CutCardPosition", 0, cards, Verdict::Unknown);
    // The next bet is what the next deal plays: an amount a scenario could hold, as for a run.
    if (const DumpValue* bet = r.find("CurrentBet"); bet->known && !(bet->number >= 0 && bet->number <= 1e12))
        verdict = worst(verdict, Verdict::Refuse);

    // The other whole fields: a fraction is refused (or, once the dump takes them, read as it is).
    // Beyond 2^53 in magnitude no count is held exactly: refused, judged by the digits written (one
    // written with a point that reads as 2^53 itself may have been beyond it: open). Whole values
    // between int and 2^53 are ours to store or refuse.
    constexpr double kExact = 9007199254740992.0;  // 2^53
    for (const DumpValue& v : r.values) {
        if ((v.field->kind != DumpKind::Whole && v.field->kind != DumpKind::Count) || !v.known) continue;
        const bool fractionTaken = kDumpOnlyIndexesWhole && v.field->kind == DumpKind::Whole;
        __int128 magnitude = 0;
        const bool plain = Items::plainMagnitude(v.token, magnitude);
        if (!isWhole(v.number)) verdict = worst(verdict, fractionTaken ? Verdict::Accept : Verdict::Refuse);
        else if (plain ? magnitude > static_cast<__int128>(kExact) : std::fabs(v.number) > kExact) verdict = worst(verdict, Verdict::Refuse);
        else if (!plain && std::fabs(v.number) == kExact) verdict = worst(verdict, Verdict::Unknown);
        else if (v.number < kIntMin || v.number > kIntMax) verdict = worst(verdict, Verdict::Unknown);
    }
    return verdict;
}

// 181 items, then the ranges of dumpRangeVerdict.
inline Dump readDump(std::string_view d) {
    Dump r;
    Items in(d);
    for (const auto& line : dumpLines())
        for (const DumpField& f : line) {
            DumpValue v{&f, 0, {}, false, {}};
            if (f.kind == DumpKind::Text) {
                v.known = in.quoted(v.text) == Verdict::Accept;
            } else {
                v.known = in.number(v.number) == Verdict::Accept;
                v.token = in.lastNumberToken();
            }
            r.values.push_back(v);
        }
    r.verdict = in.verdict();
    if (r.verdict != Verdict::Refuse) r.verdict = worst(r.verdict, dumpRangeVerdict(r));
    return r;
}

}  // namespace oracle
