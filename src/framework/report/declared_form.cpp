#include "framework/report/declared_form.h"

#include <utility>

#include "framework/report/column_commands.h"

namespace pelt::framework::report {

DeclaredReportForm::DeclaredReportForm(FormDeclaration declaration, FormHooks hooks, ReportTables tables,
                                       ReportEnv env)
    : ReportForm(declaration.reportForm(), tables, std::move(env)),
      declaration_(std::move(declaration)),
      hooks_(std::move(hooks)) {
    l_set_null = !declaration_.nullFields.empty();
}

void DeclaredReportForm::DoSum() {
    if (hooks_.totals) hooks_.totals(*this);
}

void DeclaredReportForm::do_sum_for_all_kpk() {
    if (table().count(condition().toQuery(table().decl())) == 0) return;
    const ReportCondition sources = allKpkSources(identity());
    sumByRowNumber(table(), condition(), table().fetch(sources.toQuery(table().decl())),
                   declaration_.allKpkFields, true);
}

void DeclaredReportForm::do_round(int decimals) {
    roundColumns(table(), condition(), declaration_.roundFields, decimals);
}

void DeclaredReportForm::do_div_1000() {
    divideColumnsBy1000(table(), condition(), declaration_.div1000Fields);
}

void DeclaredReportForm::set_null() { zeroColumns(*this, declaration_.nullFields); }

bool DeclaredReportForm::mergeRow(db::Record& target, const db::Record& source, int op) const {
    return mergeRows(target, source, declaration_.mergeFields, op, declaration_.mergeRule);
}

}  // namespace pelt::framework::report
