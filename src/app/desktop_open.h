#pragma once
// Opening a file or a page with the desktop's program for it, without waiting for that program; when the
// desktop has no such program, or no opener at all, the user is told instead of nothing happening.
#include <filesystem>
#include <string>
#include <string_view>

namespace pelt::app {

// The message for an exit code of the desktop's opener (xdg-open); empty for success.
std::string openFailureMessage(int exitCode, std::string_view target);

// Hands an existing file or a URL to xdg-open; its failure is shown in a message titled `title` once it
// has ended. Always true: the outcome is reported when it is known.
bool openOnDesktop(const std::string& target, const std::string& title);

// Opens a document that a print or an export wrote; when it cannot be opened, the message titled `title`
// also names the file and the folder it was written to, so that the user can open it by hand.
void openWrittenDocument(const std::filesystem::path& file, const std::string& title);

// For the help and calculator bars: files and pages as openOnDesktop, programs started as they are.
bool openPageOrProgram(std::string_view target);

}  // namespace pelt::app
