/*
 * Describes the report on table kForm44 as one shared layout and supplies the functions that
 * recompute its rows. The layout carries totals as a hook, which works on the rows the given
 * condition selects. That hook first fills the rows, by summary or by roll-up, and then
 * rowTenRules reads the stored rows back to derive row 10, so the two steps cannot change places.
 * The MK transfer file is described separately and groups rows by a key built from the row alone.
 */
#include <algorithm>

#include "framework/report/cells.h"
#include "framework/report/column_commands.h"
#include "reports/treasury/cell_rules.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "reports/treasury/treasury_totals.h"

namespace pelt::reports::treasury {

using Fields = std::vector<std::string>;
using framework::report::ReportCondition;
using framework::report::ReportIdentity;
using framework::report::summedAmountOf;
using framework::report::wholeOf;

namespace {

constexpr std::int64_t kTotal = 10;        // the totals line
constexpr std::int64_t kOwnReceipts = 20;  // the summary of all types leaves it as entered
constexpr std::int64_t kOtherReceipts = 30;
constexpr std::int64_t kExpenditure = 40;  // its cash expenditure enters the end balance

// Used by the sums of row 10 and also handed to the cell rule as rowOpen, so adding a row number
// here changes both the arithmetic and the typing.
bool isReceiptRow(std::int64_t nstr) { return nstr == kOwnReceipts || nstr == kOtherReceipts; }

// Row 10 takes the approved amounts and the receipts of rows 20 and 30 and the end balance; every other
// row's end balance is crossed. Crossed cells count as 0 and row 10's own cross marks are overwritten.
void rowTenRules(db::Table& t, const ReportCondition& shown) {
    // Read once, before any update, so the sums and the balance rest on what the preceding step
    // stored and not on cells changed in the loop below.
    const std::vector<db::Record> rows = t.fetch(shown.toQuery(t.decl()));
    db::Decimal approved, received, cash;
    for (const db::Record& r : rows) {
        const std::int64_t nstr = wholeOf(r["nstr"]);
        if (isReceiptRow(nstr)) {
            approved += summedAmountOf(r["f1"]);
            received += summedAmountOf(r["f4"]);
        }
    }
    // Receipts are summed over every matching row, but the cash comes from the first row 40 found.
    // With no such row, cash keeps its starting value and takes nothing off the balance.
    const auto row40 =
        std::ranges::find_if(rows, [](const db::Record& r) { return wholeOf(r["nstr"]) == kExpenditure; });
    if (row40 != rows.end()) cash = summedAmountOf((*row40)["f5"]);
    for (const db::Record& r : rows) {
        // Each row shown gets a new f7r, so whatever the summary or roll-up put there is replaced:
        // -1, the cross mark, outside row 10 and the balance in it.
        if (wholeOf(r["nstr"]) != kTotal) {
            t.update(r.recno(), {{"f7r", db::Decimal(-1)}});
            continue;
        }
        // f2 and f3 are row 10's own cells. With f2 100, f3 30, receipts of 50 in row 20 and 25 in
        // row 30, and 60 in f5 of row 40, the balance is 100 - 30 + 75 - 60 = 85.
        const db::Decimal balance = summedAmountOf(r["f2"]) - summedAmountOf(r["f3"]) + received - cash;
        t.update(r.recno(), {{"f1", approved}, {"f4", received}, {"f7r", balance}});
    }
}

// The sum of all types keeps row 20 as entered; any other report rolls up (rows 20 and 30 stay out of
// the KEKV totals). Then row 10's rules.
void totals(TreasuryForm& f, db::Table& t, const ReportCondition& shown) {
    const ReportIdentity& id = f.identity();
    const Fields& columns = f.layout().sumFields;
    if (id.naditp == 3) {
        // The copy of row 20 has to be taken before sumSummary runs and put back before
        // rowTenRules, because row 10 adds up row 20's f1 and f4.
        const std::vector<db::Record> entered = rowsNumbered(t, shown, kOwnReceipts);
        f.sumSummary(
            t, shown, f.typesPeriod(), [](int cls) { return summaryClass(3, cls); }, columns);
        putBack(t, entered, columns);
    } else {
        rollUpCopy(t, shown, columns, id.nkpk, f.env().planRepl);
    }
    rowTenRules(t, shown);
}

// MK: every KPK of the type and date, row 20 under code 9; the approved amount and the receipts are
// the last row's of a line, the other cells summed.
transfer::TransferLayout transferFile() {
    transfer::TransferLayout layout = transfer::transferLayout(
        std::string(kForm44), {10,  20,  30,  40,  80,  90,  100, 120, 130, 140, 150, 160, 170, 190, 200,
                               210, 220, 230, 250, 260, 280, 290, 310, 320, 330, 350, 360, 370, 380, 410,
                               430, 440, 460, 470, 490, 500, 510, 520, 530, 550, 560, 570, 580},
        "MK",
        {{.field = "zat", .source = "f1", .lastRow = true},
         {"zatvp", ""},
         {"ostn", "f2"},
         {"pzal", "f3"},
         {"ozal", ""},
         {"ndoch", ""},
         {.field = "finans", .source = "f4", .lastRow = true},
         {"rasx", "f5"},
         {"kvpz", ""},
         {"fakt", "f6"},
         {"faktz", ""},
         {"ostk", "f7r"}});
    // Row 20 gets code 9 whatever its kekv holds. With KPK 5, row 20 gives the key {5, 9} and a
    // row 40 with kekv 2000 gives {5, 2000}. Rows with equal keys share a line, which is where
    // lastRow matters for zat and finans.
    layout.file.keyOf = [](const db::Record& r) -> framework::transfer::GroupKey {
        const std::int64_t nstr = wholeOf(r["nstr"]);
        return {wholeOf(r["kpk"]), nstr == kOwnReceipts ? 9 : wholeOf(r["kekv"])};
    };
    return layout;
}

TreasuryLayout declaration() {
    const Fields summed = {"f1", "f2", "f3", "f4", "f5", "f6", "f7r"};
    const Fields all = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f7r"};
    // Cut by position: the first seven names of all are f1 to f7, without f7r. roundFields is cut
    // the same way to the first six of summed, f1 to f6. A name inserted earlier in either list
    // shifts the cut.
    const Fields stored(all.begin(), all.begin() + 7);
    const std::string tail = " " + std::string(56, '-') + " ";
    auto caption = [&](std::string_view text, int n) { return std::string(text) + tail + std::to_string(n); };
    // The inner braces fill the inherited part of TreasuryLayout, and their designators must keep
    // the order of its declaration. Further members are assigned one by one below.
    TreasuryLayout form{{
        .formName = "4_4_kd",
        .table = std::string(kForm44),
        .c_str_name = "rad44k",
        .columns = withLead(caption("Показники", 1), caption("КЕК", 2), caption("Код рядка", 3),
                            {{"f1", caption("Затверджено кошторисом на рік", 4), 0, 0},
                             {"f2", caption("Залишок на початок року", 5), 0, 0},
                             {"f3", caption("Перераховано залишок", 6), 0, 0},
                             {"f4", caption("Надійшло коштів", 7), 0, 0},
                             {"f5", caption("Касові видатки усього", 8), 0, 0},
                             {"f6", caption("Фактичні видатки усього", 9), 0, 0},
                             {"f7r", caption("Залишок на кінець звітного періоду", 10), 0, 0}}),
        .amountFields = framework::report::amountFields(form44()),
        .sumFields = summed,
        .allKpkFields = all,
        .mergeFields = all,
        .roundFields = Fields(summed.begin(), summed.begin() + 6),
        .div1000Fields = all,
        .nullFields = stored,
        .estimateColumns = {"f1", "", "", "f2"},
        .crossMarks = true,
        .byMaterial = true,
        .alwaysRecipients = true,
        .sendsToK = true,
        .carryUp = framework::report::CarryUp{.policy = framework::report::CarryPolicy::Rebuild,
                                              .key = {"nstr", "tp"}},
    }};
    form.tableDecl = form44();
    form.windowName = "frm44kd";
    form.caption = "Форма №4-4";
    form.materialKind = 1;
    form.totals = totals;
    // Every code below 10 passes the X test here, where Forms 4-5 and 7 test for 0 alone.
    form.cellRule =
        treasuryCellRule({.kekvShownAsX = [](std::int64_t kekv) { return kekv < 10; },
                          .rowCodeOpen = [](std::int64_t) { return false; },
                          .amountOpen = [](std::int64_t code, std::int64_t) { return openInListA(code); },
                          .rowOpenColumns = {"f1", "f4", "f5", "f6", "f7r"},
                          .rowOpen = isReceiptRow,
                          .everyRowColumns = {"f2", "f3"}});
    form.prints = {.fields = all,
                   .keyFields = {"d_m", "m_k", "oderg", "p_adi_tp", "tp", "vuz_tp"},
                   .layout = "_4_4kd_n_2010",
                   .groupedLayout = "_4_4kd_n_2010",
                   .consolidatedFields = all,
                   .consolidatedLayout = "a4_4kd",
                   .consolidatedCaptions = {{"f1", "Затверджено кошторисом на рік"},
                                            {"f2", "Залишок на початок року"},
                                            {"f3", "Перераховано залишок"},
                                            {"f4", "Надійшло коштів"},
                                            {"f5", "Касові видатки усього"},
                                            {"f6", "Фактичні видатки усього"},
                                            {"f7", "Залишок на кінець періоду"},
                                            {"f7r", "Залишок на кінець звітного періоду"}}};
    form.transfer = transferFile();
    form.kazna = imports::KaznaCells{.financing = "f4", .cash = "f5", .receiptsOnRow20 = true};
    return form;
}

}  // namespace

const TreasuryLayout& form44Layout() {
    static const TreasuryLayout form = declaration();
    return form;
}

}  // namespace pelt::reports::treasury
