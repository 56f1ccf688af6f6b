#pragma once
// The calculator bar: starts the program named by entry CALC of section OTHER of vuz.ini.
#include <filesystem>
#include <string>
#include <string_view>

#include "shell/config/opener.h"

namespace pelt::shell::config {

inline constexpr std::string_view kDefaultCalculator = "gnome-calculator";

// The configured program (a name found on PATH or a full path); a missing or empty entry gets the
// default written.
std::string calculatorProgram(const std::filesystem::path& vuzIni);

// Starts it with `starter`; a program that does not start is reported with the entry to correct.
bool startCalculator(const std::filesystem::path& vuzIni, const Opener& starter);

}  // namespace pelt::shell::config
