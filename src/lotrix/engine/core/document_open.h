#pragma once
// Opening a finished document the two ways the exports offer.
#include <string_view>

namespace lotrix {

// Opens the file with the desktop's program for it: above 32 when that started, 2 when not (the shell's
// convention the callers test).
int LoadWord(std::string_view path);

// Starts a word-processing program on the document, the first that can be started of: the viewer the
// key WordViewer of the settings file names, LibreOffice Writer or AbiWord found on PATH, the desktop's
// program for the file.
void LoadWordHLM(std::string_view path);

}  // namespace lotrix
