#pragma once
// Writes the accounting product's payroll tables as the product keeps them (free tables in code page
// 866, the fields of the catalogue), for the demo installation, the tests and the benchmarks.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dbf/value.h"

namespace pelt::dbf {
class Writer;
}

namespace pelt::framework::imports {

// Values by field name; a field not named stays blank.
using PayrollRow = std::vector<std::pair<std::string, dbf::Value>>;

struct PayrollRecord {
    PayrollRow values;
    bool deleted = false;
};

// The table of the alias, one record at a time.
class PayrollTableWriter {
public:
    PayrollTableWriter(const std::filesystem::path& file, std::string_view alias);
    ~PayrollTableWriter();
    PayrollTableWriter(const PayrollTableWriter&) = delete;
    PayrollTableWriter& operator=(const PayrollTableWriter&) = delete;

    // std::invalid_argument for a field the table does not have.
    void append(const PayrollRow& row, bool deleted = false);
    // Puts the table in place; without it the file stays as it was.
    void finish();

private:
    std::string alias_;
    std::unique_ptr<dbf::Writer> writer_;
    std::vector<dbf::Value> values_;
};

// Writes the table of the alias with the records given.
void writePayrollTable(const std::filesystem::path& file, std::string_view alias,
                       const std::vector<PayrollRecord>& rows);

// The file of the alias in `folder`, under the name the messages give it.
std::filesystem::path payrollFile(const std::filesystem::path& folder, std::string_view alias);

// Points every VORLEN_PATH_TO_ key of the catalogue's tables in vuz.ini at its file in `folder`.
void writePayrollPaths(const std::filesystem::path& vuzIni, const std::filesystem::path& folder);

}  // namespace pelt::framework::imports
