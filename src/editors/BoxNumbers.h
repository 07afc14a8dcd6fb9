#pragma once
// Numbers as the scenario editor's boxes show and read them.

#include <string>

namespace bj::editors {

// The number at the start of a text (blanks before it skipped, a sign, digits with one point, an
// exponent); 0 when the text does not begin with a number.
double leadingNumber(const std::string& text);
// The shortest decimal text of a number, as the files write it without blanks ("5", "2.5", "0.5").
std::string numberText(double v);

}  // namespace bj::editors
