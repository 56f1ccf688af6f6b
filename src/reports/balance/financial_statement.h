#pragma once
// The financial-statement document dod11: a new document made as a copy of the configured template
// ([DOT] of vuz.ini, dod_14y for the annual period kind 3, dod_14_2 for the others) or of a document the
// user picks, in the temporary folder; the source is never changed.
#include <filesystem>
#include <string>
#include <variant>

namespace pelt::reports::balance {

inline constexpr std::string_view kNoTemplate = "Файл шаблона не найден. Проверьте настройки.";
inline constexpr std::string_view kNoFileChosen = "Виберіть файл!";
inline constexpr std::string_view kNoChosenFile = "Файл не знайдений. Перевірте настройки.";

// The template of the period kind: the configured path, trimmed and in its own letter case, relative
// paths counted from `startFolder`; without the key, the installation's DOT/dod_14y.rtf or
// DOT/dod_14_2.rtf of `programFolder`.
std::filesystem::path statementTemplate(const std::filesystem::path& vuzIni,
                                        const std::filesystem::path& startFolder,
                                        const std::filesystem::path& programFolder, int mk);

// A copy of `source` under a name of its own in `folder`, its extension kept; the message for the user
// when `source` is no file (`missing`) or cannot be copied.
std::variant<std::filesystem::path, std::string> newDocument(const std::filesystem::path& source,
                                                             const std::filesystem::path& folder,
                                                             std::string_view missing);

}  // namespace pelt::reports::balance
