/*
 * Declares annex 15 on bank debts and computes its total rows. The declaration leaves totals to a
 * hook, and bankDebtsHooks ties that hook to bankDebtTotals, passing the form's table, condition,
 * type and date. The totals are rebuilt from scratch on each run: old total rows go first, then
 * new ones are made from the rows that remain. The declaration, the totals and the consolidation
 * share one list of amount fields, so they cannot drift apart.
 */
#include <map>

#include "framework/annex/annex_filter.h"
#include "framework/annex/kekv_rollup.h"
#include "framework/annex/key_merge.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "reports/annexes/unused/unused_annexes.h"

namespace pelt::reports::annexes::unused {

using namespace framework::annex;
using framework::report::amountOf;
using framework::report::ReportCondition;
using framework::report::wholeOf;

namespace {

const std::vector<std::string>& amounts() {
    static const std::vector<std::string> fields = {"zab", "otr_k", "otr_m", "spus", "zal"};
    return fields;
}

}  // namespace

// Type 3 is made by combineFundTypes; other types are rolled up by programme and may get a grand
// total. Both ways end in wholeInstitution.
void bankDebtTotals(db::Table& table, const ReportCondition& report, std::int64_t reportType,
                    const text::Date& date) {
    // Deletions, new totals and renumbering belong to one transaction, and commit is reached only
    // after all steps have run.
    db::Transaction tx(table.container());
    std::map<std::int64_t, db::Record> lastOfProgramme;
    std::map<std::string, db::Decimal> everyDebt;
    for (db::Record& row : table.fetch(report.toQuery(table.decl()))) {
        // These are total rows of an earlier run; left in place, they would be counted again as
        // debts.
        if (wholeOf(row["kekv"]) == kTotalKekv) {
            table.markDeleted(row.recno());
            continue;
        }
        for (const std::string& f : amounts()) everyDebt[f] += amountOf(row[f]);
        // Keeps the last fetched row per programme. The row is moved away here, so its amounts
        // have to be added to everyDebt before this line.
        lastOfProgramme.insert_or_assign(wholeOf(row["kpk"]), std::move(row));
    }
    if (reportType == 3) {
        combineFundTypes(table, report, date, amounts());
    } else {
        const KekvRollUp rollUp{.amounts = amounts(), .totalNeedsCodes = true};
        rollUpProgrammes(table, report, rollUp);
        ReportCondition totals = report;
        totals.add("kekv", kTotalKekv);
        // The old totals are already deleted, so any total row found now was written by the
        // roll-up above, and only then is a grand total added.
        const bool programmeTotals = table.count(totals.toQuery(table.decl())) > 0;
        if (programmeTotals) insertGrandTotal(table, report, rollUp, "Разом: ");
        renumberByProgramme(table, report, kBankDebtsNoProgramme);
        // Covers a report of a single programme whose last row has KEKV 0 and for which the
        // roll-up wrote no total. The total is then inserted by hand from everyDebt: one bank row
        // with zab 500 and zal 500 gives a row "Разом: " with kpk 0 and the same two figures.
        if (!programmeTotals && lastOfProgramme.size() == 1 &&
            wholeOf(lastOfProgramme.begin()->second["kekv"]) == 0) {
            db::FieldValues values = report.equalValues();
            values.insert(values.end(), {{"nstr", kBankDebtsOneProgrammeTotal},
                                         {"kpk", 0},
                                         {"kekv", kTotalKekv},
                                         {"cname", std::string("Разом: ")},
                                         {"is_sum", false}});
            for (const auto& [f, sum] : everyDebt) values.emplace_back(f, sum);
            table.insert(values);
        }
    }
    wholeInstitution(table, report);
    tx.commit();
}

AnnexDeclaration bankDebts(int year) {
    const std::string repaid = "Погашення заборгованості за звітній період ";
    AnnexDeclaration annex;
    annex.form = {
        .formName = "dov_15",
        .table = "dov_15",
        .c_str_name = "kekv",
        .rowMode = framework::report::RowMode::KekvOneKpk,
        .columns = {{"cname", "Назва установи банку", 1, 30},
                    {"kpk", "Коди програмної класифікації видатків державного бюджету", 2, 9},
                    {"kekv", "КЕКВ", 3, 6},
                    {"zab", "Заборгованість за станом на 01.01" + std::to_string(year), 4, 16},
                    {"otr_k", repaid + " --------------------------- отримано коштів", 5, 16},
                    {"otr_m", repaid + "---------------------------------- отримано мат. цінностей", 6, 16},
                    {"spus", "Списано заборгованість за звітній період", 7, 16},
                    {"zal", "Залишок заборгованості на звітну дату", 8, 16}},
        .amountFields = amounts(),
        .sumFields = amounts(),
        .allKpkFields = {},
        .mergeFields = amounts(),
        .roundFields = amounts(),
        .div1000Fields = amounts(),
        .nullFields = {}};
    annex.caption = "Додаток 15";
    annex.filter = FilterKind::DateType;
    annex.buttons = {.insert = true, .deleteOne = true, .addList = false};
    // The hook kind relies on bankDebtsHooks being used with this declaration, as the totals are
    // computed there.
    annex.totals = {.kind = TotalKind::Hook, .fields = amounts()};
    // Every child's row lands in the ancestor: one row per row number, the children merged in.
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Merge, .key = {"nstr"}}};
    annex.insertion = Insertion::Blank;
    annex.formPrint = {
        .layout = "dov_15", .plainLayout = "_dov_15", .nominativeMonth = true, .cursor = "tmp"};
    return annex;
}

AnnexHooks bankDebtsHooks() {
    AnnexHooks hooks;
    hooks.totals = [](AnnexForm& form) {
        bankDebtTotals(form.table(), form.condition(), form.identity().naditp, form.identity().ddate);
    };
    // Consolidation matches rows by programme and KEKV, unlike the push-up in the declaration,
    // which matches by row number.
    hooks.consolidate = [](AnnexForm& form, const framework::consolidation::OrgTree& tree, int op) {
        return AnnexForm::shownOutcome(mergeByKey(tree, form.table(), form.condition(),
                                                  {.amounts = amounts(), .key = kProgrammeKekv}, op));
    };
    return hooks;
}

}  // namespace pelt::reports::annexes::unused
