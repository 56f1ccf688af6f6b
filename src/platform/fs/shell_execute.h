#pragma once
// Opening a file or a web page the way the desktop does, and starting a program, without waiting.
#include <string>
#include <string_view>
#include <vector>

namespace pelt::fs {

// A URL or an existing file goes to the desktop's opener (xdg-open, looked up on PATH) as one argument,
// never through a shell. A file is opened, never run, even when it is marked executable: documents
// that land in shared folders carry that mark. Returns whether the opener started; false for an empty
// target or a missing file.
bool MyShellExecute(std::string_view target);

// Starts `program` (a path, or a name looked up on PATH) with `args`, without a shell and without
// waiting; false when it cannot be found or started. Only for what is meant to be a program.
bool startProgram(std::string_view program, std::vector<std::string> args);

}  // namespace pelt::fs
