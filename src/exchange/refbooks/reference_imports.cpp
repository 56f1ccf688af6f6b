/*
 * Copies rows from the accounting program's DBF tables into the matching table of the
 * organisation's report database. runImport first settles what can stop the import (mode, file
 * access, estimate target), then reads the source, opens the own table and passes both to the
 * import function of the book. The import functions resolve the source columns before opening a
 * transaction, look up each key in the own table and leave the choice between insert, update and
 * skip to put(). An exception before the commit reaches runImport, which ends the wait and shows
 * its text.
 */
#include "exchange/refbooks/reference_imports.h"

#include <map>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "framework/imports/outside_table.h"
#include "framework/imports/source_files.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/fs/file_access.h"
#include "shell/core/data_folders.h"

namespace pelt::exchange::refbooks {

using framework::imports::DbfColumns;

namespace {

// The first own row the key finds, rows marked deleted included.
std::optional<db::Record> firstOwnRow(const db::Table& own, std::string where,
                                      std::vector<db::Param> params) {
    db::Cursor cursor =
        own.select({.where = std::move(where), .params = std::move(params), .withDeleted = true});
    if (!cursor.next()) return std::nullopt;
    return cursor.record();
}

// One source row written by the mode: `inserted` as a new row, or `updated` over the row `found` gives.
void put(db::Table& own, ImportMode mode, const std::optional<db::Record>& found,
         const db::FieldValues& inserted, const db::FieldValues& updated) {
    // AddAll ignores what the lookup found and goes on to the insert; AddNew leaves a found row
    // untouched.
    if (mode != ImportMode::AddAll && found) {
        if (mode == ImportMode::AddAndUpdate) own.update(found->recno(), updated);
        return;
    }
    own.insert(inserted);
}

// The fields of `values` that the own table has.
db::FieldValues ownFields(const db::Table& own, db::FieldValues values) {
    std::erase_if(values, [&own](const auto& v) { return own.decl().find(v.first) == nullptr; });
    return values;
}

// The type the cell holds decides: text goes through leadingNumber, anything else is read as a
// whole number.
std::int64_t rowNumber(const DbfColumns& source, const dbf::Row& row, std::size_t field) {
    if (std::holds_alternative<std::string>(row.values[field]))
        return framework::imports::leadingNumber(source.text(row, field));
    return source.whole(row, field);
}

// Gives 51 names: the three bare ones, then summe1 to summe16, summel1 to summel16 and summep1 to
// summep16. import_koshto uses a position in this list for the source field, the sum and the own
// column alike.
std::vector<std::string> estimateAmountColumns() {
    std::vector<std::string> columns = {"summe", "summel", "summep"};
    for (const char* prefix : {"summe", "summel", "summep"})
        for (int i = 1; i <= 16; ++i) columns.push_back(fmt::format("{}{}", prefix, i));
    return columns;
}

// `key` is looked up in the ini file for the source path; `table` names both the own .dbf tested
// for access and the table written.
struct BookFiles {
    const char* key;
    const char* table;
};

BookFiles filesOf(ReferenceBook book) {
    switch (book) {
        case ReferenceBook::Kpk:
            return {"VORLEN_PATH_TO_KPK", "kpk"};
        case ReferenceBook::Zachto:
            return {"VORLEN_PATH_TO_ZACHTO", "zachto"};
        case ReferenceBook::Koshto:
            break;
    }
    return {"VORLEN_PATH_TO_KOSHTO", "koshto"};
}

}  // namespace

void import_kpk(const DbfColumns& source, db::Table& own, ImportMode mode) {
    const std::size_t code = source.at("kpk"), name = source.at("namep");
    db::Transaction transaction(own.container());
    for (const dbf::Row& row : source.table().rows) {
        if (row.deleted) continue;
        const std::int64_t kpk = source.whole(row, code);
        const db::FieldValues values = {{"kpk", kpk}, {"ckpk", source.text(row, name)}};
        // An update writes only ckpk, since the row was found by its kpk.
        put(own, mode, firstOwnRow(own, "kpk = :kpk", {{"kpk", kpk}}), values, {values[1]});
    }
    transaction.commit();
}

void import_zachto(const DbfColumns& source, db::Table& own, ImportMode mode) {
    // Source field on the left, own column on the right. Every left name must exist in the source,
    // because at() resolves all eight even when the own book lacks the column.
    static const std::pair<const char*, const char*> kRowNumbers[] = {
        {"rad7k", "rad7km"}, {"rad8k", "rad8k"},   {"rad7m", "rad7md"},  {"rad8m", "rad8md"},
        {"rad2k", "rad2k"},  {"rad41k", "rad41k"}, {"rad42k", "rad42k"}, {"rad43k", "rad43k"}};
    const std::size_t code = source.at("spz"), name = source.at("sodi");
    std::vector<std::pair<std::size_t, std::string>> numbers;
    for (const auto& [from, to] : kRowNumbers) numbers.emplace_back(source.at(from), to);
    db::Transaction transaction(own.container());
    for (const dbf::Row& row : source.table().rows) {
        if (row.deleted) continue;
        const std::int64_t kekv = source.whole(row, code);
        db::FieldValues values = {{"kekv", kekv}, {"cname", source.text(row, name)}};
        for (const auto& [field, column] : numbers)
            values.emplace_back(column, rowNumber(source, row, field));
        // An own book without, say, rad43k gets the row without that value instead of a write to
        // an unknown column.
        values = ownFields(own, std::move(values));
        put(own, mode, firstOwnRow(own, "kekv = :kekv", {{"kekv", kekv}}), values, values);
    }
    transaction.commit();
}

void import_koshto(const DbfColumns& source, db::Table& own, ImportMode mode, EstimateTarget target) {
    const std::vector<std::string> columns = estimateAmountColumns();
    const std::size_t year = source.at("myear"), fund = source.at("fond"), kpk = source.at("kfk"),
                      kekv = source.at("spz");
    std::vector<std::size_t> amounts;
    for (const std::string& c : columns) amounts.push_back(source.at(c));

    // Ordered as the groups are written: by year, KPK and KEKV (the fund is one).
    std::map<std::tuple<std::int64_t, std::int64_t, std::int64_t>, std::vector<db::Decimal>> groups;
    for (const dbf::Row& row : source.table().rows) {
        if (row.deleted || source.whole(row, fund) != target.fund) continue;
        // The first row of a key creates an empty vector that resize() fills with zero sums; for
        // later rows resize() changes nothing. Two rows of one key with summe 100 and 50 thus
        // leave 150 at index 0.
        auto& sums = groups[{source.whole(row, year), source.whole(row, kpk), source.whole(row, kekv)}];
        sums.resize(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) sums[i] += source.amount(row, amounts[i]);
    }

    // Opened only after the whole source is summed, so a value that fails to read stops the import
    // before any write.
    db::Transaction transaction(own.container());
    for (const auto& [key, sums] : groups) {
        const auto& [myear, code, kekvCode] = key;
        // Amounts only: an updated row keeps the report type it was found by and its own fund,
        // which the lookup does not compare.
        db::FieldValues updated;
        for (std::size_t i = 0; i < columns.size(); ++i) updated.emplace_back(columns[i], sums[i]);
        db::FieldValues inserted = {{"kpk", code},
                                    {"kekv", kekvCode},
                                    {"uid_adi_tp", target.reportType},
                                    {"myear", myear},
                                    {"fond", target.fund}};
        inserted.insert(inserted.end(), updated.begin(), updated.end());
        const auto found = firstOwnRow(
            own, "myear = :myear AND kpk = :kpk AND kekv = :kekv AND uid_adi_tp = :tp",
            {{"myear", myear}, {"kpk", code}, {"kekv", kekvCode}, {"tp", target.reportType, "uid_adi_tp"}});
        put(own, mode, found, inserted, updated);
    }
    transaction.commit();
}

std::vector<ReportType> reportTypesOf(const std::filesystem::path& dataFolder) {
    db::Container container(shell::reportDatabaseOf(dataFolder), db::OpenMode::ReadOnly);
    std::vector<ReportType> types;
    // Rescaling the uid to 0 decimal places makes its mantissa the whole number itself, so 12.00
    // gives 12.
    for (const db::Record& r : db::Table::stored(container, "adi_tp").fetch())
        types.push_back({r["uid"].decimal().rescaled(0).mantissa(), std::string(r["cname"].text())});
    return types;
}

void runImport(ReferenceBook book, const ImportPlaces& places, const ImportDialogs& dialogs) {
    const auto mode = dialogs.askMode(ImportMode::AddNew);
    if (!mode) return;
    const BookFiles files = filesOf(book);
    const std::filesystem::path source = framework::imports::configuredPath(places.vuzIni, files.key);
    // Serves the access test alone; the rows go through the container opened below.
    const std::filesystem::path own =
        places.dataFolder / shell::kReportFolder / (std::string(files.table) + ".dbf");
    for (const auto& path : {source, own}) {
        if (fs::CheckAccessToFile(path.string(), fs::kAccessFile) == 1) {
            dialogs.warn("Импорт данных", "Нет доступа к файлу " + path.string());
            return;
        }
    }
    EstimateTarget target;
    if (book == ReferenceBook::Koshto) {
        const auto chosen = dialogs.askEstimate();
        if (!chosen) return;
        target = *chosen;
    }
    dialogs.beginWait();
    // The container is opened inside the block too, so a failed open is reported the same way as a
    // failed copy.
    try {
        const DbfColumns table = framework::imports::readColumns(source);
        db::Container container(shell::reportDatabaseOf(places.dataFolder));
        db::Table ownTable = db::Table::stored(container, files.table);
        switch (book) {
            case ReferenceBook::Kpk:
                import_kpk(table, ownTable, *mode);
                break;
            case ReferenceBook::Zachto:
                import_zachto(table, ownTable, *mode);
                break;
            case ReferenceBook::Koshto:
                import_koshto(table, ownTable, *mode, target);
                break;
        }
    } catch (const std::exception& error) {
        // Ended before the warning, so that the message does not appear while the wait is still
        // on; the normal path ends it after the block.
        dialogs.endWait();
        dialogs.warn("Импорт данных", error.what());
        return;
    }
    dialogs.endWait();
}

}  // namespace pelt::exchange::refbooks
