#pragma once
// Entry points that hand one outside input to a reader, for the fuzzers and for the replay of the
// committed corpus. Each swallows only the errors its reader gives for bad input and answers whether the
// input was taken without one; anything else escapes, and the sanitizers catch what a reader does wrong
// with memory or arithmetic.
#include <span>
#include <string_view>

namespace pelt::fuzz {

// A free table; bytes after kMemoMarker, when present, are its memo file.
bool readDbf(std::string_view input);
// An INI file, read, queried, changed and read back.
bool readIni(std::string_view input);
// A report template; the first byte picks the template kind.
bool parseTemplate(std::string_view input);
// A side of a consistency rule.
bool parseRuleFormula(std::string_view input);
// A row formula, evaluated over cells that read, by row number, 0, -7, the least and the extreme exact
// numbers and 1 000 000.
bool evaluateRowFormula(std::string_view input);
// A ZIP or RAR archive, listed and read entry by entry.
bool readArchive(std::string_view input);
// An accounting product's table as the treasury imports read it: postings, chart and cost-code book.
bool readTransferTable(std::string_view input);

inline constexpr std::string_view kMemoMarker = "\n--PELT-MEMO--\n";

struct Target {
    std::string_view name;  // folder of its corpus
    bool (*entry)(std::string_view);
};

std::span<const Target> targets();

}  // namespace pelt::fuzz
