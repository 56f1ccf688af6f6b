/*
 * Fills the demo installation with a small, matching set of payroll rows and then the settings
 * that refer to them. The tables go through putDemoRows first, and the [other] section of the ini
 * file is written last.
 */
#include "reports/tax/other_tax_demo.h"

#include <string>

#include "platform/db/decimal.h"
#include "platform/text/ini_file.h"
#include "reports/payroll/funds/demo_funds.h"

namespace pelt::reports::tax {
namespace {

using framework::imports::PayrollRecord;

dbf::Value num(std::int64_t v) { return db::Decimal(v); }
// The calendar types take unsigned numbers, hence the casts, and they do not reject an impossible
// date, so callers must pass a real one.
dbf::Value day(int y, int m, int d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                       std::chrono::day(static_cast<unsigned>(d))};
}

}  // namespace

void writeDemoOtherTax(const std::filesystem::path& vuzIni, int year) {
    using payroll::funds::putDemoRows;
    putDemoRows(vuzIni, "oznaka", {{{{"oznaka", std::string("101")}, {"proc_pod", num(15)}}}});
    // The figures agree with the kind row above: 2000 at 15 percent is 300.
    putDemoRows(vuzIni, "uchet",
                {{{{"rik", num(year)},
                   {"period", num(1)},
                   {"stat", num(1)},
                   {"kdo", num(1)},
                   {"tbn", num(10)},
                   {"s_dox", num(2000)},
                   {"v_tax", num(300)},
                   {"s_tax", num(300)}}}});
    for (const char* alias : {"svp", "orgi", "pos"}) putDemoRows(vuzIni, alias, {});
    // Sick pay at the fund's expense (63) and for the first five days (64), both of one sick leave.
    putDemoRows(vuzIni, "snu",
                {{{{"kdnu", num(63)}, {"bs", std::string("651")}, {"ss", std::string("01")}}},
                 {{{"kdnu", num(64)}}}});
    // Both rows share one leave, 2 to 15 March, which is 14 days with both ends counted. The calls
    // below split it into 5 days for 250 and 9 days for 450, both 50 a day, so changing one figure
    // means changing the others.
    const auto sick = [&](int code, int smp, int days) {
        return PayrollRecord{{{"kdo", num(1)},
                              {"tbn", num(10)},
                              {"kdnu", num(code)},
                              {"datvz", day(year, 3, 1)},
                              {"smp", num(smp)},
                              {"t", num(days)},
                              {"datnu", day(year, 3, 2)},
                              {"datku", day(year, 3, 15)},
                              {"bowhat", std::string("AB 123456")}}};
    };
    putDemoRows(vuzIni, "promzar", {sick(64, 250, 5), sick(63, 450, 9)});

    text::IniFile ini = text::IniFile::load(vuzIni);
    // These values must follow the rows above: mes1 is the 1 March of their datvz, and codes 63
    // and 64 appear here padded to four digits with a comma after each.
    const std::pair<const char*, std::string> other[] = {{"mes1", "01/03/" + std::to_string(year)},
                                                         {"pmes1", "100"},
                                                         {"podnal", "5010,"},
                                                         {"boln", "0063,"},
                                                         {"vidr", "10"},
                                                         {"kod_boln", "0063,0064,"},
                                                         {"kod_boln1", "0064,"},
                                                         {"kod_boln2", "0063,"},
                                                         {"kod_boln11", "0063,0064,"}};
    for (const auto& [key, value] : other) ini.setValue("other", key, value);
    ini.save(vuzIni);
}

}  // namespace pelt::reports::tax
