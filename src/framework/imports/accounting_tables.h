#pragma once
// The accounting product's tables that the imports read in place: the vuz.ini key that names each
// file, the file names of the import messages and the fields read.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "framework/imports/outside_table.h"
#include "framework/imports/source_files.h"

namespace pelt::framework::imports {

enum class AccountingTable { Ostatok, Ist, Ssb, Zachto, Balans, Pos, Requisit };

struct AccountingTableDecl {
    AccountingTable table;
    SourceFile file;
    std::vector<std::string_view> fields;  // the fields every import of the table reads
};

// ostatok (balances), ist (sources of financing), ssb (chart of accounts), zachto (expense and income
// codes), balans (postings), POS (counterparties), REQUISIT (the enterprise's requisites).
const AccountingTableDecl& accountingTable(AccountingTable table);

// The tables' files in the order given, as checkSourceFiles takes them.
std::vector<SourceFile> accountingFiles(std::span<const AccountingTable> tables);

// Reads the table whole; an error naming the file and the field when it lacks one of its fields.
DbfColumns readAccountingTable(AccountingTable table, const std::filesystem::path& file);
// The same check on a table read otherwise.
void requireFields(AccountingTable table, const DbfColumns& columns);
// The fields one import reads beyond those of the catalogue.
void requireFields(const DbfColumns& columns, std::span<const std::string_view> fields);

// A code kept as text or as a number ("-1", " 2210", 2210.00); 0 for a text that is none.
std::int64_t codeOf(const DbfColumns& columns, const dbf::Row& row, std::size_t field);
std::int64_t codeOf(const DbfColumns& columns, const dbf::Record& record, std::size_t field);

}  // namespace pelt::framework::imports
