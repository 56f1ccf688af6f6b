/*
 * Lays out DBF tables from the payroll catalogue, fills them from rows given by field name, and
 * sets the ini keys that lead to them. The alias ties these together: it selects the declaration
 * that gives the writer its fields, the file its name and the ini its key. A table is written by
 * constructing the writer, appending rows and then calling finish.
 */
#include "framework/imports/payroll_files.h"

#include <stdexcept>

#include "framework/imports/payroll_tables.h"
#include "platform/dbf/writer.h"
#include "platform/text/case_fold.h"
#include "platform/text/ini_file.h"

namespace pelt::framework::imports {
namespace {

constexpr std::string_view kAliases[] = {"balans", "ostatok", "oper",    "sotd", "snu",   "stabn",  "backup",
                                         "nak",    "bacnak",  "promzar", "ist",  "tabel", "atabel", "graf"};

}  // namespace

PayrollTableWriter::PayrollTableWriter(const std::filesystem::path& file, std::string_view alias)
    : alias_(alias),
      writer_(std::make_unique<dbf::Writer>(file, payrollTable(alias).fields,
                                            dbf::WriteOptions(text::CodePage::Cp866))),
      values_(payrollTable(alias).fields.size()) {}

PayrollTableWriter::~PayrollTableWriter() = default;

void PayrollTableWriter::append(const PayrollRow& row, bool deleted) {
    // The declaration is looked up again for each row, while values_ got its size at construction,
    // so an alias must not be redeclared with other fields while its writer is in use.
    const auto& fields = payrollTable(alias_).fields;
    // values_ is reused from row to row; without this reset a field the row does not name would
    // repeat the previous row's value.
    std::fill(values_.begin(), values_.end(), dbf::Value());
    for (const auto& [name, value] : row) {
        // The position in the declaration is also the position in values_. Case is ignored, and a
        // name given twice keeps its last value.
        std::size_t i = 0;
        while (i < fields.size() && !text::equalsIgnoreCase(fields[i].name, name)) ++i;
        if (i == fields.size()) throw std::invalid_argument("Таблиця " + alias_ + " не має поля " + name);
        values_[i] = value;
    }
    writer_->append(values_, deleted);
}

void PayrollTableWriter::finish() { writer_->finish(); }

void writePayrollTable(const std::filesystem::path& file, std::string_view alias,
                       const std::vector<PayrollRecord>& rows) {
    PayrollTableWriter writer(file, alias);
    for (const PayrollRecord& r : rows) writer.append(r.values, r.deleted);
    // An exception from append leaves before this call, so a row with an unknown field never puts
    // a partial table in place.
    writer.finish();
}

std::filesystem::path payrollFile(const std::filesystem::path& folder, std::string_view alias) {
    return folder / payrollTable(alias).file.presenceName;
}

void writePayrollPaths(const std::filesystem::path& vuzIni, const std::filesystem::path& folder) {
    text::IniFile ini = text::IniFile::load(vuzIni);
    // For snu this sets VORLEN_PATH_TO_SNU to SNU.dbf inside the folder, with the spelling of the
    // declaration.
    for (std::string_view alias : kAliases)
        ini.setValue("VORLEN_PATH", payrollTable(alias).file.key, payrollFile(folder, alias).string());
    // Saved once after the loop, so an alias that is not declared throws before the ini file is
    // touched.
    ini.save(vuzIni);
}

}  // namespace pelt::framework::imports
