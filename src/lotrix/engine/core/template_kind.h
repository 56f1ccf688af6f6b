#pragma once
// The kind of a template, decided from its path, and where its output goes.
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace lotrix {

enum class TemplateKind : std::int16_t { Other = -1, Text = 0, Rtf = 1, SpreadsheetXml = 2, Html = 3 };

// True when `upper` holds `needle` and its first occurrence is not at the very first character.
bool containsAfterFirst(std::string_view upper, std::string_view needle);

// Upper-cases the path and tests ".SAB", ".TXS", ".TXH", ".SBX" in that order, a later match winning.
TemplateKind templateKindOf(std::string_view path);

// File name of the output for `baseName`: "Noname.rtf" for Other, otherwise the base name with ".rtf",
// ".TXT", ".html" or ".xml".
std::string outputFileName(TemplateKind kind, std::string_view baseName);

// Name of the test document written into the current folder.
std::string testFileName(TemplateKind kind);

// What a template of the kind must begin with ("{\rt", "<?xm"); empty for the kinds that are not tested.
std::string_view signatureOf(TemplateKind kind);
// The word before which the document's prologue holds no markup ("\version", "x:FullRows"); empty for
// the kinds whose markup may start at once.
std::string_view prologueEndOf(TemplateKind kind);

}  // namespace lotrix
