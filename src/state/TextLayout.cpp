/*
 * Turns numbers and texts into lines whose items stand in fixed print zones, and takes such items
 * back out of a text. TextWriter appends to out_ and measures its padding from lineStart_, so
 * endLine() must close a line before the next line's first item. ItemReader moves pos_ forward
 * over characters it views without owning, so they must outlive it. Number reads cut a token first
 * and then judge it as a whole. last_ carries the kind of the previous item into the next text
 * read, which needs it to recognise an empty bare item.
 */
#include "state/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace bj {
namespace {

// Shared by beginItem() and emptyItemHere(); the reader finds empty texts only while both count by
// the same width.
constexpr std::size_t kZoneWidth = 14;

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// [+-] digits [. digits] [(e|E) [+-] digits], at least one digit before the exponent.
bool looksLikeNumber(std::string_view t) {
    // Checks the form alone, not the size: "5." and ".5" pass, while ".", "1e" and an empty token
    // fail. exactWholeNumber() indexes the token without bounds checks on the strength of this
    // result.
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t mantissaDigits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++mantissaDigits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && isDigit(t[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == t.size();
}

// The exact value of a token that looksLikeNumber, when that is a whole number within int64. It is
// judged on the digits, not on a double: "4.0000000000000001" is a fraction however close to 4 a
// double would round it, and "9007199254740993" stays one more than 2^53.
std::optional<std::int64_t> exactWholeNumber(std::string_view t) {
    std::size_t i = 0;
    bool negative = false;
    if (t[i] == '+' || t[i] == '-') negative = t[i++] == '-';
    // The value is digits x 10^scale.
    std::string digits;
    // Each digit after the point lowers scale by one. "12.50e1" gives digits 1250 and scale -2,
    // the exponent makes it -1, and dropping the trailing zero leaves 125 with scale 0, so the
    // value is the whole number 125.
    long long scale = 0;
    for (; i < t.size() && isDigit(t[i]); ++i) digits += t[i];
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && isDigit(t[i]); ++i) digits += t[i], --scale;
    if (i < t.size()) {  // the exponent, held where no whole int64 can follow anyway
        ++i;
        bool negativeExponent = false;
        if (t[i] == '+' || t[i] == '-') negativeExponent = t[i++] == '-';
        long long exponent = 0;
        // The cap keeps a long run of exponent digits from overflowing the arithmetic.
        for (; i < t.size(); ++i) exponent = std::min(exponent * 10 + (t[i] - '0'), 1000000LL);
        scale += negativeExponent ? -exponent : exponent;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;  // "-0" too
    digits.erase(0, first);
    while (digits.back() == '0') digits.pop_back(), ++scale;
    // With the trailing zeros gone, a negative scale means a real fraction remains. The largest
    // int64 has 19 digits, so a longer number cannot fit; the test also keeps the append below
    // from building a huge string. Any 19 digits fit in uint64.
    if (scale < 0 || static_cast<long long>(digits.size()) + scale > 19) return std::nullopt;
    digits.append(static_cast<std::size_t>(scale), '0');
    std::uint64_t magnitude = 0;
    auto res = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (res.ec != std::errc{}) return std::nullopt;
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The negative range reaches one further than the positive one, hence the extra 1.
    if (magnitude > largest + (negative ? 1 : 0)) return std::nullopt;
    if (!negative) return static_cast<std::int64_t>(magnitude);
    // The magnitude of the smallest int64 has no positive int64 counterpart, so that value is
    // returned directly instead of being negated.
    return magnitude == largest + 1 ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
}

}  // namespace

std::string layoutNumberText(double value) {
    if (value == 0) return "0";  // also negative zero
    // Fixed notation can need over 300 characters for a very large or very small double; the
    // buffer leaves room for them.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

std::string layoutNumberText(std::int64_t value) { return std::to_string(value); }

bool bareTextReadsBack(std::string_view text) {
    // text() skips blanks before an item and strips those after it, so outer blanks would be lost.
    if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) return false;
    for (char c : text)
        if (c == ',' || isLineEnd(c)) return false;
    return true;
}

// quotedText() stops at the first double quote after the opening one, so an inner quote would cut
// the text short.
bool quotedTextReadsBack(std::string_view text) { return text.find_first_of("\"\r\n") == std::string_view::npos; }

// ---- TextWriter -------------------------------------------------------------------------------

void TextWriter::beginItem() {
    if (lineHasItem_) {
        // The next item begins at the first zone start after the last character written.
        const std::size_t used = out_.size() - lineStart_;
        // Rounds up to a multiple of the width: 3 characters used give 14, 15 give 28, and exactly
        // 14 stay 14, so no blank is added.
        const std::size_t next = (used + kZoneWidth - 1) / kZoneWidth * kZoneWidth;
        out_.append(next - used, ' ');
    }
    lineHasItem_ = true;
}

TextWriter& TextWriter::number(double value) {
    beginItem();
    const std::string digits = layoutNumberText(value);
    // The blank stands where a minus sign would, so 5 becomes " 5 " and -3 becomes "-3 ".
    if (digits.front() != '-') out_ += ' ';
    out_ += digits;
    out_ += ' ';
    return *this;
}

TextWriter& TextWriter::number(std::int64_t value) {
    beginItem();
    if (value >= 0) out_ += ' ';
    out_ += std::to_string(value);
    out_ += ' ';
    return *this;
}

TextWriter& TextWriter::text(std::string_view value) {
    beginItem();
    out_ += value;
    return *this;
}

TextWriter& TextWriter::quoted(std::string_view value) {
    beginItem();
    out_ += '"';
    out_ += value;
    out_ += '"';
    return *this;
}

TextWriter& TextWriter::endLine() {
    out_ += "\r\n";
    lineStart_ = out_.size();
    lineHasItem_ = false;
    return *this;
}

// ---- ItemReader -------------------------------------------------------------------------------

bool ItemReader::fail(Error e) {
    // Keeps the first error; the false result lets skipToItem() return the failure directly.
    if (error_ == Error::None) error_ = e;
    return false;
}

// Commas are not skipped. One standing where an item should begin gives a number read an empty
// token, which fails, and a text read an empty string.
bool ItemReader::skipToItem() {
    if (error_ != Error::None) return false;
    while (pos_ < data_.size() && (data_[pos_] == ' ' || isLineEnd(data_[pos_]))) ++pos_;
    if (pos_ >= data_.size()) return fail(Error::EndOfData);
    return true;
}

std::string_view ItemReader::numberToken() {
    last_ = Last::Number;
    const std::size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ' ' && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
    std::string_view token = data_.substr(start, pos_ - start);
    // Blanks after the token are passed over only when a comma follows them. Otherwise pos_ stays
    // at the token's end, because emptyItemHere() measures from there.
    std::size_t p = pos_;
    while (p < data_.size() && data_[p] == ' ') ++p;
    if (p < data_.size() && data_[p] == ',') pos_ = p + 1;
    return token;
}

std::optional<double> ItemReader::number() {
    if (!skipToItem()) return std::nullopt;
    auto v = parseLayoutNumber(numberToken());
    if (!v) fail(Error::NotANumber);
    return v;
}

std::optional<std::int64_t> ItemReader::wholeNumber() {
    if (!skipToItem()) return std::nullopt;
    const std::string_view token = numberToken();
    if (!looksLikeNumber(token)) {
        fail(Error::NotANumber);
        return std::nullopt;
    }
    const auto v = exactWholeNumber(token);
    if (!v) fail(Error::NotWhole);
    return v;
}

std::optional<int> ItemReader::wholeInt() {
    auto v = wholeNumber();
    if (!v) return std::nullopt;
    // The token is already consumed here; a value outside int is reported like a fraction.
    if (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) {
        fail(Error::NotWhole);
        return std::nullopt;
    }
    return static_cast<int>(*v);
}

// A bare text item left empty by the writer is the blanks up to its print zone, then the line end:
// after a number or a quoted text on this line (a bare text runs to its line end, so nothing
// follows one), the blanks reach the zone where the next item would begin. A number's trailing
// blank belongs to it, as the writer counts it.
bool ItemReader::emptyItemHere() const {
    // After " 5 " padded to 14 characters before the line end, used is 3 and the zone is 14, so
    // the blanks count as an empty item. After " 5 " with the line end right behind it, the blanks
    // reach only 3, and the text is taken from the next line instead.
    if (last_ != Last::Number && last_ != Last::Quoted) return false;
    std::size_t lineStart = pos_;
    while (lineStart > 0 && !isLineEnd(data_[lineStart - 1])) --lineStart;
    if (lineStart == pos_) return false;  // nothing read on this line yet
    std::size_t used = pos_ - lineStart;
    if (last_ == Last::Number && pos_ < data_.size() && data_[pos_] == ' ') ++used;
    const std::size_t zone = (used + kZoneWidth - 1) / kZoneWidth * kZoneWidth;
    std::size_t end = pos_;
    while (end < data_.size() && data_[end] == ' ') ++end;
    if (end < data_.size() && !isLineEnd(data_[end])) return false;
    return end - lineStart >= zone;
}

std::optional<std::string> ItemReader::text() {
    // Tested here because emptyItemHere() does not look at the error and could otherwise succeed
    // after a failure.
    if (error_ != Error::None) return std::nullopt;
    if (emptyItemHere()) {
        while (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
        // Marks the empty item as read; with the old kind left in place, the next text() could
        // find the same empty item again.
        last_ = Last::Bare;
        return std::string();
    }
    if (!skipToItem()) return std::nullopt;
    last_ = Last::Bare;
    const std::size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
    std::string_view value = data_.substr(start, pos_ - start);
    if (pos_ < data_.size() && data_[pos_] == ',') ++pos_;
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    return std::string(value);
}

std::optional<std::string> ItemReader::quotedText() {
    if (!skipToItem()) return std::nullopt;
    // skipToItem() has already stopped on a character that is neither blank nor line end, so
    // text() cannot find an empty bare item on this path.
    if (data_[pos_] != '"') return text();
    last_ = Last::Quoted;
    const std::size_t close = data_.find('"', pos_ + 1);
    if (close == std::string_view::npos) {
        pos_ = data_.size();
        fail(Error::EndOfData);
        return std::nullopt;
    }
    std::string value(data_.substr(pos_ + 1, close - pos_ - 1));
    pos_ = close + 1;
    // As in numberToken(), the blanks are left in place unless a comma ends them.
    std::size_t p = pos_;
    while (p < data_.size() && data_[p] == ' ') ++p;
    if (p < data_.size() && data_[p] == ',') pos_ = p + 1;
    return value;
}

std::optional<double> parseLayoutNumber(std::string_view token) {
    if (!looksLikeNumber(token)) return std::nullopt;
    // std::from_chars accepts a minus sign but no leading plus.
    if (token.front() == '+') token.remove_prefix(1);
    double v = 0;
    auto res = std::from_chars(token.data(), token.data() + token.size(), v);
    // A well-formed token can still be out of range: "1e999" passes the form check and gives
    // nothing here.
    if (res.ec != std::errc{} || res.ptr != token.data() + token.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> wholeIntOf(double value) {
    if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
    // Must come before the cast, since converting a double outside the range of int is undefined.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace bj
