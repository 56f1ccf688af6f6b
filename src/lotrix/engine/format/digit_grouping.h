#pragma once
// Thousands grouping of number texts with blanks ("1 234 567.89").
#include <string>
#include <string_view>

namespace lotrix {

// Drops the leading blanks and puts a blank before each group of three characters counted leftwards from
// the first "." (from the end when there is none), while characters remain on the left, at most five
// times. A minus sign counts as a character: "-123.40" becomes "- 123.40".
std::string groupDigits(std::string_view number);

}  // namespace lotrix
