/*
 * Builds the field descriptions of the print tables, starts a table in place of an older file, and
 * gives the consolidated print its early exit and its quarter wording. printTable deletes first
 * and opens the writer second, so a file that cannot be removed stops the print before a new table
 * is begun.
 */
#include "reports/branch/prints/print_table.h"

#include <array>

#include "platform/dbf/dbf_error.h"
#include "shell/core/messages.h"

namespace pelt::reports::branch {

dbf::Field textField(std::string name, int width) {
    return {std::move(name), dbf::FieldType::Character, width};
}

dbf::Field numberField(std::string name, int width, int decimals) {
    return {std::move(name), dbf::FieldType::Numeric, width, decimals};
}

dbf::Field integerField(std::string name) { return {std::move(name), dbf::FieldType::Integer, 4}; }

dbf::Field logicalField(std::string name) { return {std::move(name), dbf::FieldType::Logical, 1}; }

dbf::Writer printTable(const std::filesystem::path& file, std::vector<dbf::Field> fields) {
    if (!removeOld(file)) throw dbf::DbfError(file, "старий файл не вдалося видалити");
    return dbf::Writer(file, std::move(fields), dbf::WriteOptions(text::CodePage::Cp1251));
}

bool withoutSubordinates(const BranchPrintContext& context) {
    if (!context.subordinates.empty()) return false;
    shell::messages().show(shell::MessageIcon::Information, "", kNoSubordinateData);
    return true;
}

std::string_view cumulativeLabel(int month) {
    // Takes months 1 to 12: May gives (5 - 1) / 3 = 1, "1 півріччя". The views point at literals,
    // so the result outlives this local array.
    constexpr std::array<std::string_view, 4> kLabels = {"1 квартал", "1 півріччя", "9 місяців", "рік"};
    return kLabels[static_cast<std::size_t>((month - 1) / 3)];
}

}  // namespace pelt::reports::branch
