#pragma once
// Upper case of a UTF-8 text such as a path, for the extension tests and the messages that show it.
#include <string>
#include <string_view>

namespace lotrix {

// Latin and Cyrillic letters upper-cased; other characters unchanged.
std::string upperText(std::string_view utf8);

}  // namespace lotrix
