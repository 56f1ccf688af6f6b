#include "reports/treasury/treasury_form.h"

#include <string>

#include "framework/consolidation/same_row_sum.h"
#include "framework/report/cells.h"
#include "framework/report/column_commands.h"
#include "framework/report/column_operations.h"
#include "platform/db/transaction.h"
#include "platform/text/date.h"
#include "reports/treasury/treasury_totals.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"
#include "shell/startup/edition.h"

namespace pelt::reports::treasury {

using framework::report::ReportCondition;

TreasuryForm::TreasuryForm(const TreasuryLayout& layout, framework::report::ReportTables tables,
                           framework::report::ReportEnv env)
    : ConsolidatingReportForm(layout.reportForm(), tables, std::move(env)),
      layout_(layout),
      vuzIni_(shell::appState().lcfileini) {
    l_set_null = true;
}

void TreasuryForm::commitEdit() const {
    if (commitEdit_) commitEdit_();
}

ReportCondition TreasuryForm::periodOf(std::int64_t kpk) const {
    const framework::report::ReportIdentity& id = identity();
    ReportCondition c;
    c.add("kpk", kpk)
        .add("datvz", db::DateText{text::toStorageText(id.ddate)})
        .add("d_m", id.dm)
        .add("m_k", id.mk);
    return c;
}

void TreasuryForm::DoSum() {
    commitEdit();
    DoSumOver(table(), condition());
}

void TreasuryForm::DoSumOver(db::Table& t, const ReportCondition& shown) {
    db::Transaction tx(t.container());
    if (layout_.totals) layout_.totals(*this, t, shown);
    tx.commit();
}

void TreasuryForm::sumSummary(db::Table& t, const ReportCondition& shown, const ReportCondition& gather,
                              const std::function<bool(int)>& takeClass,
                              const std::vector<std::string>& columns) {
    framework::report::sumByRowNumber(t, shown, rowsOfClasses(t, gather, classes(), takeClass), columns,
                                      false);
}

std::map<std::int64_t, int> TreasuryForm::classes() const { return reportTypeClasses(adiTp_); }

void TreasuryForm::do_sum_for_all_kpk() {
    if (table().count(condition().toQuery(table().decl())) == 0) return;
    commitEdit();
    const ReportCondition sources = framework::report::allKpkSources(
        identity(), {.alwaysRecipients = layout_.alwaysRecipients, .byMaterial = layout_.byMaterial});
    framework::report::sumByRowNumber(table(), condition(), table().fetch(sources.toQuery(table().decl())),
                                      layout_.allKpkFields, true);
}

bool TreasuryForm::mergeRow(db::Record& target, const db::Record& source, int op) const {
    return framework::report::mergeRows(target, source, layout_.mergeFields, op, layout_.mergeRule);
}

framework::consolidation::RowMerge TreasuryForm::do_uorg_sum_repl(const db::Layout& target,
                                                                  const db::Layout& source) const {
    return framework::consolidation::SameRowSum(layout_.mergeFields, {"nstr"}, layout_.mergeRule)(target,
                                                                                                  source);
}

void TreasuryForm::do_round(int decimals) {
    commitEdit();
    framework::report::roundColumns(table(), condition(), layout_.roundFields, decimals);
}

void TreasuryForm::do_div_1000() {
    commitEdit();
    framework::report::divideColumnsBy1000(table(), condition(), layout_.div1000Fields);
}

void TreasuryForm::set_null() {
    commitEdit();
    framework::report::zeroColumns(*this, layout_.nullFields);
}

void TreasuryForm::do_send_to_parus() {
    shell::messages().show(shell::MessageIcon::None, shell::editionOf(shell::appState()).caption,
                           kParusMessage);
}

}  // namespace pelt::reports::treasury
