/*
 * Builds a DBF table from rows given by a test: writeBalans fixes the columns and the code page,
 * and each Posting becomes one record.
 */
#pragma once
// The accounting product's postings table (balans.dbf) as the VAT declaration reads its turnovers from it.
#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/dbf/writer.h"

namespace pelt::test {

// One record to write. `what` must not be null, and `summe` must be a text that Decimal::parse
// accepts, because its result is used directly.
struct Posting {
    std::chrono::year_month_day day;
    int nch, op, razgraf;
    const char* what;
    const char* summe;
};

inline void writeBalans(const std::filesystem::path& file, const std::vector<Posting>& postings) {
    dbf::Writer w(file,
                  {{"DATANCH", dbf::FieldType::Date},
                   {"NCH", dbf::FieldType::Numeric, 10},
                   {"OP", dbf::FieldType::Numeric, 3},
                   {"RAZGRAF", dbf::FieldType::Numeric, 3},
                   {"WHAT", dbf::FieldType::Character, 60},
                   {"SUMME", dbf::FieldType::Numeric, 15, 2}},
                  dbf::WriteOptions(text::CodePage::Cp1251));
    for (const Posting& p : postings) {
        // The values must stand in the order of the columns declared above.
        const std::vector<dbf::Value> row = {p.day,
                                             db::Decimal(p.nch),
                                             db::Decimal(p.op),
                                             db::Decimal(p.razgraf),
                                             std::string(p.what),
                                             *db::Decimal::parse(p.summe)};
        w.append(row);
    }
    // Comes after the last append; an empty list gives a table with columns but no records.
    w.finish();
}

}  // namespace pelt::test
