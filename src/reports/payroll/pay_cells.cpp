/*
 * Decides whether a grid cell may be edited, reading the tables anew at each call. Fields outside
 * the declaration's cells are left open; d_5 goes by the row's stored type_id, and forms with book
 * formulas by the book.
 */
#include "reports/payroll/pay_cells.h"

#include <algorithm>
#include <string>

namespace pelt::reports::payroll {
namespace {

namespace report = framework::report;

// Gives 0 when the report has no such row, which leaves both columns of d_5 open.
std::int64_t sectionOf(const PayForm& form, std::int64_t nstr) {
    const db::Table& t = form.table();
    const std::vector<db::Record> rows =
        t.fetch(report::ReportCondition(form.condition()).add("nstr", nstr).toQuery(t.decl()));
    return rows.empty() ? 0 : rows.front()["type_id"].decimal().rescaled(0).mantissa();
}

// One formula containing "s" among the book rows of that number is enough.
bool bookGivesFormula(const PayForm& form, std::int64_t nstr) {
    for (const db::Record& row :
         form.book().fetch({.where = "nstr = :n", .params = {{.name = "n", .value = nstr}}}))
        if (std::string(row["formula"].text()).find('s') != std::string::npos) return true;
    return false;
}

}  // namespace

bool payCellOpen(const PayForm& form, std::string_view field, std::int64_t nstr) {
    const PayDeclaration& d = form.declaration();
    if (std::find(d.cells.begin(), d.cells.end(), field) == d.cells.end()) return true;
    if (d.formName == "d_5") {
        const std::int64_t section = sectionOf(form, nstr);
        return field == "n1" ? section != 3 : section != 2;
    }
    if (d.formulasFromBook) return !bookGivesFormula(form, nstr);
    return true;
}

}  // namespace pelt::reports::payroll
