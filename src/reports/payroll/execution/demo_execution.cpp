#include "reports/payroll/execution/demo_execution.h"

#include <chrono>
#include <string>
#include <vector>

#include "reports/payroll/execution/inf_import.h"
#include "reports/payroll/funds/demo_funds.h"

namespace pelt::reports::payroll::execution {
namespace {

using framework::imports::PayrollRecord;

constexpr long long kKfk = 2201160;
constexpr long long kSource = 1;  // the demo's source of the general fund

dbf::Value day(int year, unsigned month, unsigned d) {
    return std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(month),
                                       std::chrono::day(d)};
}

// A wage accrual of the code `ndoc` (KEKV 2111), or a payroll charge (KEKV 2120, operation `kdnu`) from
// the debit account to the credit account.
PayrollRecord posting(dbf::Value data, long long kdo, long long spz, long long ndoc, long long kdnu,
                      const char* debit, const char* credit, long long summe) {
    return {{{"data", data},
             {"datareg", data},
             {"kdodeb", db::Decimal(kdo)},
             {"kfk", db::Decimal(kKfk)},
             {"spz", db::Decimal(spz)},
             {"stat", db::Decimal(kSource)},
             {"ndoc", db::Decimal(ndoc)},
             {"kdnu", db::Decimal(kdnu)},
             {"bsdeb", std::string(debit)},
             {"ssdeb", std::string(" 1")},
             {"bskre", std::string(credit)},
             {"sskre", std::string(" 1")},
             {"summe", db::Decimal(summe)},
             {"what", std::string("zarplata")}}};
}

PayrollRecord wages(dbf::Value data, long long kdo, long long ndoc, long long summe) {
    return posting(std::move(data), kdo, 2111, ndoc, 0, "809", "663", summe);
}

}  // namespace

void writeDemoExecution(const std::filesystem::path& vuzIni, int year) {
    // Codes 110 salaries, 120 bonuses, 130 holiday pay; 140 is in no list. Charges of operation 66100 on
    // the credit of 659/ 1 are actual, of 66102 on its debit cash.
    funds::putDemoRows(vuzIni, "balans",
                       {wages(day(year, 1, 15), 2, 110, 30000), wages(day(year, 1, 15), 2, 120, 5000),
                        wages(day(year, 3, 15), 2, 110, 31000), wages(day(year, 3, 15), 2, 130, 4000),
                        wages(day(year, 3, 15), 2, 140, 700), wages(day(year, 4, 15), 2, 110, 30000),
                        posting(day(year, 1, 15), 2, 2120, 0, 66100, "809", "659", 7700),
                        posting(day(year, 3, 15), 2, 2120, 0, 66100, "809", "659", 7700),
                        wages(day(year, 1, 15), 3, 110, 12000), wages(day(year, 3, 15), 3, 110, 12000),
                        posting(day(year, 3, 15), 3, 2120, 0, 66102, "659", "809", 2640)});
    funds::putDemoRows(
        vuzIni, "ostatok",
        {{{{"bs", std::string("659")},
           {"ss", std::string(" 1")},
           {"kdo", db::Decimal(2)},
           {"datareg", day(year, 3, 31)},
           {"summedeb", db::Decimal(1540)},
           {"summekre", db::Decimal(0)},
           {"nreg", db::Decimal(2120)},
           {"stat", std::to_string(kSource)}}}});  // a text field, as the demo's other balances
    std::vector<std::string> values(infImportSettings().boxes.size());
    values[0] = "110,";
    values[4] = "120,";
    values[5] = "130,";
    values[kCodeLists] = "2";
    values[kCodeLists + 1] = "659/ 1,";
    framework::params::storeIniSection(infImportSettings(), values, vuzIni);
}

}  // namespace pelt::reports::payroll::execution
