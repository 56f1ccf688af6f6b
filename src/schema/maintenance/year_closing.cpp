/*
 * Deletes old report rows from the database of each organisation once the folders holding them are
 * backed up. _zakr_god drives the run: it reads the year, asks for consent, builds the
 * organisation list, and hands it to archiveTree and then to closeEach. The list of archived
 * folders passed between those two decides which organisations may lose rows. An error while
 * listing or archiving ends the run before any deletion, whereas an error in closeReportFolder
 * costs just that organisation, whose line goes into the final message.
 */
#include "schema/maintenance/year_closing.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/names.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "schema/maintenance/maintenance_error.h"
#include "schema/maintenance/org_walk.h"
#include "schema/maintenance/wait_run.h"
#include "schema/repair/backup_archive.h"
#include "schema/repair/org_list.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::schema::maintenance {
namespace {

constexpr std::string_view kTitle = "Закрытие года";
constexpr std::string_view kRunAgain =
    "Якщо закриття року перерветься, запустіть його ще раз: воно закриє решту організацій, а вже закриті "
    "не змінить.";

bool hasField(const db::TableDecl& decl, std::string_view name) {
    for (const auto& field : decl.fields)
        if (db::sameName(field.name, name)) return true;
    return false;
}

// An organisation key as part of a file name.
std::string fileSafe(std::string_view key) {
    std::string text;
    // The unsigned type matters: std::isalnum is undefined for negative values, which a plain char
    // gives for non-ASCII bytes where it is signed. Spaces vanish and other signs become
    // underscores, so "12 3/4-A" gives "123_4-A".
    for (const unsigned char c : key)
        if (c != ' ') text += std::isalnum(c) || c == '-' ? static_cast<char>(c) : '_';
    return text;
}

// The folders the backups hold: each organisation folder that no other folder of the list holds, once.
std::vector<repair::OrgEntry> topFolders(const std::vector<repair::OrgEntry>& orgs) {
    std::vector<repair::OrgEntry> tops;
    for (const auto& org : orgs) {
        const auto holds = [&](const std::filesystem::path& folder) {
            return repair::isInsideFolder(org.folder, folder);
        };
        // The second test keeps a folder from being nested in itself or in an equal path of
        // another entry: two folders that lie inside each other are the same place. For /a, /a/b
        // and a second /a, only /a/b is nested.
        const bool nested = std::ranges::any_of(orgs, [&](const auto& other) {
            return holds(other.folder) && !repair::isInsideFolder(other.folder, org.folder);
        });
        // Equal folders both pass the nested test, so the second is dropped here, by the entry
        // already in tops.
        if (!nested && std::ranges::none_of(tops, [&](const auto& top) { return holds(top.folder); }))
            tops.push_back(org);
    }
    return tops;
}

struct Archives {
    std::vector<std::filesystem::path> folders;  // the folders archived
    std::string lines;                           // "Архів бази " with each archive's name
};

// The checked backups of the tree, all made before the first row goes; MaintenanceError naming the
// folder whose backup failed. An inaccessible folder is not archived.
Archives archiveTree(const std::vector<repair::OrgEntry>& orgs) {
    const auto& state = shell::appState();
    // Read once, so that the backups of one run share the same time.
    const auto now = repair::localNow();
    Archives archives;
    for (const auto& top : topFolders(orgs)) {
        const auto backup = repair::writeBackup(state.PROJ_PATH, top.folder, now, "_" + fileSafe(top.key));
        if (backup.status == repair::BackupResult::Status::Failed)
            throw MaintenanceError("Архів бази " + top.folder.string() + " не створено, дані не видалено.\n" +
                                   backup.error);
        // A status that is neither Failed nor Made leaves the folder out of the list without
        // stopping the run; closeEach then reports its organisations as skipped.
        if (backup.status == repair::BackupResult::Status::Made) {
            archives.folders.push_back(top.folder);
            archives.lines += "\nАрхів бази " + backup.archive.string();
        }
    }
    return archives;
}

struct Closing {
    std::string skipped;  // a line per organisation outside the archived folders
    std::string failed;   // a line per organisation whose closing failed, with the reason
};

// Each organisation inside an archived folder closed on its own: one that fails does not stop the others.
Closing closeEach(const std::vector<repair::OrgEntry>& orgs,
                  const std::vector<std::filesystem::path>& archived, text::Date cutoff,
                  const std::function<void(std::string_view)>& progress) {
    Closing closing;
    for (const auto& org : orgs) {
        const auto line = "\n" + org.name + " (" + org.folder.string() + ")";
        const auto holds = [&](const std::filesystem::path& top) {
            return repair::isInsideFolder(org.folder, top);
        };
        if (!std::ranges::any_of(archived, holds)) {
            closing.skipped += line;
            continue;
        }
        if (progress) progress(org.name);
        try {
            closeReportFolder(org.folder / shell::kReportFolder, cutoff);
        } catch (const std::exception& error) {
            closing.failed += line + ": " + error.what();
        }
    }
    return closing;
}

}  // namespace

// Only leading spaces are skipped, and the text after the digits is ignored. Blank text, "г 2023"
// and a number too large for int give 0; "-5" gives -5, which _zakr_god refuses along with 0.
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
        // Removal works by marking rows and then packing, so a table without deletion marks is
        // passed over and not counted.
        if (!table.hasDeletionMark()) continue;
        // A table without datvz gets no new marks, but pack() below still drops the rows marked
        // earlier.
        if (hasField(table.decl(), "datvz"))
            table.markDeleted({.where = "datvz < :cut",
                               .params = {{"cut", db::DateText{text::toStorageText(cutoff)}, "datvz"}}});
        // A .bak file that is missing or cannot be deleted must not stop the closing, so the error
        // is dropped.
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
    // A cancelled box, an unset input hook and the proposed "0" all end as year 0, and the run
    // stops without a message.
    const int year = leadingYear(answer.value_or(""));
    if (year <= 0) return false;
    auto& messages = shell::messages();
    if (!messages.ask(kTitle, "Для Закрытия года программа должна закрыть все окна. Продолжить?\n\n" +
                                  std::string(kRunAgain)))
        return false;
    WaitRun wait;
    if (hooks.closeWindows) hooks.closeWindows();
    const auto& state = shell::appState();
    std::vector<repair::OrgEntry> orgs;
    repair::RefusedOrgs refused;
    Archives archives;
    try {
        orgs = repair::organisationList(state.DB_SYS_PATH, state.MAIN_DB_PATH, state.THIS_ORG,
                                        refused.collect());
        dropSharedFolders(orgs, state.DB_SYS_PATH, state.MAIN_DB_PATH, state.THIS_ORG);
        archives = archiveTree(orgs);
    } catch (const std::exception& error) {
        // Hidden by hand because the WaitRun destructor runs after the message has been shown; its
        // own end() then does nothing.
        wait.end();
        messages.show(shell::MessageIcon::Stop, kTitle, error.what());
        return false;
    }
    const auto closing = closeEach(orgs, archives.folders, {year, 12, 31}, hooks.progress);
    wait.end();
    if (closing.skipped.empty() && closing.failed.empty() && refused.lines.empty()) {
        messages.show(shell::MessageIcon::Information, "Сообщение",
                      "Закрытие года по всем организациям завершено!\n" + archives.lines);
        return true;
    }
    std::string text = "Рік закрито не в усіх організаціях." + refused.paragraph();
    if (!closing.skipped.empty()) text += "\n\nНемає доступу до бази, рік не закрито:" + closing.skipped;
    if (!closing.failed.empty()) text += "\n\nНе вдалося закрити рік:" + closing.failed;
    messages.show(shell::MessageIcon::Exclamation, kTitle,
                  text + "\n\n" + std::string(kRunAgain) + "\n" + archives.lines);
    // Still true with organisations left over: false is kept for a run that ended before any
    // deletion.
    return true;
}

}  // namespace pelt::schema::maintenance
