/*
 * Keeps the catalogue of the accounting tables and reads their files and codes. A table's entry
 * gives its source file and the fields that readAccountingTable requires once the columns are
 * loaded. The codeOf overloads then bring a code to one whole number, whether the file keeps it as
 * text or as a number.
 */
#include "framework/imports/accounting_tables.h"

#include <array>
#include <variant>

#include "framework/report/cells.h"
#include "platform/db/decimal.h"

namespace pelt::framework::imports {

namespace {

AccountingTableDecl decl(AccountingTable table, const char* key, const char* file,
                         std::vector<std::string_view> fields) {
    return {table, SourceFile{key, file, file, true}, std::move(fields)};
}

const std::array<AccountingTableDecl, 7>& tables() {
    // The entries must stand in the order of the AccountingTable values, because accountingTable
    // uses the value as an index. A table added to one and not at the same place in the other
    // would shift the lookups.
    static const std::array<AccountingTableDecl, 7> all = {
        decl(AccountingTable::Ostatok, "VORLEN_PATH_TO_OSTATOK", "ostatok.dbf",
             {"bs", "ss", "stat", "nreg", "datareg", "summedeb", "summekre"}),
        decl(AccountingTable::Ist, "VORLEN_PATH_TO_IST", "ist.dbf", {"kist", "kfk", "fond"}),
        decl(AccountingTable::Ssb, "VORLEN_PATH_TO_SSB", "ssb.dbf", {"bs", "ss"}),
        decl(AccountingTable::Zachto, "VORLEN_PATH_TO_ZACHTO", "zachto.dbf", {"spz", "op"}),
        decl(AccountingTable::Balans, "VORLEN_PATH_TO_BALANS", "balans.dbf",
             {"kfk", "spz", "data", "bsdeb", "ssdeb", "bskre", "sskre", "summe", "kateg1"}),
        decl(AccountingTable::Pos, "VORLEN_PATH_TO_POS", "POS.dbf", {"kpos", "napos", "identif"}),
        decl(AccountingTable::Requisit, "VORLEN_PATH_TO_REQUISIT", "REQUISIT.dbf", {"est_budjet"}),
    };
    return all;
}

}  // namespace

const AccountingTableDecl& accountingTable(AccountingTable table) {
    return tables().at(static_cast<std::size_t>(table));
}

std::vector<SourceFile> accountingFiles(std::span<const AccountingTable> wanted) {
    std::vector<SourceFile> files;
    // Copies the entry's file; a table asked for twice is listed twice.
    for (AccountingTable t : wanted) files.push_back(accountingTable(t).file);
    return files;
}

void requireFields(AccountingTable table, const DbfColumns& columns) {
    requireFields(columns, accountingTable(table).fields);
}

void requireFields(const DbfColumns& columns, std::span<const std::string_view> fields) {
    // Called only for the error that at raises on an absent field, so the first one missing ends
    // the check.
    for (std::string_view field : fields) columns.at(field);
}

DbfColumns readAccountingTable(AccountingTable table, const std::filesystem::path& file) {
    DbfColumns columns = readColumns(file);
    requireFields(table, columns);
    return columns;
}

std::int64_t codeOf(const DbfColumns& columns, const dbf::Row& row, std::size_t field) {
    // The value held decides, not the declared type: a number goes straight to whole, and only
    // text is trimmed and parsed, so " 2210" gives 2210.
    if (!std::holds_alternative<std::string>(row.values[field])) return columns.whole(row, field);
    const auto number = db::Decimal::parse(trim(columns.text(row, field)));
    return number ? report::wholeOf(db::Value(*number)) : 0;
}

std::int64_t codeOf(const DbfColumns& columns, const dbf::Record& record, std::size_t field) {
    const dbf::FieldType type = columns.fields().at(field).type;
    // Numeric fields are settled by their declared type, before a value is taken from the record.
    if (type == dbf::FieldType::Numeric || type == dbf::FieldType::Float) return columns.whole(record, field);
    const dbf::Value& value = columns.value(record, field);
    const auto* text = std::get_if<std::string>(&value);
    // A field of another type may still hold something other than text, which is converted without
    // parsing.
    if (text == nullptr) return wholeOf(value);
    const auto number = db::Decimal::parse(trim(*text));
    return number ? report::wholeOf(db::Value(*number)) : 0;
}

}  // namespace pelt::framework::imports
