#pragma once
// The C interface of liblotrix.so. Paths are UTF-8; template and data bytes stay Windows-1251. The run
// functions return 0 whether the run succeeded or not: every failure has been shown in the library's
// message box by then. A null text counts as an empty one.
#define LOTRIX_API extern "C" __attribute__((visibility("default")))

// Shows the about box.
LOTRIX_API void AboutDLL();
// Writes "Lotrix <version>" into the buffer (at most size bytes, zero-terminated) and returns the length
// of that text; a null buffer or a size below 1 receives nothing.
LOTRIX_API int LotrixVersion(char* buffer, int size);
// Opens the file with the desktop's program for it; above 32 when that started.
LOTRIX_API int LoadWord(const char* path);
// Shows the output dialog, its template preset to the path when one is given.
LOTRIX_API int RunRepDial(const char* templatePath, int flags);
LOTRIX_API int RunDial(const char* templatePath, int flags);
// Runs the template (flags: 1 work in the template's folder, 8 no progress window, 16 do not open the
// document).
LOTRIX_API int RunReport(const char* templatePath, int flags);
LOTRIX_API int RunRep(const char* templatePath, int flags);
// The same with the connection text for the ".SQL" and ".CON" sources.
LOTRIX_API int RunRepSQL(const char* templatePath, int flags, const char* connection);
LOTRIX_API int RunRepEx(const char* templatePath, int flags, const char* connection);
// Starts a word-processing program on the document.
LOTRIX_API void LoadWordHLM(const char* path);
