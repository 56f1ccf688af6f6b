#pragma once
// The common steps of every template import: the confirmation, the access tests with their messages,
// the opening, the emptying and copying, and the success message.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "schema/imports/import_context.h"
#include "schema/imports/opened_table.h"

namespace pelt::schema::imports {

inline constexpr std::string_view kDeniedTitle = "Отказано в доступе";
inline constexpr std::string_view kNoFile = "Нет доступа к файлу ";
inline constexpr std::string_view kNoTargetFolder = "Нет доступа к нужным данным в каталоге ";
inline constexpr std::string_view kNoTemplateFolder = "Нет доступа к нужным файлам в каталоге ";

// The dangerous-function question; true when the member may go on (always in a silent run).
bool confirmDanger(const ImportContext& ctx);
void reportSuccess(const ImportContext& ctx);
void showDenied(std::string_view what, std::string_view path);
// A copy that the table layer refused; the table stays as it was.
void showCopyFailure(std::string_view table, std::string_view why);

// One table of a file step: the target file, the proposed template file, whether the copy starts from
// the second field and the book's identity.
struct FileStep {
    std::filesystem::path target;
    std::filesystem::path source;
    bool fromSecond = false;
    BookKey key = {};
};

// Tables opened for a copy: target exclusively, template shared.
struct CopyPair {
    OpenedTable target;
    OpenedTable source;
    bool fromSecond = false;
    BookKey key = {};
};

// File convention over steps treated together: every prompt first (interactively), then the tests of
// target and template of each step in order, then the opening. nullopt after the message of a failure.
std::optional<std::vector<CopyPair>> prepareFiles(const ImportContext& ctx, std::string_view title,
                                                  std::vector<FileStep> steps);

// Folder convention: one prompt for the template folder (interactively), the tests of every target and
// then of every template, then the opening. nullopt after the message of a failure.
std::optional<std::vector<CopyPair>> prepareFolder(const ImportContext& ctx, std::string_view title,
                                                   const std::filesystem::path& targetFolder,
                                                   const std::filesystem::path& templateFolder,
                                                   const std::vector<BookDecl>& tables);

// Imports every pair in order (importTemplateRows); false after the message of a failed copy.
bool copyAll(std::vector<CopyPair>& pairs);

}  // namespace pelt::schema::imports
