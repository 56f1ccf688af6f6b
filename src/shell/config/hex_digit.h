#pragma once
// A four-character bit string ("1010") and its upper-case hexadecimal digit ('A').
#include <optional>
#include <string>
#include <string_view>

namespace pelt::shell::config {

// nullopt for anything but four characters "0" or "1".
std::optional<char> in_hex(std::string_view bits);
// nullopt for anything but "0"-"9" and "A"-"F".
std::optional<std::string> out_hex(char digit);

}  // namespace pelt::shell::config
