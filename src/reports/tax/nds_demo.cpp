/*
 * Builds six fixed postings dated in March of the given year and appends them to the balans file
 * that the ini file names. The columns are those readTurnovers looks up by name, and the rows pass
 * its filters on date, document number, operation and category.
 */
#include "reports/tax/nds_demo.h"

#include "platform/text/ini_file.h"
#include "reports/annual/demo_annual.h"

namespace pelt::reports::tax {

void writeDemoVatPostings(const std::filesystem::path& vuzIni, int year) {
    struct Posting {
        unsigned day;
        int nch, op, razgraf;
        const char *what, *summe;
    };
    // Sales: 12000.00 at the base rate with 2400.00 VAT, 500.00 at the zero rate; purchases: 6000.00 with
    // 1200.00 VAT and 300.40 without VAT.
    const Posting kPostings[] = {
        {5, 101, 40, 0, "Реалізація послуг", "12000.00"}, {5, 101, 40, 0, "ПДВ з реалізації", "2400.00"},
        {12, 102, 40, 9, "Експорт послуг", "500.00"},     {15, 201, 20, 0, "Придбання матеріалів", "6000.00"},
        {15, 201, 20, 0, "ПДВ з придбання", "1200.00"},   {20, 202, 20, 10, "Послуги без податку", "300.40"},
    };
    // Read back by readTurnovers for March, these rows alone give key 4000 a base of 12000.00 and
    // VAT of 2400.00, key 4009 a base of 500.00, key 2000 6000.00 and 1200.00, and key 2010 a base
    // of 300.40.
    std::vector<annual::NamedRow> rows;
    for (const Posting& p : kPostings)
        rows.push_back(
            {{"DATANCH", std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(3),
                                                     std::chrono::day(p.day)}},
             {"NCH", db::Decimal(p.nch)},
             {"OP", db::Decimal(p.op)},
             {"RAZGRAF", db::Decimal(p.razgraf)},
             {"WHAT", std::string(p.what)},
             {"SUMME", *db::Decimal::parse(p.summe)}});
    const auto file = text::ReadFileIni(vuzIni, "VORLEN_PATH", "VORLEN_PATH_TO_BALANS");
    // Without the setting nothing is appended, and the caller gets no sign of it.
    if (!file) return;
    annual::appendRows(*file,
                       {{"DATANCH", dbf::FieldType::Date},
                        {"NCH", dbf::FieldType::Numeric, 10},
                        {"OP", dbf::FieldType::Numeric, 3},
                        {"RAZGRAF", dbf::FieldType::Numeric, 2},
                        {"WHAT", dbf::FieldType::Character, 60},
                        {"SUMME", dbf::FieldType::Numeric, 16, 2}},
                       rows);
}

}  // namespace pelt::reports::tax
