/*
 * Declares Annex 30 and computes its total row. One list of ten amount fields drives the
 * declaration, the totals and the sums over the other report types, so the three treat the same
 * columns. The declaration leaves totalling to a hook; that hook first writes the report's own
 * total row and then hands the form to sumOtherReportTypes. The totals read the rows in row number
 * order and depend on the total row standing above its details.
 */
#include "reports/balance/annex30.h"

#include <map>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "reports/balance/report_types_sum.h"

namespace pelt::reports::balance {

using namespace framework::annex;

namespace {

// Built on the first call and then shared by reference. A new amount column needs an entry both
// here and in the declaration's columns; without the entry here it is neither summed nor written
// by the totals.
const std::vector<std::string>& amounts() {
    static const std::vector<std::string> fields = {"sum_zat", "fin",  "fin_out_p", "total",    "all_k",
                                                    "zf_k",    "sf_k", "all_zah",   "self_fin", "not_kzf"};
    return fields;
}

}  // namespace

AnnexDeclaration annex30() {
    const std::string own = "Власні надходження: ", spent = "Спрямовано понадпланових надходжень: ";
    const std::string debt = spent + "на погашення кред. заборг.: ", other = spent + "на інші заходи: ";
    AnnexDeclaration annex;
    annex.form = {.formName = "d_30",
                  .table = "form_dod30",
                  .c_str_name = "rad_dod21",
                  .rowMode = framework::report::RowMode::NumberedKekv,
                  .columns = {{"nstr", "Рядок", 1, 6},
                              {"cname", "Найменування", 2, 40},
                              {"kekv", "КЕКВ", 3, 6},
                              {"sum_zat", own + "затверджено на звітний рік", 4, 16},
                              {"fin", own + "фактично надійшло", 5, 16},
                              {"fin_out_p", own + "понадпланові надходження", 6, 16},
                              {"total", spent + "разом", 7, 16},
                              {"all_k", debt + "усього", 8, 16},
                              {"zf_k", debt + "загального фонду", 9, 16},
                              {"sf_k", debt + "спеціального фонду", 10, 16},
                              {"all_zah", other + "усього", 11, 16},
                              {"self_fin", other + "які здійснюються за рахунок власних надходжень", 12, 16},
                              {"not_kzf", other + "які не забезпечені коштами загального фонду", 13, 16}},
                  .amountFields = amounts(),
                  .sumFields = amounts(),
                  .allKpkFields = amounts(),
                  .mergeFields = amounts(),
                  .roundFields = amounts(),
                  .div1000Fields = amounts(),
                  .estimateColumns = {"sum_zat", "", "", ""},
                  .crossMarks = true};
    annex.caption = "Додаток 30";
    annex.readOnlyFields = {"cname", "kekv"};
    annex.filter = FilterKind::DateTypeKpk;
    annex.opening = OpeningOrder::RowModeBudgetThenPeriod;
    annex.allKpkOpening = true;
    annex.buttons = {.correct = true, .svTotalStr = true, .kpkTotalStr = true};
    // The Hook kind goes with the function supplied by annex30Hooks, so the declaration and the
    // hooks belong together.
    annex.totals = {.kind = TotalKind::Hook, .fields = amounts()};
    annex.consolidation = {
        .kind = ConsolidationKind::MergeFirst, .key = {"kekv", "nstr"}, .seedWhenEmpty = true};
    annex.insertion = Insertion::Picker;
    annex.formPrint = {
        .layout = "d_30_2010", .innerJoinKpk = true, .words = DateWords::ReportDate, .nominativeMonth = true};
    annex.subordinatePrint = LinePrint{.layout = "ad_30_2010", .amounts = amounts()};
    annex.kpkPrint = LinePrint{.layout = "ad_30_2010", .amounts = amounts()};
    return annex;
}

AnnexHooks annex30Hooks() {
    return {.totals = [](AnnexForm& form) {
        // Runs first and commits its own transaction, so the total row is already stored when the
        // other report types are summed.
        annex30Totals(form.table(), form.condition());
        sumOtherReportTypes(form, amounts());
    }};
}

void annex30Totals(db::Table& table, const framework::report::ReportCondition& report) {
    std::map<std::string, db::Decimal> sums;
    for (const std::string& f : amounts()) sums[f] = db::Decimal(0);
    // The order by nstr is essential: the walk below takes position as the only link between
    // detail rows and their total row.
    std::vector<db::Record> rows = table.fetch(report.toQuery(table.decl(), "nstr"));
    db::Transaction tx(table.container());
    // With KEKV 0 in row 1 and `fin` 500 and 250 in rows 2 and 3, the walk collects 250, then 750,
    // and writes 750 into row 1. If no row has KEKV 0, nothing is written.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (framework::report::wholeOf((*row)["kekv"]) != 0) {
            for (const std::string& f : amounts()) {
                const db::Decimal cell = framework::report::amountOf((*row)[f]);
                // A crossed cell is negative, so adding it would lower the total; this test leaves
                // it out.
                if (cell > db::Decimal(0)) sums[f] += cell;
            }
            continue;
        }
        // The test is made on the total row's own cells: a 0 there is overwritten, a negative one
        // is left out of the update.
        db::FieldValues values;
        for (const std::string& f : amounts())
            if (!(framework::report::amountOf((*row)[f]) < db::Decimal(0))) values.emplace_back(f, sums[f]);
        if (!values.empty()) table.update(row->recno(), values);
        // The sums are not reset, so going on would write the same figures into a further KEKV 0
        // row higher up.
        break;
    }
    tx.commit();
}

}  // namespace pelt::reports::balance
