/*
 * Declares the list annex of overdue receivables by reason and supplies its two hooks, one for the
 * total row and one for the all-programme build. Unlike a list whose total is added afterwards,
 * this one seeds the total as its sixth reason, and the hook only fills in the amount. The
 * position of a text in the list is its row number, which both hooks depend on.
 */
#include <algorithm>
#include <map>

#include "framework/annex/cross_rule.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "reports/annexes/unused/regional_form.h"
#include "reports/annexes/unused/unused_annexes.h"

namespace pelt::reports::annexes::unused {

using namespace framework::annex;
using framework::report::amountOf;
using framework::report::wholeOf;

namespace {

// Row 6 of the report: the sum of rows 1 to 5, written into every row numbered 6.
void totalRowSix(db::Table& table, const framework::report::ReportCondition& report) {
    db::Decimal sum(0);
    std::vector<std::int64_t> totals;
    // Target rows are gathered first and updated after the loop, because a row numbered 6 may be
    // fetched before some of the rows it sums. Rows 7 and 8 break down the total and stay out: 10,
    // 5 and 2 in rows 1, 3 and 5 give 17, whatever row 7 holds.
    for (const db::Record& row : table.fetch(report.toQuery(table.decl()))) {
        const std::int64_t num = wholeOf(row["num"]);
        if (num < 6) sum += amountOf(row["sum"]);
        if (num == 6) totals.push_back(row.recno());
    }
    db::Transaction tx(table.container());
    for (const std::int64_t recno : totals) table.update(recno, {{"sum", sum}});
    tx.commit();
}

}  // namespace

AnnexDeclaration receivablesReasons() {
    const std::vector<std::string> reasons = {
        "Невиконання умов угод,укладених відповідно до постанови Кабінету Міністрів України від 09.10.2006 "
        "№1404 \"Питання попередньої оплати товарів,робіт і послуг,що закуповуються за бюджетні кошти\" та "
        "інших нормативних актів, несвоєчасне подання накладних",
        "При ліквідації або реорганізації дебітора зобов'язання не взяті правонаступником на облік",
        "Розрахунки з Фондом соціального страхування з тимчасової втрати працездатності, оплачені та не "
        "використані путівки на оздоровлення",
        "Відновлення заборгованості згідно з рішеннями контролюючих та судових органів, інвентаризації "
        "розрахунків",
        "Інше",
        "Усього простроченої дебіторської заборгованості",
        "з неї:\rматеріали передано до суду, ведеться позовна робота",
        "винесено рішення суду, виконавче впровадження"};
    // kpk joins the key so that equally numbered rows of different programmes are not merged into
    // one.
    AnnexDeclaration annex = reasonListDeclaration("dov_20", "Додаток 18", reasons, {"num", "kpk"});
    // reasonListDeclaration leaves this list empty, and allProgrammesBy writes only the columns
    // named here; without it the all-programme build would change nothing.
    annex.form.allKpkFields = {"sum"};
    annex.readOnlyFields = {"cname"};
    annex.allKpkOpening = true;
    return annex;
}

AnnexHooks receivablesReasonsHooks() {
    AnnexHooks hooks;
    hooks.totalsOver = totalRowSix;
    hooks.allKpk = [](AnnexForm& form) { allProgrammesBy(form, "num"); };
    return hooks;
}

}  // namespace pelt::reports::annexes::unused
