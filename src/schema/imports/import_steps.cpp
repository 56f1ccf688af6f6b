/*
 * Turns a list of tables into opened pairs of target and template and copies them, telling the
 * user about failures on the way. prepareFiles and prepareFolder test access first and then share
 * openPairs; they differ in what they ask for and in whether a message names a file or a folder.
 * Their result goes to copyAll, so no copy starts before the tables of that call are all open. A
 * failure shows its message and gives nullopt or false, so the caller only has to stop.
 */
#include "schema/imports/import_steps.h"

#include <fmt/format.h>

#include "platform/db/db_error.h"
#include "shell/core/messages.h"

namespace pelt::schema::imports {

using shell::MessageIcon;
using shell::messages;

bool confirmDanger(const ImportContext& ctx) {
    return ctx.p || messages().ask("Опасная функция",
                                   "Рекомендуем перед запуском этой функции сделать копию базы данных!\n"
                                   "Продолжить?");
}

void reportSuccess(const ImportContext& ctx) {
    if (!ctx.p) {
        messages().show(MessageIcon::Information, "Сообщение", "Операция импорта прошла успешно!");
    }
}

// The two parts are joined without a separator, which is why the constants passed as the first
// part end in a space.
void showDenied(std::string_view what, std::string_view path) {
    messages().show(MessageIcon::Exclamation, kDeniedTitle, fmt::format("{}{}", what, path));
}

void showCopyFailure(std::string_view table, std::string_view why) {
    messages().show(MessageIcon::Stop, "Помилка імпорту",
                    fmt::format("Таблиця {} не змінена: {}", table, why));
}

namespace {

std::optional<std::vector<CopyPair>> openPairs(const std::vector<FileStep>& steps, bool folder,
                                               const std::string& targetText, const std::string& sourceText) {
    std::vector<CopyPair> pairs;
    for (const auto& step : steps) {
        auto source = OpenedTable::open(step.source, false);
        auto target = OpenedTable::open(step.target, true);
        if (!target || !source) {
            // If neither table opens, the message names the target. Pairs opened for earlier steps
            // are destroyed with the vector on return.
            const bool targetFailed = !target;
            showDenied(folder ? (targetFailed ? kNoTargetFolder : kNoTemplateFolder) : kNoFile,
                       folder ? (targetFailed ? targetText : sourceText)
                              : (targetFailed ? step.target : step.source).string());
            return std::nullopt;
        }
        pairs.push_back({std::move(*target), std::move(*source), step.fromSecond, step.key});
    }
    return pairs;
}

}  // namespace

std::optional<std::vector<CopyPair>> prepareFiles(const ImportContext& ctx, std::string_view title,
                                                  std::vector<FileStep> steps) {
    if (!ctx.p) {
        for (auto& step : steps) {
            // Only the template path is open to change; the target stays as computed. The steps
            // were taken by value, so the answers do not reach the caller's list.
            step.source =
                ctx.ask(title, fmt::format("Введите путь к файлу {}", step.source.filename().string()),
                        step.source.string());
        }
    }
    for (const auto& step : steps) {
        for (const auto* file : {&step.target, &step.source}) {
            if (!accessible(*file)) {
                showDenied(kNoFile, file->string());
                return std::nullopt;
            }
        }
    }
    return openPairs(steps, false, {}, {});
}

std::optional<std::vector<CopyPair>> prepareFolder(const ImportContext& ctx, std::string_view title,
                                                   const std::filesystem::path& targetFolder,
                                                   const std::filesystem::path& templateFolder,
                                                   const std::vector<BookDecl>& tables) {
    const std::filesystem::path source =
        ctx.p ? templateFolder
              : std::filesystem::path(
                    ctx.ask(title, "Введите путь к каталогу шаблонной БД", folderText(templateFolder)));
    std::vector<FileStep> steps;
    for (const auto& table : tables) {
        steps.push_back(
            {tableFile(targetFolder, table.name), tableFile(source, table.name), false, table.key});
    }
    // The targets of all tables are tested before the first template. If table 1 lacks its
    // template and table 2 its target, the message is about the target folder.
    for (const bool target : {true, false}) {
        for (const auto& step : steps) {
            if (!accessible(target ? step.target : step.source)) {
                showDenied(target ? kNoTargetFolder : kNoTemplateFolder,
                           folderText(target ? targetFolder : source));
                return std::nullopt;
            }
        }
    }
    return openPairs(steps, true, folderText(targetFolder), folderText(source));
}

bool copyAll(std::vector<CopyPair>& pairs) {
    for (auto& pair : pairs) {
        // Turning DbError into false lets runMember still commit the pairs copied earlier. Other
        // exceptions pass through and skip that commit.
        try {
            importTemplateRows(pair.target, pair.source, pair.key, pair.fromSecond);
        } catch (const db::DbError& error) {
            showCopyFailure(pair.target.table().decl().name, error.what());
            return false;
        }
    }
    return true;
}

}  // namespace pelt::schema::imports
