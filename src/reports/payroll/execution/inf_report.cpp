/*
 * Describes the execution report's grid and binds the framework's report form to the rows of one
 * period. The form and the window that draws the columns share one declaration. Totals, rounding
 * and division each commit the open edit first, then pass the form's table and period to a free
 * function. InfReport owns both the host and the form that works on the host's tables.
 */
#include "reports/payroll/execution/inf_report.h"

#include "reports/payroll/execution/execution_tables.h"

namespace pelt::reports::payroll::execution {
namespace {

using framework::report::FormColumn;

std::vector<FormColumn> columns() {
    const std::string part = "КЕКВ 2110 в розрізі\n-------------\n";
    std::vector<FormColumn> c = {{"nstr", "№", 1, 4},
                                 {"cname", "Заклад", 2, 30},
                                 {"kpk", "КФК", 0, 8},
                                 {"n1", "Передбачено на рік КЕКВ 2110", 3, 12},
                                 {"n2", "Передбачено на рік КЕКВ 2120", 4, 12},
                                 {"n3", "Передбачено на рік КЕКВ 2110, 2120", 5, 12}};
    // From n1 on, the printed number is the field's number plus two: this loop gives n4 to n15 the
    // columns 6 to 17, and n22 ends as 24. The captions' "к.19/к.5" count by printed number, so
    // they mean n17 and n3.
    for (int i = 0; i < 12; ++i) c.push_back({"n" + std::to_string(4 + i), part + kComponents[i], 6 + i, 12});
    c.push_back({"n16", "Фактичні видатки КЕКВ 2120", 18, 12});
    c.push_back({"n17", "Разом фактичні видатки КЕКВ 2110,2120", 19, 12});
    c.push_back({"n18", "Касові видатки КЕКВ 2110", 20, 12});
    c.push_back({"n19", "Касові видатки КЕКВ 2120", 21, 12});
    c.push_back({"n20", "Разом касові видатки КЕКВ 2110,2120", 22, 12});
    c.push_back({"n21", "Відсоток виконання к.19/к.5*100", 23, 10});
    c.push_back({"n22", "Відсоток виконання к.22/к.5*100", 24, 10});
    return c;
}

}  // namespace

const framework::report::FormDeclaration& infKekvDeclaration() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid for its holders.
    static const framework::report::FormDeclaration decl = [] {
        framework::report::FormDeclaration d{.formName = "inf_kekv",
                                             .table = "inf_kekv",
                                             .c_str_name = {},
                                             .rowMode = framework::report::RowMode::Numbered,
                                             .columns = columns(),
                                             .amountFields = infAmountFields()};
        d.consolidates = false;
        d.roundFields = d.amountFields;
        d.div1000Fields = d.amountFields;
        return d;
    }();
    return decl;
}

InfKekvForm::InfKekvForm(framework::report::ReportTables tables, InfPeriod period)
    : DeclaredReportForm(infKekvDeclaration(), {}, tables, {}), period_(period) {
    identity().ddate = period.start;
    setCondition(periodRows(period));
}

void InfKekvForm::DoSum() {
    commitEdit();
    dosum(table(), period_, cashAsActual);
}

void InfKekvForm::do_round(int decimals) {
    commitEdit();
    roundReport(table(), period_, decimals);
}

void InfKekvForm::do_div_1000() {
    commitEdit();
    divideReport(table(), period_);
}

// host_ has to stay declared before form_, because members are built in that order and the form
// takes its tables from the host.
InfReport::InfReport(const InfPeriod& period, framework::report::ReportPlaces places)
    : host_(infKekvTable(), std::move(places)),
      form_(std::make_unique<InfKekvForm>(host_.tables(), period)) {}

// Filled by position as buh, boss, boss_name, buh_name; all four are strings, so a swapped pair
// would still compile.
InfSignatures InfReport::signatures() const {
    return {host_.currentSetting("BUH"), host_.currentSetting("BOSS"), host_.currentSetting("BOSS_NAME"),
            host_.currentSetting("BUH_NAME")};
}

}  // namespace pelt::reports::payroll::execution
