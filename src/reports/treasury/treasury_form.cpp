#include "reports/treasury/treasury_form.h"

#include <string>

#include "framework/consolidation/same_row_sum.h"
#include "framework/report/cells.h"
#include "framework/report/column_commands.h"
#include "framework/report/column_operations.h"
#include "platform/db/transaction.h"
#include "platform/text/date.h"
#include "platform/text/ini_file.h"
#include "reports/treasury/treasury_totals.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"
#include "shell/startup/edition.h"

namespace pelt::reports::treasury {

using framework::report::CompareOp;
using framework::report::ReportCondition;

namespace {

constexpr int kFundsTotal = 3;  // Form 4-1's material kind "Підсумок"
constexpr int kCurrency = 4;

// Summary codes of the window's report type and the classes each gathers.
bool summaryClass(std::int64_t code, int cls) {
    if (code == 3) return cls != 0 && cls != 3;
    if (code == 4) return cls == 1;
    return cls == 2;
}

}  // namespace

TreasuryForm::TreasuryForm(TreasuryKind kind, framework::report::ReportTables tables,
                           framework::report::ReportEnv env)
    : ConsolidatingReportForm(treasuryDecl(kind), tables, std::move(env)),
      layout_(treasuryLayout(kind)),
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
    switch (layout_.kind) {
        case TreasuryKind::Form2:
            sumForm2(t, shown);
            break;
        case TreasuryKind::Form2V:
            sumForm2V(t, shown);
            break;
        case TreasuryKind::Form41:
            sumForm41(t, shown);
            break;
    }
    tx.commit();
}

std::vector<std::string> TreasuryForm::sumColumns() const {
    std::vector<std::string> columns = layout_.sumFields;
    if (layout_.kind == TreasuryKind::Form2 && env().planRepl == 1)
        std::erase(columns, std::string("sum_lim"));
    return columns;
}

void TreasuryForm::sumSummary(db::Table& t, const ReportCondition& shown, const ReportCondition& gather,
                              const std::function<bool(int)>& takeClass) {
    const std::vector<std::string> columns = sumColumns();
    framework::report::sumByRowNumber(t, shown, rowsOfClasses(t, gather, classes(), takeClass), columns,
                                      false);
}

std::map<std::int64_t, int> TreasuryForm::classes() const { return reportTypeClasses(adiTp_); }

void TreasuryForm::sumForm2(db::Table& t, const ReportCondition& shown) {
    const framework::report::ReportIdentity& id = identity();
    const std::int64_t code = id.naditp;
    if (code >= 3 && code <= 5) {
        sumSummary(t, shown, periodOf(id.nkpk), [code](int cls) { return summaryClass(code, cls); });
        return;
    }
    const TypeClasses types = classes();
    if (env().planRepl == 1 && summaryClass(3, classOf(types, code)))
        limitTotal(t,
                   rowsOfClasses(t, periodOf(id.nkpk), types, [](int cls) { return summaryClass(3, cls); }),
                   periodOf(id.nkpk));
    framework::report::seterest(t, shown, "sum_ostn", "sum_fin", "sum_kas", "sum_ostkr", 0);
    rollUpCopy(t, shown, sumColumns(), id.nkpk, env().planRepl);
}

void TreasuryForm::sumForm2V(db::Table& t, const ReportCondition& shown) {
    const framework::report::ReportIdentity& id = identity();
    if (id.naditp == 3) {
        sumSummary(t, shown, periodOf(id.nkpk), [](int cls) { return summaryClass(3, cls); });
        return;
    }
    framework::report::seterest(t, shown, "sum_ostn_v", "sum_fin_v", "sum_kas_v", "sum_ostk_v", 2, "sum_kur");
    rollUpCopy(t, shown, layout_.sumFields, id.nkpk, env().planRepl);
    // The hryvnia remainder is not rolled up: the code rows take it from their rolled-up amounts.
    framework::report::seterest(t, shown, "sum_ostn", "sum_fin", "sum_kas", "sum_ostkr", 0);
}

void TreasuryForm::sumForm41(db::Table& t, const ReportCondition& shown) {
    const framework::report::ReportIdentity& id = identity();
    const std::int64_t code = id.naditp;
    if (code == 3) {
        sumSummary(t, shown, periodOf(id.nkpk).add("tp", id.tp),
                   [](int cls) { return summaryClass(3, cls); });
        return;
    }
    if (id.tp == kFundsTotal) {
        const bool withoutCurrency = env().f4Mat == "2" && valuta_ == 2;
        if (!vuzIni_.empty()) text::WriteFileIni(vuzIni_, "OTHER", "4_1_valuta", std::to_string(valuta_));
        ReportCondition gather = periodOf(id.nkpk).add("tp", kFundsTotal, CompareOp::Ne);
        if (withoutCurrency) gather.add("tp", kCurrency, CompareOp::Ne);
        if (code == 5) {
            sumSummary(t, shown, gather, [](int cls) { return cls == 2; });
        } else {
            gather.add("oderg", id.oderg);
            sumSummary(t, shown, gather, [code](int cls) { return cls == code; });
        }
        return;
    }
    if (code == 5) {
        sumSummary(t, shown, periodOf(id.nkpk).add("tp", id.tp), [](int cls) { return cls == 2; });
        return;
    }
    ReportCondition row10 = shown;
    row10.add("nstr", 10);
    const std::vector<db::Record> total = t.fetch(row10.toQuery(t.decl()));
    const db::Value zal10 = total.empty() ? db::Value(db::Decimal(0)) : total.front()["zal"];
    rollUpCopy(t, shown, layout_.sumFields, id.nkpk, env().planRepl);
    form41TotalRow(t, shown, layout_.sumFields, zal10);
}

void TreasuryForm::do_sum_for_all_kpk() {
    if (table().count(condition().toQuery(table().decl())) == 0) return;
    commitEdit();
    const bool form41 = layout_.kind == TreasuryKind::Form41;
    const ReportCondition sources =
        framework::report::allKpkSources(identity(), {.alwaysRecipients = form41, .byMaterial = form41});
    framework::report::sumByRowNumber(table(), condition(), table().fetch(sources.toQuery(table().decl())),
                                      layout_.allKpkFields, true);
}

bool TreasuryForm::mergeRow(db::Record& target, const db::Record& source, int op) const {
    return framework::report::mergeRows(target, source, layout_.mergeFields, op, layout_.mergeRule);
}

framework::consolidation::RowMerge TreasuryForm::do_uorg_sum_repl(const db::Layout& target,
                                                                  const db::Layout& source) const {
    return framework::consolidation::SameRowSum(layout_.mergeFields)(target, source);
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
