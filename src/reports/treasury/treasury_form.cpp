/*
 * Connects a treasury form's declaration to the shared report logic and chooses which rows its
 * totals gather. The base class calls back into the layout's totals, which can use sumTypes or
 * sumSummary on the shown rows. Those build on the period conditions and on the classes of the
 * report types.
 */
#include "reports/treasury/treasury_form.h"

#include <string>

#include "framework/report/column_commands.h"
#include "platform/text/date.h"
#include "reports/treasury/treasury_totals.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"
#include "shell/startup/edition.h"

namespace pelt::reports::treasury {

using framework::report::CompareOp;
using framework::report::ReportCondition;

TreasuryForm::TreasuryForm(const TreasuryLayout& layout, framework::report::ReportTables tables,
                           framework::report::ReportEnv env)
    : ConsolidatingReportForm(layout,
                              {.totalsOver =
                                   [this](DeclaredReportForm&, db::Table& t, const ReportCondition& shown) {
                                       // Reads the layout through the form, so it may run only
                                       // once construction is over. The form keeps a reference,
                                       // and the layout must outlive it.
                                       if (layout_.totals) layout_.totals(*this, t, shown);
                                   }},
                              tables, std::move(env)),
      layout_(layout),
      vuzIni_(shell::appState().lcfileini) {}

namespace {

ReportCondition periodWith(const framework::report::ReportIdentity& id, std::int64_t kpk, CompareOp op) {
    ReportCondition c;
    c.add("kpk", kpk, op)
        .add("datvz", db::DateText{text::toStorageText(id.ddate)})
        .add("d_m", id.dm)
        .add("m_k", id.mk);
    return c;
}

}  // namespace

ReportCondition TreasuryForm::periodOf(std::int64_t kpk) const {
    return periodWith(identity(), kpk, CompareOp::Eq);
}

ReportCondition TreasuryForm::typesPeriod() const {
    const framework::report::ReportIdentity& id = identity();
    // In the all-KPK view a type 3 report gathers from the rows of KPK above 0, which leaves out
    // the -1 rows. Types 4 and 5 there read the -1 rows themselves, and a window of one KPK reads
    // its own.
    if (id.nkpk == -1 && id.naditp == 3) return periodWith(id, 0, CompareOp::Gt);
    return periodOf(id.nkpk);
}

void TreasuryForm::do_sum_for_all_kpk() {
    if (identity().nkpk == -1) ConsolidatingReportForm::do_sum_for_all_kpk();
}

void TreasuryForm::sumSummary(db::Table& t, const ReportCondition& shown, const ReportCondition& gather,
                              const std::function<bool(int)>& takeClass,
                              const std::vector<std::string>& columns) {
    framework::report::sumByRowNumber(t, shown, rowsOfClasses(t, gather, classes(), takeClass), columns,
                                      false);
}

void TreasuryForm::sumTypes(db::Table& t, const ReportCondition& shown,
                            const std::vector<std::string>& columns) {
    const std::int64_t code = identity().naditp;
    // The window's type decides which classes are admitted, so the gathered condition itself
    // carries no type.
    sumSummary(
        t, shown, typesPeriod(), [code](int cls) { return summaryClass(code, cls); }, columns);
}

// Built anew on each call, so a table given to setReportTypes takes effect at the next total.
std::map<std::int64_t, int> TreasuryForm::classes() const { return reportTypeClasses(adiTp_); }

void TreasuryForm::do_send_to_parus() {
    shell::messages().show(shell::MessageIcon::None, shell::editionOf(shell::appState()).caption,
                           kParusMessage);
}

}  // namespace pelt::reports::treasury
