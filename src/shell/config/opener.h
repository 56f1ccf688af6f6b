#pragma once
// What opens a page and what starts a program for the help and calculator actions; tests put their
// own in.
#include <functional>
#include <string_view>

namespace pelt::shell::config {

// True when the target was opened or started.
using Opener = std::function<bool(std::string_view target)>;

// fs::MyShellExecute: the desktop's opener for pages and documents, which never runs them.
Opener desktopOpener();
// fs::startProgram: starts the named program, for the bars that are meant to start one.
Opener programStarter();

}  // namespace pelt::shell::config
