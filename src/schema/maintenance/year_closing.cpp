#include "schema/maintenance/year_closing.h"

#include <cctype>
#include <charconv>
#include <system_error>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/names.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "schema/repair/backup_archive.h"
#include "schema/repair/org_list.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::schema::maintenance {
namespace {

constexpr std::string_view kTitle = "Закрытие года";

bool hasField(const db::TableDecl& decl, std::string_view name) {
    for (const auto& field : decl.fields)
        if (db::sameName(field.name, name)) return true;
    return false;
}

// An organisation key as part of a file name.
std::string fileSafe(std::string_view key) {
    std::string text;
    for (const unsigned char c : key)
        if (c != ' ') text += std::isalnum(c) || c == '-' ? static_cast<char>(c) : '_';
    return text;
}

}  // namespace

int leadingYear(std::string_view answer) {
    const auto start = answer.find_first_not_of(' ');
    if (start == std::string_view::npos) return 0;
    int year = 0;
    const auto* first = answer.data() + start;
    const auto [end, error] = std::from_chars(first, answer.data() + answer.size(), year);
    return error == std::errc() && end != first ? year : 0;
}

ClosedFolder closeReportFolder(const std::filesystem::path& reportFolder, text::Date cutoff) {
    db::Container report(reportFolder / shell::kReportDatabase);
    ClosedFolder closed;
    // All tables lose their old rows together or none does.
    db::Transaction transaction(report);
    for (const auto& name : report.tables()) {
        auto table = db::Table::stored(report, name);
        if (!table.hasDeletionMark()) continue;
        if (hasField(table.decl(), "datvz"))
            table.markDeleted({.where = "datvz < :cut",
                               .params = {{"cut", db::DateText{text::toStorageText(cutoff)}, "datvz"}}});
        std::error_code ignored;
        std::filesystem::remove(reportFolder / (name + ".bak"), ignored);
        closed.rows += table.pack();
        ++closed.tables;
    }
    transaction.commit();
    report.pack();
    return closed;
}

bool _zakr_god(const YearClosingHooks& hooks) {
    const auto answer =
        hooks.input
            ? hooks.input(kTitle, "Введите год, до которого включительно необходимо удалить данные!", "0")
            : std::nullopt;
    const int year = leadingYear(answer.value_or(""));
    if (year <= 0) return false;
    auto& messages = shell::messages();
    if (!messages.ask(kTitle, "Для Закрытия года программа должна закрыть все окна. Продолжить?"))
        return false;
    if (hooks.closeWindows) hooks.closeWindows();
    const auto& state = shell::appState();
    std::vector<repair::OrgEntry> closing;
    std::string skipped;
    try {
        const auto now = repair::localNow();
        // Every folder is archived before the first row goes.
        for (const auto& org : repair::organisationList(state.DB_SYS_PATH, state.MAIN_DB_PATH, state.THIS_ORG)) {
            const auto backup = repair::makeBackup(state.PROJ_PATH, org.folder, now, "_" + fileSafe(org.key));
            if (backup.status == repair::BackupResult::Status::Failed) {
                messages.show(shell::MessageIcon::Stop, kTitle,
                              "Архів бази " + org.name + " не створено, дані не видалено.\n" + backup.error);
                return false;
            }
            if (backup.status == repair::BackupResult::Status::Made)
                closing.push_back(org);
            else
                skipped += "\n" + org.name + " (" + org.folder.string() + ")";
        }
        const text::Date cutoff{year, 12, 31};
        for (const auto& org : closing) {
            if (hooks.progress) hooks.progress(org.name);
            closeReportFolder(org.folder / shell::kReportFolder, cutoff);
        }
    } catch (const std::exception& error) {
        messages.show(shell::MessageIcon::Stop, kTitle, error.what());
        return false;
    }
    std::string text = "Закрытие года по всем организациям завершено!";
    if (!skipped.empty()) text += "\n\nНемає доступу до бази, рік не закрито:" + skipped;
    messages.show(shell::MessageIcon::Information, "Сообщение", text);
    return true;
}

}  // namespace pelt::schema::maintenance
