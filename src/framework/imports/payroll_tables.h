#pragma once
// The accounting product's payroll tables that the payroll reports read in place: for each the vuz.ini
// key that names its file, its alias, the file name of the messages and the fields read with their
// types. The reports open them by alias; a subsystem that reads a further table adds it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/imports/outside_table.h"
#include "framework/imports/source_files.h"
#include "platform/dbf/field.h"

namespace pelt::framework::imports {

struct PayrollTableDecl {
    std::string alias;  // balans, ostatok, oper, sotd, snu, stabn, backup, nak, bacnak, promzar
    SourceFile file;
    std::vector<dbf::Field> fields;  // the fields read, as the product's files hold them
    bool standardName = false;       // read under its file name in the folder of the configured file
};

// The declaration of the alias; std::out_of_range for one not in the catalogue.
const PayrollTableDecl& payrollTable(std::string_view alias);
// Every alias of the catalogue, in the order declared.
std::vector<std::string> payrollAliases();
// Adds a table, or replaces the declaration of its alias.
void addPayrollTable(PayrollTableDecl decl);

// A table of one import and the fields it reads of it; none named: every field. With `each`, the records
// are handed to it one at a time, in stored order, and the table kept holds none.
struct PayrollRead {
    std::string_view alias;
    std::vector<std::string> fields = {};
    std::function<void(const DbfColumns& table, const dbf::Row& row)> each = {};
    // Each field decoded only when a reading asks for it (readColumnsOnDemand); the fields named are
    // still decoded once as the table is read, so that a value that cannot be read stops the read.
    bool onDemand = false;
    // With `onDemand`, in place of `each`: the records handed over as stored, one at a time.
    std::function<void(const DbfColumns& table, const dbf::Record& record)> eachRecord = {};
    // With `eachRecord`: the number of records the table holds, told before the first is handed over.
    std::function<void(std::size_t records)> beforeRecords = {};
};

// The tables of one import, read whole and checked for their fields, by alias.
class PayrollTables {
public:
    const DbfColumns& operator[](std::string_view alias) const;
    bool contains(std::string_view alias) const { return tables_.find(alias) != tables_.end(); }

private:
    friend std::variant<PayrollTables, ImportStop> readPayrollTables(std::span<const PayrollRead>,
                                                                     const std::filesystem::path&);
    std::map<std::string, DbfColumns, std::less<>> tables_;
};

// Finds every table through vuz.ini, checks that it is there and can be opened, then reads it (shared,
// no index, nothing written beside it). The first missing, locked or damaged table, or one that lacks
// a field, is the stop that is given back.
// With `onDemand`, the records are kept as stored and each field decoded when it is read
// (readColumnsOnDemand): a value that cannot be read then throws dbf::DbfError from the reading.
std::variant<PayrollTables, ImportStop> readPayrollTables(std::span<const std::string_view> aliases,
                                                          const std::filesystem::path& vuzIni,
                                                          bool onDemand = false);
// The same with only the named fields of each table decoded (every declared field is still required).
std::variant<PayrollTables, ImportStop> readPayrollTables(std::span<const PayrollRead> tables,
                                                          const std::filesystem::path& vuzIni);

}  // namespace pelt::framework::imports
