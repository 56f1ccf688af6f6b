/*
 * Aligns the row numbers of report tables with the numbers zachto gives for each KEKV code.
 * syncEntries reads from the catalogue which table goes with which zachto column; synczachtoandrep
 * runs synchroniseReport for the selected entries and gathers the reasons of those it had to skip.
 * Each report has its own transaction, so one already synchronised stays so when a later one
 * fails.
 */
#include "schema/maintenance/zachto_sync.h"

#include <map>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "schema/system_tables.h"
#include "shell/core/messages.h"

namespace pelt::schema::maintenance {

namespace {

constexpr std::int64_t kAmbiguous = -1;

std::int64_t whole(const db::Value& value) { return value.decimal().rescaled(0).mantissa(); }

// KEKV code -> row number, kAmbiguous when the code stands on several lines.
std::map<std::int64_t, std::int64_t> bookNumbers(const db::Table& zachto, const std::string& column) {
    std::map<std::int64_t, std::int64_t> numbers;
    auto cursor = zachto.select({.withDeleted = true});
    while (cursor.next()) {
        const std::int64_t number = whole(cursor.record()[column]);
        // Zero means that the column gives this line no number, so its code stays out of the map
        // unless another line supplies one.
        if (number == 0) continue;
        const auto [it, added] = numbers.emplace(whole(cursor.record()["kekv"]), number);
        // Two lines with the same number do no harm. Numbers 5 and then 7 for one code store -1,
        // and a third line cannot turn it back into a number.
        if (!added && it->second != number) it->second = kAmbiguous;
    }
    return numbers;
}

}  // namespace

std::vector<SyncEntry> syncEntries(db::Container& system) {
    std::vector<SyncEntry> entries;
    db::Table catalogue(system, schema::vuz_info());
    auto cursor = catalogue.select({.withDeleted = true});
    while (cursor.next()) {
        const auto& row = cursor.record();
        if (row["c_rad_name"].text().empty()) continue;
        entries.push_back({std::string(row["pkey"].text()), std::string(row["c_name"].text()),
                           std::string(row["c_tbl_name"].text()), std::string(row["c_rad_name"].text())});
    }
    return entries;
}

SyncResult synchroniseReport(db::Container& report, const SyncEntry& entry) {
    // Each test guards a later use, and all of them come before the transaction, so a skipped
    // report has had nothing written.
    if (!report.hasTable("zachto")) return {.skipped = "немає довідника zachto"};
    if (!report.hasTable(entry.table)) return {.skipped = "немає таблиці " + entry.table};
    const auto zachto = db::Table::stored(report, "zachto");
    if (!zachto.decl().find(entry.column)) return {.skipped = "у zachto немає колонки " + entry.column};
    auto table = db::Table::stored(report, entry.table);
    if (!table.decl().find("kekv") || !table.decl().find("nstr"))
        return {.skipped = "таблиця " + entry.table + " не має колонок kekv і nstr"};
    const auto numbers = bookNumbers(zachto, entry.column);
    // Without this stop an empty map would match no row, and the loop below would mark the whole
    // table for deletion.
    if (numbers.empty()) return {.skipped = "у колонці " + entry.column + " немає жодного рядка"};

    SyncResult result;
    db::Transaction transaction(report);
    // Rows already marked are read too: they can take a new number, but are neither marked nor
    // counted again.
    for (const auto& row : table.fetch({.withDeleted = true})) {
        const auto found = numbers.find(whole(row["kekv"]));
        if (found == numbers.end()) {
            if (!row.deleted()) {
                table.markDeleted(row.recno());
                ++result.marked;
            }
        } else if (found->second != kAmbiguous && whole(row["nstr"]) != found->second) {
            table.update(row.recno(), {{"nstr", found->second}});
            ++result.renumbered;
        }
    }
    transaction.commit();
    return result;
}

void synczachtoandrep(db::Container& report, const std::vector<SyncEntry>& selected) {
    std::string skipped;
    for (const SyncEntry& entry : selected) {
        const SyncResult result = synchroniseReport(report, entry);
        if (!result.skipped.empty()) skipped += "\n" + entry.title + ": " + result.skipped;
    }
    if (!skipped.empty())
        shell::messages().show(shell::MessageIcon::Exclamation, "Синхронизация",
                               "Не синхронізовано:" + skipped);
    shell::messages().show(shell::MessageIcon::Information, "Синхронизация", "Синхронизация выполнена!");
}

}  // namespace pelt::schema::maintenance
