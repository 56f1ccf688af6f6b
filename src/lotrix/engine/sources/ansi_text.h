#pragma once
// Windows-1251 ("ANSI") text as the sources hand it out: from DOS 866 and UTF-8 data, upper-cased for
// item lookups.
#include <string>
#include <string_view>

namespace lotrix {

// DOS 866 bytes to Windows-1251 in place; a character 1251 lacks (box drawing, shades) becomes "?".
void oemToAnsi(std::string& text);

// UTF-8 to Windows-1251; a character 1251 lacks, and malformed UTF-8, becomes "?".
std::string utf8ToAnsi(std::string_view utf8);

// Upper case of the Latin and Cyrillic letters of Windows-1251 text, in place.
void upperAnsi(std::string& text);

// Removes leading and trailing white space (blanks, tabs, line breaks, form feeds) in place.
void trimWhiteSpace(std::string& text);
// The text without that white space.
std::string_view whiteSpaceTrimmed(std::string_view text);
// The text without the blanks at its end, as fixed-width fields pad it.
std::string_view withoutTrailingBlanks(std::string_view text);

}  // namespace lotrix
