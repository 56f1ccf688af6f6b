/*
 * Runs a form's column commands over the field lists of its declaration and leaves the totals to
 * the hooks. The commands on the window's rows call commitEdit before they work on the figures, so
 * a value still being typed is stored and included. DoSumOver and mergeRow work on data the caller
 * passes in and commit no edit.
 */
#include "framework/report/declared_form.h"

#include <utility>

#include "framework/report/cells.h"
#include "framework/report/column_commands.h"
#include "framework/report/column_operations.h"
#include "platform/db/transaction.h"

namespace pelt::framework::report {

// The base class is initialised before the members, so reportForm() reads `declaration` before it
// is moved into declaration_.
DeclaredReportForm::DeclaredReportForm(FormDeclaration declaration, FormHooks hooks, ReportTables tables,
                                       ReportEnv env)
    : ReportForm(declaration.reportForm(), tables, std::move(env)),
      declaration_(std::move(declaration)),
      hooks_(std::move(hooks)) {
    l_set_null = !declaration_.nullFields.empty();
}

void DeclaredReportForm::commitEdit() const {
    if (commitEdit_) commitEdit_();
}

void DeclaredReportForm::DoSum() {
    commitEdit();
    // totalsOver wins when both hooks are set; `totals` then does not run. `totals` gets no
    // transaction here, so a hook that needs one must open it.
    if (hooks_.totalsOver)
        DoSumOver(table(), condition());
    else if (hooks_.totals)
        hooks_.totals(*this);
}

void DeclaredReportForm::DoSumOver(db::Table& t, const ReportCondition& shown) {
    if (!hooks_.totalsOver) return;
    db::Transaction tx(t.container());
    hooks_.totalsOver(*this, t, shown);
    tx.commit();
}

void DeclaredReportForm::do_sum_for_all_kpk() {
    // With no rows shown the command ends here, before the open edit is stored.
    if (table().count(condition().toQuery(table().decl())) == 0) return;
    commitEdit();
    const ReportCondition sources = allKpkSources(
        identity(),
        {.alwaysRecipients = declaration_.alwaysRecipients, .byMaterial = declaration_.byMaterial});
    // The final true sets a shown row to 0 when no source has its number, so figures from an
    // earlier total do not linger.
    sumByRowNumber(table(), condition(), table().fetch(sources.toQuery(table().decl())),
                   declaration_.allKpkFields, true);
}

void DeclaredReportForm::do_round(int decimals) {
    commitEdit();
    roundColumns(table(), condition(), declaration_.roundFields, decimals);
}

void DeclaredReportForm::do_div_1000() {
    commitEdit();
    divideColumnsBy1000(table(), condition(), declaration_.div1000Fields);
}

void DeclaredReportForm::set_null() {
    commitEdit();
    zeroColumns(*this, declaration_.nullFields);
}

bool DeclaredReportForm::mergeRow(db::Record& target, const db::Record& source, int op) const {
    // Each material kind is a report of its own.
    if (declaration_.byMaterial && wholeOf(target["tp"]) != wholeOf(source["tp"])) return false;
    return mergeRows(target, source, declaration_.mergeFields, op);
}

}  // namespace pelt::framework::report
