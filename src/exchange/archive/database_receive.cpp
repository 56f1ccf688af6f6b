#include "exchange/archive/database_receive.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "exchange/archive/database_archive.h"
#include "exchange/archive/graft.h"
#include "exchange/archive/validation.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/fs/dir_tree.h"
#include "platform/fs/file_access.h"
#include "platform/text/trim.h"
#include "schema/repair/backup_archive.h"
#include "shell/core/data_folders.h"
#include "shell/core/org_tree.h"

namespace pelt::exchange::archive {

namespace stdfs = std::filesystem;

namespace {

std::string trimmed(const db::Value& value) { return std::string(text::trimBlanks(value.text())); }

void tell(const ReceiveSetup& setup, std::string_view step) {
    if (setup.progress) setup.progress(step);
}

std::string thisOrgOf(db::Container& system) {
    for (const auto& row : shell::readHierarchy(system))
        if (text::trimBlanks(row.p_parent).empty()) return std::string(text::trimBlanks(row.p_child));
    return {};
}

bool holdsDatabases(const stdfs::path& folder) {
    return stdfs::exists(shell::reportDatabaseOf(folder)) || stdfs::exists(shell::systemDatabaseOf(folder));
}

// A copy of `from` into `to` (made), checked file by file.
void checkedCopy(const stdfs::path& from, const stdfs::path& to, std::string_view what) {
    std::error_code error;
    stdfs::create_directories(to, error);
    if (error)
        throw ArchiveRefusal(
            fmt::format("Невозможно создать каталог для {}.\nОбратитесь к системному администратору.", what));
    if (fs::DoCopyDirTree(from.string(), to.string()) != 0 ||
        schema::repair::folderFiles(from) != schema::repair::folderFiles(to))
        throw ArchiveRefusal(
            fmt::format("Невозможно создать {}, возможно у Вас нет на это прав.\nОбратитесь к "
                        "системному администратору.",
                        what));
}

void requireAccess(const stdfs::path& folder, std::string_view doing) {
    if (!stdfs::is_directory(folder))
        throw ArchiveRefusal(
            "Не найден каталог обновляемой БД. Возможно данные были утеряны!\nПроверьте наличие "
            "данных и повторите попытку.");
    if (fs::CheckAccessToFile(folder.string(), fs::kAccessFolder) != 0)
        throw ArchiveRefusal(
            fmt::format("Нет доступа к {} базе данных.\nВозможно, что нужная база данных открыта "
                        "и используется.",
                        doing));
}

std::string codeOfFirstOrg(const stdfs::path& systemDb) {
    db::Container system(systemDb, db::OpenMode::ReadOnly);
    if (!system.hasTable("org")) return {};
    const auto rows = db::Table::stored(system, "org").fetch();
    return rows.empty() ? std::string() : trimmed(rows.front()["codtown"]);
}

// Grafts the folder's system tables, writes the received root's display order and gives the new key.
std::string graftFolder(db::Container& system, const ReceiveSetup& setup, const stdfs::path& folder) {
    const auto received = shell::systemDatabaseOf(folder);
    const Graft graft = create_under_org(system, received, setup.currentOrg, folder.filename().string());
    const std::string& key = graft.key;
    if (!graft.refused.empty() && setup.notice)
        setup.notice(fmt::format("Рядки організацій поза отриманим деревом не взято:\n{}",
                                 fmt::join(graft.refused, "\n")));
    db::Container source(received, db::OpenMode::ReadOnly);
    const auto rows = db::Table::stored(source, "org").fetch();
    auto org = db::Table::stored(system, "org");
    if (!rows.empty() && rows.front().layout().find("iord") && org.decl().find("iord"))
        for (const auto& row : org.fetch({.where = "pkey = :k", .params = {{"k", key}}}))
            org.update(row.recno(), db::FieldValues{{"iord", rows.front()["iord"]}});
    return key;
}

stdfs::path newFolderOf(const ReceiveSetup& setup, std::string_view folderName) {
    const std::string name(text::trimBlanks(folderName));
    if (!shell::isSafeFolderName(name))
        throw ArchiveRefusal(
            fmt::format("«{}» не є назвою одного каталогу: введите название каталога без символов "
                        "пути.",
                        name));
    const stdfs::path folder = setup.currentFolder / name;
    if (holdsDatabases(folder))
        throw ArchiveRefusal(
            "База данных существует!\nВозможно данные огранизации были получены ранее,\n"
            "попробуйте выбрать нужную организацию и обновить данные о ней.");
    return folder;
}

// Copies `from` into the new folder and grafts it; a failure removes what this made.
std::string addFolder(const ReceiveSetup& setup, const stdfs::path& from, const stdfs::path& folder,
                      bool fromTemplate) {
    const bool existed = stdfs::exists(folder);
    try {
        checkedCopy(from, folder, "новой организации");
        if (fromTemplate) modify_copied_template(shell::systemDatabaseOf(folder));
        db::Container system(setup.systemDb);
        return graftFolder(system, setup, folder);
    } catch (...) {
        if (!existed) fs::DoDelDirTree(folder.string());
        throw;
    }
}

}  // namespace

std::string stampOf(const shell::LocalTime& time) {
    return fmt::format("{:02}_{:02}_{:04}_{:02}_{:02}_{:02}", time.date.day, time.date.month, time.date.year,
                       time.hour, time.minute, time.second);
}

std::vector<Subordinate> subordinatesOf(const ReceiveSetup& setup, bool ordered) {
    db::Container system(setup.systemDb, db::OpenMode::ReadOnly);
    const std::string thisOrg = thisOrgOf(system);
    auto org = db::Table::stored(system, "org");
    std::vector<std::pair<std::int64_t, Subordinate>> rows;
    for (const auto& link : shell::readHierarchy(system)) {
        if (text::trimBlanks(link.p_parent) != text::trimBlanks(setup.currentOrg)) continue;
        Subordinate sub{std::string(text::trimBlanks(link.p_child)), {}, {}, {}};
        std::int64_t order = 0;
        for (const auto& row : org.fetch({.where = "trim(pkey) = :k", .params = {{"k", sub.key}}})) {
            sub.name = trimmed(row["napos"]);
            sub.okpo = trimmed(row["codtown"]);
            if (row.layout().find("iord")) order = row["iord"].decimal().mantissa();
        }
        if (ordered) sub.name = fmt::format("{} {}", order, sub.name);
        sub.folder = shell::get_db_path(system, setup.mainFolder, thisOrg, sub.key);
        rows.emplace_back(order, std::move(sub));
    }
    if (ordered)
        std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Subordinate> out;
    for (auto& [order, sub] : rows) out.push_back(std::move(sub));
    return out;
}

std::vector<stdfs::path> protocolsWithErrors(const stdfs::path& archiveFolder) {
    auto files = protocolsIn(archiveFolder / kErrorsFolder);
    std::erase_if(files, [](const stdfs::path& file) { return !reportsErrors(file); });
    return files;
}

Trial unpackForTrial(const ReceiveSetup& setup, const stdfs::path& archiveFolder) {
    const auto archive = receivedArchive(archiveFolder);
    if (!archive) throw ArchiveRefusal("Операция прервана!\nПроверте путь, имя директории или файла!");
    Trial trial{setup.startFolder, {}, {}};
    extractInto(*archive, trial.folder, receiveBounds(setup.unpackMegabytes));
    const auto systemDb = shell::systemDatabaseOf(trial.folder);
    if (!stdfs::is_regular_file(systemDb))
        throw ArchiveRefusal("Невозможно принять архив! Возможно он поврежден!");
    if (const auto problem = validateDatabases(trial.folder); !problem.empty())
        throw ArchiveRefusal(
            fmt::format("База даних {} пошкоджена! Отримання неможливе! ({})", archive->string(), problem));
    if (const auto dropped = dropStoredCode(trial.folder); !dropped.empty() && setup.notice)
        setup.notice(
            fmt::format("З отриманих баз видалено тригери та подання, яких програма не оголошує:\n{}",
                        fmt::join(dropped, "\n")));
    trial.receivedCode = codeOfFirstOrg(systemDb);
    db::Container system(setup.systemDb, db::OpenMode::ReadOnly);
    for (const auto& row : db::Table::stored(system, "org").fetch())
        if (trimmed(row["codtown"]) == trial.receivedCode)
            trial.sameCode.push_back({trimmed(row["pkey"]), trimmed(row["napos"]), trial.receivedCode});
    return trial;
}

std::string updateOrganisation(const ReceiveSetup& setup, const Subordinate& chosen, const Trial& trial) {
    if (trial.receivedCode != chosen.okpo)
        throw ArchiveRefusal("Невозможно обновить данные другой организации! Коды ОКПО не совпадают!");
    const stdfs::path folder = chosen.folder;
    requireAccess(folder, "обновляемой");
    checkedCopy(folder, setup.programFolder / "db_updated" / stampOf(setup.now), "резервной копии");
    tell(setup, "backup");
    const stdfs::path received = folder.string() + ".received";
    const stdfs::path old = folder.string() + ".replaced";
    fs::DoDelDirTree(received.string());
    fs::DoDelDirTree(old.string());
    checkedCopy(trial.folder, received, "полученной базы");
    bool swapped = false;
    try {
        stdfs::rename(folder, old);
        stdfs::rename(received, folder);
        swapped = true;
        tell(setup, "swap");
        db::Container system(setup.systemDb);
        db::Transaction transaction(system);
        removeSubtree(system, chosen.key);
        const std::string key = graftFolder(system, setup, folder);
        tell(setup, "rows");
        transaction.commit();
        fs::DoDelDirTree(old.string());
        return key;
    } catch (...) {
        if (swapped) stdfs::rename(folder, received);
        if (stdfs::exists(old)) stdfs::rename(old, folder);
        fs::DoDelDirTree(received.string());
        throw;
    }
}

std::string takeNewOrganisation(const ReceiveSetup& setup, std::string_view folderName, const Trial& trial) {
    return addFolder(setup, trial.folder, newFolderOf(setup, folderName), false);
}

std::string newFromTemplate(const ReceiveSetup& setup, std::string_view folderName) {
    const stdfs::path templ = setup.programFolder / "db_template";
    if (!holdsDatabases(templ) || !stdfs::exists(shell::reportDatabaseOf(templ)) ||
        !stdfs::exists(shell::systemDatabaseOf(templ)))
        throw ArchiveRefusal("Не найден шаблон БД!\nДля восстановления шаблона обратитесь к разработчикам.");
    return addFolder(setup, templ, newFolderOf(setup, folderName), true);
}

void deleteOrganisation(const ReceiveSetup& setup, const Subordinate& chosen) {
    if (chosen.key.empty()) throw ArchiveRefusal("Не вибрано організацію для видалення.");
    const stdfs::path folder = chosen.folder;
    requireAccess(folder, "удаляемой");
    checkedCopy(folder, setup.programFolder / "db_deleted" / stampOf(setup.now), "резервной копии");
    const stdfs::path removed = folder.string() + ".deleted";
    fs::DoDelDirTree(removed.string());
    stdfs::rename(folder, removed);
    try {
        db::Container system(setup.systemDb);
        removeSubtree(system, chosen.key);
    } catch (...) {
        stdfs::rename(removed, folder);
        throw;
    }
    fs::DoDelDirTree(removed.string());
}

}  // namespace pelt::exchange::archive
