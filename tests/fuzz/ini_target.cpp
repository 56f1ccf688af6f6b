/*
 * Loads the input as an INI file, queries it and checks that a value set in it survives a save and
 * reload. Bad input ends at the first load; a lost value aborts.
 */
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_file.h"
#include "platform/text/codepage.h"
#include "platform/text/ini_file.h"

namespace pelt::fuzz {

bool readIni(std::string_view input) {
    const auto file = scratchFile("input.ini", input);
    text::IniFile ini;
    try {
        ini = text::IniFile::load(file);
    } catch (const text::IniError&) {
        return false;
    }
    for (const char* section : {"Main", "PATH", " main ", ""})
        for (const char* key : {"Path", "DB", "", "*NULL*"}) ini.value(section, key);
    text::ReadFileIni(file, "Main", "Path");

    // Whatever the file held, a value written is the value read back after a save.
    const std::string value = "Значення №1";
    ini.setValue("Main", "Path", value);
    const auto saved = scratchFile("saved.ini", "");
    ini.save(saved);
    // This reload stands outside the try: an IniError over a file the program itself saved escapes
    // instead of passing for refused input.
    if (text::IniFile::load(saved).value("Main", "Path") != value) std::abort();
    return true;
}

}  // namespace pelt::fuzz
