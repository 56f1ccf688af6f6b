/*
 * Fills the payroll source tables with a small, consistent set of demo rows for the two insurance
 * fund reports. Each table's file is found through vuz.ini by its alias, then created or extended.
 * The rows are tied together by shared numbers: account pairs, operation numbers, the payroll code
 * 6001 and the staff numbers recur from table to table. The settings stored last name the same
 * accounts and operations, so a number changed in one place has to be changed in the others.
 */
#include "reports/payroll/funds/demo_funds.h"

#include <chrono>
#include <string>
#include <vector>

#include "framework/imports/payroll_files.h"
#include "framework/imports/payroll_tables.h"
#include "framework/imports/source_files.h"
#include "framework/params/ini_section.h"
#include "reports/annual/demo_annual.h"
#include "reports/payroll/funds/strax_import.h"
#include "reports/payroll/funds/straxx_import.h"

namespace pelt::reports::payroll::funds {
namespace {

using framework::imports::PayrollRecord;
using framework::imports::PayrollRow;

// The parts are not checked here, so callers must pass a date that exists.
dbf::Value day(int y, int m, int d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                       std::chrono::day(static_cast<unsigned>(d))};
}
// The parse result is used unchecked, so the text must be a valid decimal. It lets fractions such
// as "0.016" be given without going through a floating-point number.
dbf::Value num(const char* text) { return *db::Decimal::parse(text); }
dbf::Value num(int value) { return db::Decimal(value); }
dbf::Value num(long long value) { return db::Decimal(value); }
dbf::Value text(const char* t) { return std::string(t); }

// The monthly payroll of the year's first half, in hryvnias.
constexpr long long kPayroll[] = {120000, 118000, 121000, 125000, 124000, 126000};

// A posting dated on the given day but registered on the first of its month; kol and summe are
// moved in.
PayrollRow entry(int year, int month, int day_, long long ndoc, dbf::Value kol, dbf::Value summe) {
    return {{"ndoc", num(ndoc)},     {"data", day(year, month, day_)}, {"datareg", day(year, month, 1)},
            {"kol", std::move(kol)}, {"summe", std::move(summe)},      {"kdodeb", num(1)},
            {"kdokre", num(1)}};
}

// A payment between two accounts, always on the 10th, with the document number 900 plus the month:
// March gives 903.
PayrollRow paid(int year, int month, const char* debit, const char* credit, long long summe,
                const char* what) {
    return {{"ndoc", num(900 + month)},
            {"data", day(year, month, 10)},
            {"datareg", day(year, month, 1)},
            {"bsdeb", text(debit)},
            {"ssdeb", text("01")},
            {"bskre", text(credit)},
            {"sskre", text("01")},
            {"summe", num(summe)},
            {"what", text(what)},
            {"kdodeb", num(1)},
            {"kdokre", num(1)}};
}

// Yields 36 rows: three charges in each of six months, three payments in each month from February,
// and three single rows at the end. The loop's upper bound must match the length of kPayroll.
std::vector<PayrollRecord> postings(int year) {
    std::vector<PayrollRecord> rows;
    for (int m = 1; m <= 6; ++m) {
        const long long base = kPayroll[m - 1];
        // Accident insurance at 0.8 %, unemployment at 1.6 % for the employer and 0.6 % for the person.
        rows.push_back({entry(year, m, 28, 99993, num(base), num(base * 8 / 1000))});
        // The sums multiply before dividing, as 16 / 1000 alone would be 0 in whole numbers. With
        // payrolls in full thousands nothing is lost: 118000 gives 1888. This row alone also
        // carries its rate, in cena.
        PayrollRow unemployment = entry(year, m, 28, 99994, num(base), num(base * 16 / 1000));
        unemployment.emplace_back("cena", num("0.016"));
        rows.push_back({unemployment});
        rows.push_back({entry(year, m, 28, 333, num(base), num(base * 6 / 1000))});
        // Each month pays the charges of the month before: March takes 118000 and pays 944, 1888
        // and 708. January is left out because its index would be -1.
        if (m > 1) {
            rows.push_back({paid(year, m, "651", "311", kPayroll[m - 2] * 8 / 1000, "внески до фонду")});
            rows.push_back({paid(year, m, "652", "311", kPayroll[m - 2] * 16 / 1000, "внески 50040100")});
            // Has the same accounts as the payment before it; only the sum and the text tell the
            // two apart.
            rows.push_back({paid(year, m, "652", "311", kPayroll[m - 2] * 6 / 1000, "внески 50040200")});
        }
    }
    rows.push_back({entry(year, 5, 20, 61, num(10), num(2500))});  // sick benefit paid by the fund
    // The fund's money matches the benefit of 2500 above and goes the other way round, from 651 to
    // 311. As paid fixes the day, it is dated 10 May, ahead of the benefit on the 20th.
    rows.push_back({paid(year, 5, "311", "651", 2500, "кошти з фонду")});
    // The posting itself holds zeros; sums under the same number 6001 stand in nak and bacnak for
    // April.
    rows.push_back({entry(year, 4, 28, 6001, num(0), num(0))});  // the month's pensioners' payroll
    return rows;
}

// datap is fixed at 1 September 2015 whatever the demo year. The callers give a real datasoce
// together with nadosoc 1 and an empty value with 0.
PayrollRow staff(long long tbn, long long nadosoc, dbf::Value datasoce, const char* ktsz, long long vidr) {
    return {{"kdo", num(1)},      {"tbn", num(tbn)},   {"nadosoc", num(nadosoc)}, {"datasoce", datasoce},
            {"ktsz", text(ktsz)}, {"vidr", num(vidr)}, {"datap", day(2015, 9, 1)}};
}

}  // namespace

// A missing file is created together with its folders; an existing one gets the rows appended.
// Nothing here looks for rows already present, so a repeated call passes the same rows for
// appending again.
void putDemoRows(const std::filesystem::path& vuzIni, const char* alias,
                 const std::vector<PayrollRecord>& rows) {
    const auto& decl = framework::imports::payrollTable(alias);
    const std::filesystem::path file = framework::imports::configuredPath(vuzIni, decl.file.key);
    if (!std::filesystem::exists(file)) {
        std::filesystem::create_directories(file.parent_path());
        framework::imports::writePayrollTable(file, alias, rows);
        return;
    }
    // appendRows takes named rows, so each record is copied field by field, keeping the order of
    // its fields.
    std::vector<annual::NamedRow> named;
    for (const PayrollRecord& r : rows) {
        annual::NamedRow row;
        for (const auto& [name, value] : r.values) row.emplace_back(name, value);
        named.push_back(std::move(row));
    }
    annual::appendRows(file, decl.fields, named);
}

// Only dates built from year move with it; datasoce and datap stay fixed. The settings come last,
// after all the tables.
void writeDemoFunds(const std::filesystem::path& vuzIni, int year) {
    putDemoRows(vuzIni, "balans", postings(year));
    // Opening balances on 1 January, on the credit side only: 940 for 651 and 1880 for 652.
    putDemoRows(vuzIni, "ostatok",
                {{{{"bs", text("651")},
                   {"ss", text("01")},
                   {"kdo", num(1)},
                   {"datareg", day(year, 1, 1)},
                   {"summedeb", num(0)},
                   {"summekre", num(940)}}},
                 {{{"bs", text("652")},
                   {"ss", text("01")},
                   {"kdo", num(1)},
                   {"datareg", day(year, 1, 1)},
                   {"summedeb", num(0)},
                   {"summekre", num(1880)}}}});
    // Operations 7 and 8 are the two directions between 651 and 311, as in the postings.
    // Operations 21 and 22 have the same account pair, so only their numbers differ.
    putDemoRows(vuzIni, "oper",
                {{{{"op", num(7)},
                   {"bsdeb", text("651")},
                   {"ssdeb", text("01")},
                   {"bskre", text("311")},
                   {"sskre", text("01")}}},
                 {{{"op", num(8)},
                   {"bsdeb", text("311")},
                   {"ssdeb", text("01")},
                   {"bskre", text("651")},
                   {"sskre", text("01")}}},
                 {{{"op", num(21)},
                   {"bsdeb", text("652")},
                   {"ssdeb", text("01")},
                   {"bskre", text("311")},
                   {"sskre", text("01")}}},
                 {{{"op", num(22)},
                   {"bsdeb", text("652")},
                   {"ssdeb", text("01")},
                   {"bskre", text("311")},
                   {"sskre", text("01")}}}});
    putDemoRows(vuzIni, "sotd", {{{{"kdo", num(1)}, {"faki", num(1)}}}});
    // The code 6001 has to equal kdnu in nak and bacnak and the number of the April posting.
    putDemoRows(vuzIni, "snu", {{{{"kdnu", num(6001)}, {"prum", num(1)}, {"p12", num("0.8")}}}});
    // Four persons with different marks: 10 and 13 have nadosoc 1 with a date, 11 has ktsz "2",
    // and 12 has vidr 9.
    putDemoRows(vuzIni, "stabn",
                {{staff(10, 1, day(2008, 5, 1), "", 0)},
                 {staff(11, 0, {}, "2", 0)},
                 {staff(12, 0, {}, "", 9)},
                 {staff(13, 1, day(2012, 2, 1), "", 0)}});
    // Person 20 is written to backup instead of stabn, with datay on 15 May, after the April row
    // that bacnak holds for the same number.
    PayrollRow left = staff(20, 0, {}, "", 9);
    left.emplace_back("datay", day(year, 5, 15));
    putDemoRows(vuzIni, "backup", {{left}});
    // The staff numbers 10 and 11 must exist in stabn; both rows fall on 1 April, the month of the
    // 6001 posting.
    putDemoRows(vuzIni, "nak",
                {{{{"kdo", num(1)},
                   {"tbn", num(10)},
                   {"kdnu", num(6001)},
                   {"smp", num("4200")},
                   {"datvz", day(year, 4, 1)}}},
                 {{{"kdo", num(1)},
                   {"tbn", num(11)},
                   {"kdnu", num(6001)},
                   {"smp", num("3900")},
                   {"datvz", day(year, 4, 1)}}}});
    putDemoRows(vuzIni, "bacnak",
                {{{{"kdo", num(1)},
                   {"tbn", num(20)},
                   {"kdnu", num(6001)},
                   {"smp", num("1500")},
                   {"datvz", day(year, 4, 1)}}}});
    // No rows, but the call still creates the table's file when it is missing.
    putDemoRows(vuzIni, "promzar", {});
    // The values go by position, so their order must follow the boxes of straxSettings. Here 651
    // and 01 are the account of the postings, and 7 and 8 the operations written to oper.
    framework::params::storeIniSection(
        straxSettings(), {"651", "01", "", "61", "7", "8", "61", "", "", "", "", "", "", "", "", ""}, vuzIni);
    // The same for the second report: account 652 with operations 21 and 22.
    framework::params::storeIniSection(straxxSettings(), {"652", "01", "21", "22", "", "", ""}, vuzIni);
}

}  // namespace pelt::reports::payroll::funds
