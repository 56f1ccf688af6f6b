#pragma once
// Writing a finished declaration to its file, reading one back, and the texts the exports show.
#include <filesystem>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "framework/tax_xml/document.h"

namespace pelt::framework::tax_xml {

// Parses declaration bytes (Windows-1251, or UTF-8) into `doc`, element and attribute texts in UTF-8.
// False with the parser's description in `error` when the text is not well-formed XML.
bool parseDeclaration(std::string_view bytes, pugi::xml_document& doc, std::string* error = nullptr,
                      Encoding encoding = Encoding::Cp1251);

// Writes the bytes (Windows-1251 or UTF-8) to a new file beside `path`, parses them back and only then
// renames the file onto `path`, replacing a file of that name; no other file is touched. Any failure
// removes the new file, leaves `path` as it was and throws TaxXmlError with the reason (not naming the
// path; see failureMessage).
void writeDeclarationFile(const std::filesystem::path& path, std::string_view bytes);

// The SOFTWARE element: vuz.ini [TAX_XML] SOFTWARE, else "Pelt" and the program's version.
std::string softwareName(const std::filesystem::path& vuzIni);

// Title, path prompt and messages of the exports.
inline constexpr std::string_view kExportTitle = "Выгрузка в формате XML";
inline constexpr std::string_view kPathPrompt = "Введите путь ";
// "Выгрузка успешно завершена." and, on a second line, "Файл " and the path.
std::string doneMessage(std::string_view path);
// "Файл <path> не записано." and the reason on a second line.
std::string failureMessage(std::string_view path, std::string_view reason);

// The proposed path of a declaration: the current folder and the file name.
std::string proposedPath(std::string_view fileName);

}  // namespace pelt::framework::tax_xml
