/*
 * Puts one postings table through five read configurations in turn. Rows that come back in a table
 * and rows or records handed to a callback go through the same field reader, so the ways of
 * decoding meet the same checks. A refused or failed read makes the answer false without ending
 * the others.
 */
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "framework/imports/payroll_files.h"
#include "framework/imports/payroll_tables.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_file.h"
#include "platform/db/decimal.h"
#include "platform/dbf/dbf_error.h"

namespace pelt::fuzz {
namespace {

namespace im = framework::imports;

// Every field of the catalogue read as the imports read it, in a row decoded whole or in a record decoded
// on demand.
template <class Row>
void readAsDeclared(const im::DbfColumns& table, const Row& row) {
    // The catalogue, not the input, sets the fields and their types, so a column that the file
    // declares differently is still asked for as the imports expect it.
    for (const dbf::Field& field : im::payrollTable("balans").fields) {
        const std::size_t at = table.at(field.name);
        if (field.type == dbf::FieldType::Date)
            table.date(row, at);
        else if (field.type == dbf::FieldType::Character)
            im::trim(table.text(row, at));
        else {
            // Whatever is neither a date nor text is read twice, as a whole number and as an
            // amount; if the first read throws, the second is not reached.
            table.whole(row, at);
            table.amount(row, at);
        }
    }
}

}  // namespace

bool readPayrollTable(std::string_view input) {
    const std::filesystem::path file = scratchFile("balans.dbf", input);
    const std::filesystem::path ini = file.parent_path() / "vuz.ini";
    // The paths depend only on the scratch folder, so the first input's vuz.ini serves the later
    // ones.
    if (!std::filesystem::exists(ini)) im::writePayrollPaths(ini, file.parent_path());
    bool clean = true;
    const std::vector<std::string> selected = {"summe", "data", "bsdeb"};
    const auto eachRow = [](const im::DbfColumns& table, const dbf::Row& row) { readAsDeclared(table, row); };
    const auto eachRecord = [](const im::DbfColumns& table, const dbf::Record& record) {
        readAsDeclared(table, record);
    };
    const im::PayrollRead reads[] = {
        {.alias = "balans"},
        {.alias = "balans", .fields = selected},
        {.alias = "balans", .fields = selected, .each = eachRow},
        {.alias = "balans", .fields = selected, .onDemand = true},
        {.alias = "balans", .onDemand = true, .eachRecord = eachRecord},
    };
    for (const auto& read : reads) {
        try {
            const auto tables = im::readPayrollTables(std::span(&read, 1), ini);
            if (std::holds_alternative<im::ImportStop>(tables)) {
                clean = false;  // refused with its reason
                continue;
            }
            const im::DbfColumns& table = std::get<im::PayrollTables>(tables)["balans"];
            // With a callback the fields are read during the call itself; only the first, second
            // and fourth configurations go on to the loop below.
            if (read.each || read.eachRecord) continue;
            for (const dbf::Row& row : table.table().rows) readAsDeclared(table, row);
        } catch (const dbf::DbfError&) {
            clean = false;  // a value the import cannot read, named
        } catch (const db::DecimalError&) {
            clean = false;  // a number beyond the range of amounts
        }
    }
    return clean;
}

}  // namespace pelt::fuzz
