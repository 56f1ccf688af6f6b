#pragma once
// What opens a page or starts a program for the help and calculator actions; tests put their own in.
#include <functional>
#include <string_view>

namespace pelt::shell::config {

// True when the target was opened or started.
using Opener = std::function<bool(std::string_view target)>;

// fs::MyShellExecute: the desktop's opener for pages, the program itself for programs.
Opener desktopOpener();

}  // namespace pelt::shell::config
