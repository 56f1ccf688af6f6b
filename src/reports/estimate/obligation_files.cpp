#include "reports/estimate/obligation_files.h"

#include <chrono>

#include "platform/dbf/writer.h"

namespace pelt::reports::estimate {

void writeObligationTables(const std::filesystem::path& zobov, const std::filesystem::path& pos,
                           const std::vector<ObligationRecord>& obligations,
                           const std::vector<Partner>& partners) {
    using dbf::FieldType;
    std::vector<dbf::Field> fields = {{"kpk", FieldType::Numeric, 8, 0},
                                      {"data", FieldType::Date, 8, 0},
                                      {"nreg", FieldType::Numeric, 10, 0},
                                      {"kpos", FieldType::Character, 10, 0}};
    for (const char* f : {"spz", "spz1", "spz2", "spz3"}) fields.push_back({f, FieldType::Numeric, 8, 0});
    for (const char* f : {"s1", "s2", "s3", "s4"}) fields.push_back({f, FieldType::Numeric, 16, 2});
    for (const char* f : {"sorder1", "sorder2", "sorder3", "sorder4"})
        fields.push_back({f, FieldType::Character, 128, 0});
    std::vector<dbf::Row> rows;
    for (const ObligationRecord& o : obligations) {
        dbf::Row r{.values = {db::Decimal(o.kpk), std::monostate{}, db::Decimal(o.nreg), o.kpos}};
        if (!o.data.isEmpty())
            r.values[1] =
                std::chrono::year_month_day{std::chrono::year(o.data.year), std::chrono::month(o.data.month),
                                            std::chrono::day(o.data.day)};
        for (const ObligationPart& p : o.parts) r.values.emplace_back(db::Decimal(p.kekv));
        for (const ObligationPart& p : o.parts) r.values.emplace_back(p.amount);
        for (const ObligationPart& p : o.parts) r.values.emplace_back(p.text);
        rows.push_back(std::move(r));
    }
    const dbf::WriteOptions options(text::CodePage::Cp1251);
    std::filesystem::create_directories(zobov.parent_path());
    dbf::writeTable(zobov, std::move(fields), rows, options);
    std::vector<dbf::Row> names;
    for (const Partner& p : partners) names.push_back({.values = {p.kpos, p.napos}});
    std::filesystem::create_directories(pos.parent_path());
    dbf::writeTable(pos, {{"kpos", FieldType::Character, 10, 0}, {"napos", FieldType::Character, 128, 0}},
                    names, options);
}

}  // namespace pelt::reports::estimate
