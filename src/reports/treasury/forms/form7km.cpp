/*
 * Sets up Form 7km: fourteen named cells of receivables and payables with their totals, prints,
 * transfer file and links to Form 7's table. For the summary types, totals gathers rows from other
 * reports and stops. For the rest it works in steps on the same rows, each reading from the table
 * what the one before stored: the roll-up, the optional sums of parts, and row 630. The order
 * matters, because row 630 adds up cells that the earlier steps settle.
 */
#include <map>

#include "framework/report/cells.h"
#include "reports/treasury/cell_rules.h"
#include "reports/treasury/transfer/fund_file.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "reports/treasury/treasury_totals.h"

namespace pelt::reports::treasury {

using Fields = std::vector<std::string>;
using framework::report::CompareOp;
using framework::report::isCrossCell;
using framework::report::ReportCondition;
using framework::report::ReportIdentity;
using framework::report::summedAmountOf;
using framework::report::wholeOf;

namespace {

// Lies above the last exported row, 620, so the total line is not among the rows of the transfer
// file.
constexpr std::int64_t kTotalRow = 630;  // the sum of rows 10 and 20

// The 14 cells in the order every operation walks them.
Fields cells() {
    // The names do not follow the headings: total1_k stands under receivables written off,
    // budget1_k under payables at the start of the year and discard_k under registered
    // obligations. Go by the captions in declaration when choosing a cell.
    return {"begin_d",  "now_d",     "discard_d",    "total1_k", "budget1_k", "ne_budget1_k", "other1_k",
            "total2_k", "budget2_k", "ne_budget2_k", "other2_k", "discard_k", "unfit_k",      "ne_term_k"};
}

// Reads each part through summedAmountOf, as totalRow does, so both steps treat a cell's content
// alike.
db::Decimal partsOf(const db::Record& row, std::initializer_list<const char*> parts) {
    db::Decimal sum;
    for (const char* part : parts) sum += summedAmountOf(row[part]);
    return sum;
}

// With N_USOGO_7 1 the payables at the start of the year and at the report date are the sums of their
// parts.
void sumOfParts(db::Table& t, const ReportCondition& shown) {
    // Both cells are replaced on every row shown, from parts stored in the same row. With
    // ne_budget1_k 40 and other1_k 15, budget1_k becomes 55; with budget2_k 10, ne_budget2_k 20
    // and other2_k 5, total2_k becomes 35.
    for (const db::Record& r : t.fetch(shown.toQuery(t.decl())))
        t.update(r.recno(), {{"budget1_k", partsOf(r, {"ne_budget1_k", "other1_k"})},
                             {"total2_k", partsOf(r, {"budget2_k", "ne_budget2_k", "other2_k"})}});
}

// Row 630 takes, cell by cell, the sum of rows 10 and 20; its crossed cells stay crossed.
void totalRow(db::Table& t, const ReportCondition& shown, const Fields& columns) {
    // Reading a missing column through operator[] creates a fresh Decimal, so when rows 10 and 20
    // are absent, row 630 is still written, with that starting value, and does not keep its old
    // amounts.
    std::map<std::string, db::Decimal> sums;
    std::vector<db::Record> targets;
    // Rows 630 are set aside until the walk ends, because one may come before rows 10 and 20 in
    // the fetched order and would then get incomplete sums. With begin_d 100 in row 10 and 40 in
    // row 20, row 630 gets 140.
    for (const db::Record& r : t.fetch(shown.toQuery(t.decl()))) {
        const std::int64_t nstr = wholeOf(r["nstr"]);
        if (nstr == 10 || nstr == 20)
            for (const std::string& c : columns) sums[c] += summedAmountOf(r[c]);
        if (nstr == kTotalRow) targets.push_back(r);
    }
    for (const db::Record& r : targets) {
        db::FieldValues changed;
        for (const std::string& c : columns)
            if (!isCrossCell(r[c])) changed.emplace_back(c, sums[c]);
        // When every column of the row is crossed the list is empty and no update is sent.
        if (!changed.empty()) t.update(r.recno(), changed);
    }
}

// Types 3, 4 and 5 gather per row number the rows of the KPK (type 3 in the all-KPK view: of every
// KPK) of the types of every class but 0 and 3, of class 1, of class 2, whatever their recipients flag;
// a summary type never takes rows of its own type. The other types roll up, then take the sums of the
// payables' parts and row 630.
void totals(TreasuryForm& f, db::Table& t, const ReportCondition& shown) {
    const ReportIdentity& id = f.identity();
    const Fields& columns = f.layout().sumFields;
    const std::int64_t code = id.naditp;
    if (code >= 3 && code <= 5) {
        // Code 3 accepts any class but 0 and 3, so a class 4 would pass too, which is wider than
        // Form 7's classes 1 and 2. Codes 4 and 5 come down to classes 1 and 2 by subtraction.
        // Excluding the own type keeps an earlier result out of the new sum.
        f.sumSummary(
            t, shown, f.typesPeriod().add("p_adi_tp", code, CompareOp::Ne),
            [code](int cls) { return code == 3 ? cls != 0 && cls != 3 : cls == code - 3; }, columns);
        // A summary ends here, so its row 630 and its payables totals are gathered like its other
        // cells and not recomputed from parts.
        return;
    }
    rollUpCopy(t, shown, columns, id.nkpk, 0);
    // The setting is text. If it does not parse, or parses to a number other than 1, the payables
    // stay as they are after the roll-up. This step has to precede totalRow, which reads budget1_k
    // and total2_k of rows 10 and 20.
    if (const auto usogo = db::Decimal::parse(f.setting("N_USOGO_7")); usogo && *usogo == db::Decimal(1))
        sumOfParts(t, shown);
    totalRow(t, shown, columns);
}

// Form 7's F7 or P7 file from the named cells of rows 10 to 620; kzbd and knbd stay blank.
transfer::TransferLayout transferFile() {
    std::vector<std::int64_t> rows;
    for (std::int64_t n = 10; n <= 620; n += 10) rows.push_back(n);
    const framework::transfer::TransferAmount blank{.field = "", .source = "", .blank = true};
    // Copies the blank template and sets just the field name, so kzbd and knbd keep their places
    // in the record although no cell is read for them.
    auto unfilled = [&blank](const char* field) {
        framework::transfer::TransferAmount a = blank;
        a.field = field;
        return a;
    };
    // The thirteen fields have the same names and order as in Form 7's file, and just the cells
    // behind them differ. Keep the two lists in step.
    transfer::TransferLayout layout = transfer::transferLayout(std::string(kForm7km), rows, "F7",
                                                               {{"dzalr", "begin_d"},
                                                                {"dvid", "now_d"},
                                                                {"dzalk", "discard_d"},
                                                                {"dspis", "total1_k"},
                                                                {"kzalr", "budget1_k"},
                                                                {"kvid", "total2_k"},
                                                                unfilled("kzbd"),
                                                                unfilled("knbd"),
                                                                {"kzalk", "budget2_k"},
                                                                {"kzton", "ne_budget2_k"},
                                                                {"kspis", "other2_k"},
                                                                {"kbdd", "discard_k"},
                                                                {"kind", "unfit_k"}});
    layout.fund = transfer::form7Fund();
    // fund has to be assigned before this line reaches into it. The flag changes on this layout's
    // own copy, so Form 7 keeps the value that form7Fund gives.
    layout.fund->recordPerRow = false;
    return layout;
}

TreasuryLayout declaration() {
    const Fields all = cells();
    // Eleven of the fourteen cells have a grid column. ne_budget1_k, other1_k and ne_term_k have
    // none, yet the first two feed budget1_k when the parts are summed, and all three are in the
    // consolidated statement.
    TreasuryLayout form{{
        .formName = "7_km",
        .table = std::string(kForm7km),
        .c_str_name = "rad7km",
        .columns = withLead(
            "Показники ---------- 1", "КЕК ---------- 2", "Код рядка ---------- 3",
            {{"begin_d", "Дебіторська заборгованність ---------- на початок року ---------- 4"},
             {"now_d",
              "Дебіторська заборгованність ---------- на звітну дату ---------- усього ---------- 5"},
             {"discard_d",
              "Дебіторська заборгованність ---------- на звітну дату ---------- прострочена ---------- 6"},
             {"total1_k",
              "Дебіторська заборованність ---------- на звітну дату ---------- списана ---------- 7"},
             {"budget1_k",
              "Кредиторська заборгованість ---------- на початок року ---------- усього ---------- 8"},
             {"total2_k",
              "Кредиторська заборгованість ---------- на звітну дату ---------- усього ---------- 9"},
             {"budget2_k",
              "Кредиторська заборгованість ---------- на звітну дату ---------- прострочена ---------- "
              "10"},
             {"ne_budget2_k",
              "Кредиторська заборгованість ---------- на звітну дату ---------- термін "
              "оплати якої не настав ---------- 11"},
             {"other2_k",
              "Кредиторська заборгованість ---------- на звітну дату ---------- списана ---------- 12"},
             {"discard_k",
              "Зареєстровані фінансові зобов'язання на кінець звітного періоду ---------- усього "
              "---------- 13"},
             {"unfit_k",
              "Зареєстровані фінансові зобов'язання на кінець звітного періоду ---------- "
              "кредиторська заборгованість ---------- 14"}}),
        .amountFields = framework::report::amountFields(form7km()),
        .sumFields = all,
        .allKpkFields = all,
        .mergeFields = all,
        .roundFields = all,
        .div1000Fields = all,
        .nullFields = all,
        .crossMarks = true,
        .sendsToK = true,
        .carryUp =
            framework::report::CarryUp{.policy = framework::report::CarryPolicy::Rebuild, .key = {"nstr"}},
    }};
    form.tableDecl = form7km();
    form.windowName = "frm7km";
    form.caption = "Форма №7 !!!";
    form.totals = totals;
    // Row 10 is typed in like a KEKV row; the cells from column 9 on are tested on the value typed.
    form.cellRule = treasuryCellRule(
        {.kekvShownAsX = [](std::int64_t kekv) { return kekv == 0; },
         .rowCodeOpen = [](std::int64_t) { return false; },
         .amountOpen = [](std::int64_t code, std::int64_t nstr) { return nstr == 10 || openInListB(code); },
         .crossTestNowColumns = {"total2_k", "budget2_k", "ne_budget2_k", "other2_k", "discard_k",
                                 "unfit_k"}});
    form.prints = {.fields = all,
                   .keyFields = {"d_m", "m_k", "oderg", "p_adi_tp"},
                   .layout = "_7km",
                   .groupedLayout = "7km",
                   .consolidatedFields = all,
                   .consolidatedLayout = "a7km",
                   .consolidatedCaptions = {{"begin_d", "Дебіторська на початок року"},
                                            {"now_d", "Дебіторська на звітну дату"},
                                            {"discard_d", "Дебіторська прострочена"},
                                            {"total1_k", "Дебіторська списана"},
                                            {"budget1_k", "Кредиторська на початок року"},
                                            {"ne_budget1_k", "Кредиторська на початок року небюджетна"},
                                            {"other1_k", "Кредиторська на початок року інша"},
                                            {"total2_k", "Кредиторська на звітну дату"},
                                            {"budget2_k", "Кредиторська прострочена"},
                                            {"ne_budget2_k", "Кредиторська, термін оплати якої не настав"},
                                            {"other2_k", "Кредиторська списана"},
                                            {"discard_k", "Зареєстровані зобов'язання"},
                                            {"unfit_k", "з них кредиторська"},
                                            {"ne_term_k", "Кредиторська, термін якої не настав (інша)"}}};
    form.transfer = transferFile();
    form.vorlenExpenses = false;
    // With sourceTable set, the second name of each pair is a cell of form7kd and not of this
    // table: begin_d is opened from f2r and budget1_k from f9r. Renaming either cell in Form 7
    // therefore means changing this line too.
    form.carryOver = CarryOver{.cells = {{"begin_d", "f2r"}, {"budget1_k", "f9r"}},
                               .periodKinds = {3, 1, 2},
                               .sourceTable = "form7kd"};
    // The KPK's balances of the fund, into a report listed afresh; a special-fund report's opening
    // payables go to ne_budget1_k; row 10 takes the income codes.
    form.debts = imports::DebtRules{.cells = {"begin_d", "budget1_k", "now_d", "total2_k"},
                                    .specialOpeningCredit = "ne_budget1_k",
                                    .clearsReport = true};
    return form;
}

}  // namespace

const TreasuryLayout& form7kmLayout() {
    // Initialised at the first call, and the language guarantees a single initialisation even when
    // several threads arrive together.
    static const TreasuryLayout form = declaration();
    return form;
}

}  // namespace pelt::reports::treasury
