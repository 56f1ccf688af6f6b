#pragma once
// Opening a finished file (a workbook, a document) with the program the desktop associates with it.
#include <filesystem>
#include <string>

namespace pelt::office {

// Hands `file` to the desktop's opener (xdg-open) without a shell and without waiting for it.
// Returns false and puts a message for the user into `error` when the file does not exist or the
// opener cannot be started.
bool openWithDefaultProgram(const std::filesystem::path& file, std::string& error);

}  // namespace pelt::office
