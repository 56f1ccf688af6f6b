/*
 * Declares a list of balances and keeps its derived amounts in step. annex24Totals first
 * recomputes sfall and vsego in each row, then has applyTotals sum the columns into row 9999, and
 * finally touches up that row. The order counts, because the column sums are taken from the
 * recomputed values. The hook runs this for the form's own table and condition.
 */
#include "reports/annexes/kpk/annex24.h"

#include "framework/annex/annex_totals.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"

namespace pelt::reports::annexes::kpk {

using namespace framework::annex;
using framework::report::amountOf;
using framework::report::wholeOf;

namespace {

constexpr std::int64_t kTotalRow = 9999;
const char* const kTotalName = "Разом";

// The one list behind the form, its totals and the line print. zd and zm have no column in the
// form but are summed like the others. The static is built at the first call and shared by
// reference afterwards.
const std::vector<std::string>& amounts() {
    static const std::vector<std::string> fields = {"vsego", "zfall", "zd",  "zm",  "sfall",
                                                    "s1",    "s2",    "poz", "inw", "grant"};
    return fields;
}

}  // namespace

AnnexDeclaration annex24() {
    // Each prefix extends an earlier one, so a change to balance reaches the captions of the eight
    // amount columns.
    const std::string balance = "Залишки коштів на кінець звітного періоду (року) ---------- ";
    const std::string general = balance + "загальний фонд ---------- ";
    const std::string special = balance + "спеціальний фонд ---------- ";
    const std::string own = special + "власні надходження ---------- ";
    AnnexDeclaration annex;
    annex.form = {.formName = "d_16",
                  .table = "dod_16",
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = {{"num", "№ з/п", 1, 6},
                              {"cnameu", "Назва установи", 2, 30},
                              {"cname", "Назва установи банку", 3, 30},
                              {"vsego", balance + "усього", 4, 16},
                              {"zfall", general + "усього", 5, 16},
                              {"sfall", special + "усього", 6, 16},
                              {"s1", own + "перша група", 7, 16},
                              {"s2", own + "друга група ---------- усього", 8, 16},
                              {"grant", own + "друга група ---------- з них: гранти", 9, 16},
                              {"inw", special + "інші надходження спеціального фонду", 10, 16},
                              {"poz", balance + "позики міжнародних фінансових організацій", 11, 16},
                              {"pidst", "Підстава", 12, 30}},
                  .amountFields = amounts(),
                  .sumFields = amounts(),
                  .mergeFields = amounts()};
    annex.caption = "Додаток 24 (Про залишки коштів в іноземній валюті)";
    annex.filter = FilterKind::DateType;
    annex.openingMode = framework::report::RowMode::SetByForm;
    annex.minusOneIsAmount = true;
    annex.buttons = {.addList = false, .svTotalStr = true};
    // The kind Hook means the sums come from annex24Hooks, not from this declaration alone.
    annex.totals = {.kind = TotalKind::Hook, .fields = amounts(), .row = kTotalRow};
    annex.consolidation = {.kind = ConsolidationKind::ListKept, .fromOrg = "uorg", .namedBy = "cname"};
    annex.insertion = Insertion::Blank;
    annex.formPrint = {.layout = "d_16_2010", .words = DateWords::NextDay, .orderBy = "num"};
    annex.subordinatePrint = LinePrint{
        .layout = "ad_16_2010", .amounts = amounts(), .texts = {"cnameu", "pidst"}, .orderNumber = "num"};
    return annex;
}

AnnexHooks annex24Hooks() {
    return {.totals = [](AnnexForm& form) { annex24Totals(form.table(), form.condition()); }};
}

void annex24Totals(db::Table& table, const framework::report::ReportCondition& report) {
    db::Transaction tx(table.container());
    bool hasTotal = false;
    for (const db::Record& row : table.fetch(report.toQuery(table.decl()))) {
        // Must be known before applyTotals, which may insert the row; afterwards a new total row
        // could not be told from an old one.
        hasTotal = hasTotal || wholeOf(row["nstr"]) == kTotalRow;
        // With s1 10, s2 20, inw 5 and zfall 100, sfall becomes 35 and vsego 135. grant and poz
        // enter neither sum. An existing total row passes through here too, but applyTotals then
        // replaces its amounts.
        const db::Decimal sfall = amountOf(row["s1"]) + amountOf(row["s2"]) + amountOf(row["inw"]);
        table.update(row.recno(), {{"sfall", sfall}, {"vsego", amountOf(row["zfall"]) + sfall}});
    }
    applyTotals(table, report,
                {.kind = TotalKind::ByNumber,
                 .fields = amounts(),
                 .name = kTotalName,
                 .row = kTotalRow,
                 .insertMissing = true},
                CrossRule{.crosses = false});
    // Fetched again, since the total row may have been inserted a moment ago and be absent from
    // the earlier rows.
    framework::report::ReportCondition total = report;
    total.add("nstr", kTotalRow);
    for (const db::Record& row : table.fetch(total.toQuery(table.decl()))) {
        db::FieldValues values = {{"kpk", -1}};
        // Number and name are written just to a newly added row, so a total row that already
        // existed keeps what was typed in it.
        if (!hasTotal) values.insert(values.end(), {{"num", kTotalRow}, {"cnameu", std::string(kTotalName)}});
        table.update(row.recno(), values);
    }
    tx.commit();
}

}  // namespace pelt::reports::annexes::kpk
