#pragma once
// Paths written in the configuration the Windows way ("C:\Pelt\data\", "data\my\", ".\DOT\x.DOT").
#include <filesystem>
#include <string_view>

namespace pelt::text {

// Turns a configured path into a path of this system: "\" and "/" both separate folders, surrounding
// blanks are dropped and a trailing separator is kept (the text names a folder). On Windows a drive
// letter stays. Elsewhere there are no drives, so "X:\rest" becomes the absolute "/rest" and "X:rest"
// the relative "rest"; a network path "\\server\share" becomes "//server/share".
std::filesystem::path normalizePath(std::string_view configured);

}  // namespace pelt::text
