#pragma once
// Opening a file, a web page or a program the way the desktop does, without waiting for it.
#include <string>
#include <string_view>
#include <vector>

namespace pelt::fs {

// A URL or an existing file goes to the desktop's opener (xdg-open); an executable file, or the name of a
// program found on PATH, is started itself. The target is passed as one argument and never through a
// shell. Returns whether the process started; false for an empty target or a missing file.
bool MyShellExecute(std::string_view target);

// Starts `program` (a path, or a name looked up on PATH) with `args`, without a shell and without
// waiting; false when it cannot be found or started.
bool startProgram(std::string_view program, std::vector<std::string> args);

}  // namespace pelt::fs
