#pragma once

// The text layout shared by the control files, the registry and the interactive dump.
//
// Writing: single-byte characters, every line ended by CR LF (the last one too). Items of one line
// are placed by print zones of 14 columns (zones begin at columns 1, 15, 29, ...): an item after
// the first begins at the first zone start after the last character written. A number item is a
// blank (a minus sign when negative), the number, a blank. A text item is written bare (the
// control files); a quoted text item is written between double quotes (the interactive dump).
//
// Reading: items, not lines; each read continues where the last ended, across line ends. Before
// an item, blanks and line ends are skipped. A number ends at the next blank, comma or line end; a
// comma that ends an item, or that follows a number after blanks, is consumed with it. A bare text
// item ends at the next comma or line end and loses its trailing blanks; an empty one, written
// after another item of its line, is the blanks up to its zone before the line end. A quoted text
// item ends at the next double quote (neither quote belongs to it).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bj {

// A number as the layout writes it, without the surrounding blanks: whole numbers without a point
// ("5", "25000", "-3"), fractions in the shortest form that reads back exactly, with a zero before
// the point ("1.5", "0.5", "-0.25"). Negative zero is written as "0".
std::string layoutNumberText(double value);
std::string layoutNumberText(std::int64_t value);

// Whether the reader gives back exactly this text when it is written bare (no comma or line end, no
// leading or trailing blanks; an empty text only after a number or quoted text of its line), or
// quoted (no double quote; no line break either, which would change the lines of the file).
bool bareTextReadsBack(std::string_view text);
bool quotedTextReadsBack(std::string_view text);

class TextWriter {
public:
    TextWriter& number(double value);
    TextWriter& number(std::int64_t value);
    TextWriter& number(int value) { return number(static_cast<std::int64_t>(value)); }
    // Bare text, as the control files write it. A bare text runs to the line end for the reader,
    // so it reads back only as the last item of its line; check bareTextReadsBack() first where
    // that matters.
    TextWriter& text(std::string_view value);
    // Quoted text, as the interactive dump writes every text. A double quote inside cannot read
    // back; check quotedTextReadsBack() first where that matters.
    TextWriter& quoted(std::string_view value);
    // Ends the current line with CR LF.
    TextWriter& endLine();

    const std::string& str() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    void beginItem();
    std::string out_;
    std::size_t lineStart_ = 0;
    bool lineHasItem_ = false;
};

class ItemReader {
public:
    enum class Error {
        None,
        EndOfData,    // the data ended before the item
        NotANumber,   // a number was expected and the item is not one
        NotWhole,     // a whole number was expected (or one that fits the type)
    };

    explicit ItemReader(std::string_view data) : data_(data) {}

    // Each returns nothing on failure; the first failure sticks in error() and every later read
    // fails too, so a caller may read all its items and test ok() once.
    std::optional<double> number();            // finite numbers only; ".5", "+2", "1e3" accepted
    std::optional<std::int64_t> wholeNumber();  // a number whose digits hold no fraction, within int64
    std::optional<int> wholeInt();              // a number without fraction within int
    std::optional<std::string> text();          // bare: a double quote is a character like any other
    std::optional<std::string> quotedText();    // quoted, or bare when it does not begin with one

    bool ok() const { return error_ == Error::None; }
    Error error() const { return error_; }
    std::size_t position() const { return pos_; }

private:
    bool fail(Error e);
    bool skipToItem();
    std::string_view numberToken();
    bool emptyItemHere() const;

    std::string_view data_;
    std::size_t pos_ = 0;
    Error error_ = Error::None;
    enum class Last { None, Number, Quoted, Bare };
    Last last_ = Last::None;  // the kind of the item read last
};

// A number from a text as the layout writes it, exactly as the reader takes a number item
// (the whole text must be the number). Nothing for anything else.
std::optional<double> parseLayoutNumber(std::string_view token);

// A double that is a whole number within the range of int, as that int.
std::optional<int> wholeIntOf(double value);

}  // namespace bj
