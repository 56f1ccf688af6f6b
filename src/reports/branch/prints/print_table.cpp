#include "reports/branch/prints/print_table.h"

#include <array>

#include "platform/dbf/dbf_error.h"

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

std::map<std::string, db::Record, std::less<>> rowsByKey(const db::Table& table, std::string_view key) {
    std::map<std::string, db::Record, std::less<>> rows;
    for (auto& row : table.fetch()) rows.emplace(std::string(row[key].text()), row);
    return rows;
}

std::string_view cumulativeLabel(int month) {
    constexpr std::array<std::string_view, 4> kLabels = {"1 квартал", "1 півріччя", "9 місяців", "год"};
    return kLabels[static_cast<std::size_t>((month - 1) / 3)];
}

}  // namespace pelt::reports::branch
