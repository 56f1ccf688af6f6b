/*
 * Describes form 4-2 and computes its receipts total, which the general roll-up does not settle
 * alone. declaration() builds the layout, form42Layout() shares one copy of it, and the layout
 * carries totals as the step to run on the report's rows. That step depends on its order: row 20
 * is saved, the rows are rolled up, row 20 is put back, and row 10 is then summed from what the
 * table holds. The transfer layout regroups the same rows under other codes without changing the
 * table.
 */
#include <algorithm>

#include "framework/report/cells.h"
#include "framework/report/column_commands.h"
#include "reports/treasury/cell_rules.h"
#include "reports/treasury/kind_totals.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "reports/treasury/treasury_totals.h"

namespace pelt::reports::treasury {

using Fields = std::vector<std::string>;
using framework::report::amountOf;
using framework::report::isCrossCell;
using framework::report::ReportCondition;
using framework::report::ReportIdentity;
using framework::report::summedAmountOf;
using framework::report::wholeOf;

namespace {

// These row numbers steer the totals, the transfer test and the cell rule together. The receipts
// summed into row 10 are those above kReceipts and up to kLastReceipt, so row 50 counts and row 60
// does not.
constexpr std::int64_t kReceipts = 10;     // receipts, total
constexpr std::int64_t kOwnReceipts = 20;  // keeps its own cells through the roll-up
constexpr std::int64_t kLastReceipt = 50;
constexpr std::int64_t kExpenditure = 60;  // expenditure, total

// Row 10 takes each column's sum of rows 11 to 50 that is above 0 (crossed cells count as 0, row 10's
// own cross marks are overwritten), and its end balance from row 60's cash expenditure.
void receiptsTotal(db::Table& t, const ReportCondition& shown, const Fields& columns) {
    // All rows are fetched once, and both row searches and the sums below use this one snapshot.
    // It has to be taken after the roll-up and after row 20 is put back, or the sums would use
    // outdated cells.
    const std::vector<db::Record> rows = t.fetch(shown.toQuery(t.decl()));
    const auto row10 =
        std::ranges::find_if(rows, [](const db::Record& r) { return wholeOf(r["nstr"]) == kReceipts; });
    // A report without row 10 is left untouched; no row is created for the total.
    if (row10 == rows.end()) return;
    // The changes are collected in a copy, so the fetched rows stay as read while the columns are
    // summed.
    db::Record total = *row10;
    for (const std::string& c : columns) {
        // With 100 in row 20, 50 in row 30 and a crossed cell in row 40, the sum is 150. Row 10
        // itself is outside the range, so its old total is not counted again.
        db::Decimal sum;
        for (const db::Record& r : rows) {
            const std::int64_t nstr = wholeOf(r["nstr"]);
            if (nstr > kReceipts && nstr <= kLastReceipt) sum += summedAmountOf(r[c]);
        }
        // A sum of 0 or below leaves row 10's cell as it was, including a cross mark or an earlier
        // amount. Emptying all the receipts therefore does not clear the total.
        if (sum > db::Decimal(0)) total[c] = sum;
    }
    const auto row60 =
        std::ranges::find_if(rows, [](const db::Record& r) { return wholeOf(r["nstr"]) == kExpenditure; });
    // This comes after the loop for two reasons: it needs the new totals of ostn, pzal and finans,
    // and it replaces whatever the loop summed into ostkr. With 100 opening, 20 transferred, 300
    // received and 250 spent in row 60, the balance is 100 - 20 + 300 - 250 = 130. Without row 60
    // the result of the loop stands.
    if (row60 != rows.end())
        total["ostkr"] = amountOf(total["ostn"]) - amountOf(total["pzal"]) + amountOf(total["finans"]) -
                         amountOf((*row60)["rasx"]);
    putBack(t, {total}, columns);
}

// The summary cases by material kind; an ordinary report rolls up with row 20 kept as typed, then row
// 10 totals the receipts.
void totals(TreasuryForm& f, db::Table& t, const ReportCondition& shown) {
    if (kindTotals(f, t, shown, true)) return;
    const Fields& columns = f.layout().sumFields;
    // Row 20 has to be read before rollUpCopy, which may overwrite its cells; afterwards the typed
    // amounts could not be recovered from the table.
    const std::vector<db::Record> typed = rowsNumbered(t, shown, kOwnReceipts);
    rollUpCopy(t, shown, columns, f.identity().nkpk, f.env().planRepl);
    // Row 20 goes back before receiptsTotal reads the table, so that row 10 adds the typed amounts
    // and not the rolled-up ones.
    putBack(t, typed, columns);
    receiptsTotal(t, shown, columns);
}

// DK: the receipt rows 20, 30 and 40 go out under the codes 6, 7 and 11; row 10 hands over no
// approved amount; the fields the form has no cells for stay blank.
transfer::TransferLayout transferFile() {
    // Captures nothing, so it can be stored in the layout and outlive this function.
    const auto notTotal = [](const db::Record& r, const ReportIdentity&) {
        return wholeOf(r["nstr"]) != kReceipts;
    };
    transfer::TransferLayout layout = transfer::transferLayout(
        std::string(kForm42), {10,  20,  30,  40,  50,  60,  100, 110, 120, 140, 150, 160, 170, 180, 190,
                               210, 220, 230, 240, 250, 270, 280, 300, 310, 330, 340, 350, 370, 380, 390,
                               400, 430, 450, 460, 480, 490, 510, 520, 530, 540, 550, 570, 580, 590, 600},
        "DK",
        {{"zat", "zat", notTotal},
         {.field = "zatvp", .source = "", .blank = true},
         {"ostn", "ostn"},
         {"pzal", "pzal"},
         {.field = "ozal", .source = "", .blank = true},
         {"ndoch", "ndoch"},
         {"finans", "finans"},
         {"rasx", "rasx"},
         {.field = "kvpz", .source = "", .blank = true},
         {"fakt", "fakt"},
         {.field = "faktz", .source = "", .blank = true},
         {"ostk", "ostkr"}});
    // Replaces the grouping key with the pair of kpk and code. The code of rows 20, 30 and 40
    // follows from the row number and their stored kekv is ignored: row 30 of kpk 5 gets the key 5
    // and 7. Every other row, row 50 included, keeps its own kekv.
    layout.file.keyOf = [](const db::Record& r) -> framework::transfer::GroupKey {
        const std::int64_t nstr = wholeOf(r["nstr"]);
        const std::int64_t kekv = nstr == 20 ? 6 : nstr == 30 ? 7 : nstr == 40 ? 11 : wholeOf(r["kekv"]);
        return {wholeOf(r["kpk"]), kekv};
    };
    layout.byMaterial = true;
    layout.namesLeftOut = true;
    return layout;
}

TreasuryLayout declaration() {
    // Unlike all, this list lacks ostk. It serves as both sumFields and roundFields, so totals
    // works on ostkr and hands no ostk to the roll-up or to putBack.
    const Fields summed = {"zat", "ostn", "pzal", "ndoch", "fakt", "rasx", "finans", "ostkr"};
    const Fields all = {"zat", "ostn", "pzal", "ndoch", "finans", "rasx", "fakt", "ostk", "ostkr"};
    constexpr std::string_view kTail = " -------------------------------------------------------- ";
    auto caption = [&](std::string_view text, int n) {
        return std::string(text) + std::string(kTail) + std::to_string(n);
    };
    TreasuryLayout form{{
        .formName = "4_2_kd",
        .table = std::string(kForm42),
        .c_str_name = "rad42k",
        .columns = withLead(caption("Показники", 1), caption("КЕК", 2), caption("Код рядка", 3),
                            {{"zat", caption("Затверджено кошторисом на рік", 4), 0, 0},
                             {"ostn", caption("Залишок на початок року", 5), 0, 0},
                             {"pzal", caption("Перераховано залишок", 6), 0, 0},
                             {"ndoch", "Нараховано доходів ------------------------ 7", 0, 0},
                             {"finans", caption("Надійшло коштів", 8), 0, 0},
                             {"rasx", caption("Касові видатки усього", 9), 0, 0},
                             {"fakt", caption("Фактичні видатки усього", 10), 0, 0},
                             {"ostkr", caption("Залишок на кінець звітного періоду", 11), 0, 0}}),
        .amountFields = framework::report::amountFields(form42()),
        .sumFields = summed,
        .allKpkFields = all,
        .mergeFields = all,
        .roundFields = summed,
        .div1000Fields = all,
        .nullFields = {"zat", "ostn", "pzal", "finans", "rasx", "fakt", "ostk", "ndoch"},
        .estimateColumns = {"zat", "", "", "ostn"},
        .crossMarks = true,
        .byMaterial = true,
        .alwaysRecipients = true,
        .sendsToK = true,
        .carryUp = framework::report::CarryUp{.policy = framework::report::CarryPolicy::Rebuild,
                                              .key = {"nstr", "tp"}},
    }};
    form.tableDecl = form42();
    form.windowName = "frm42kd";
    form.caption = "Форма №4-2";
    form.currencyOption = true;
    form.valutaKey = "4_2_valuta";
    form.totals = totals;
    // List A opens amounts by code, whatever the row. Separately, zat and finans are named for
    // rows 20 to 50, the same receipt rows that row 10 sums; row 10 is outside that range. The
    // test for the row code answers false for every code.
    form.cellRule = treasuryCellRule(
        {.kekvShownAsX = [](std::int64_t kekv) { return kekv <= 11; },
         .rowCodeOpen = [](std::int64_t) { return false; },
         .amountOpen = [](std::int64_t code, std::int64_t) { return openInListA(code); },
         .rowOpenColumns = {"zat", "finans"},
         .rowOpen = [](std::int64_t nstr) { return nstr >= kOwnReceipts && nstr <= kLastReceipt; },
         .everyRowColumns = {"ostn", "pzal", "ndoch"},
         .totalsOnRowCodeLeave = true});
    // The lists here are written out in full and do not follow all or summed, so a new field must
    // be added to them by hand.
    form.prints = {
        .fields = {"zat", "ostn", "pzal", "ndoch", "finans", "rasx", "fakt", "ostk", "ostkr"},
        .replacementByRow = true,
        .keyFields = {"d_m", "m_k", "oderg", "p_adi_tp", "tp"},
        .layout = "_4_2km_n_2010",
        .groupedLayout = "_4_2km_n_2010",
        .consolidatedFields = {"zat", "ostn", "pzal", "ndoch", "finans", "rasx", "fakt", "ostkr", "ostk"},
        .consolidatedLayout = "a4_2kd",
        .consolidatedYearly = true};
    form.transfer = transferFile();
    form.vorlen = {.files = 3,
                   .cash = "rasx",
                   .actual = "fakt",
                   .blankSubAccount00 = true,
                   .groupRowColumn = "rad42k",
                   .groupsOfBookCodesOnly = true};
    form.kazna = imports::KaznaCells{.financing = "finans",
                                     .cash = "rasx",
                                     .incomeRows = true,
                                     .incomeRowField = "form42k",
                                     .incomeRowTakesCash = true};
    return form;
}

}  // namespace

// The first call builds the layout and later calls return the same object. It is const, because
// every report of this form shares it.
const TreasuryLayout& form42Layout() {
    static const TreasuryLayout form = declaration();
    return form;
}

}  // namespace pelt::reports::treasury
