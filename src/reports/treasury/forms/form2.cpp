/*
 * Declares Form 2 and holds the rules that other forms borrow through form2_shared.h.
 * declaration() gathers columns, cell rule, prints, transfer and import settings into one layout,
 * which form2Layout builds once and shares. The layout names form2Totals as its totalling step,
 * and that function reads its columns back from the layout of whatever form it is called for, so
 * it holds no column list of its own. The end balance sum_ostkr is worked out during totalling,
 * which is why some of the column lists treat it apart.
 */
#include <algorithm>
#include <array>

#include "framework/report/cells.h"
#include "framework/report/column_commands.h"
#include "framework/report/column_operations.h"
#include "reports/treasury/cell_rules.h"
#include "reports/treasury/forms/form2_shared.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "reports/treasury/treasury_totals.h"

namespace pelt::reports::treasury {

using Fields = std::vector<std::string>;
using framework::report::ReportCondition;
using framework::report::ReportIdentity;
using framework::report::wholeOf;

// The totals; with plan replacement on, the limit is the limit total's and stays out of the roll-up.
void form2Totals(TreasuryForm& f, db::Table& t, const ReportCondition& shown) {
    const ReportIdentity& id = f.identity();
    const std::int64_t code = id.naditp;
    // A copy, because the layout is shared and the limit column may have to come out. This happens
    // before the summary branch, so with plan replacement types 3 to 5 are summed without the
    // limit too.
    std::vector<std::string> columns = f.layout().sumFields;
    if (f.env().planRepl == 1) std::erase(columns, std::string("sum_lim"));
    // The summary types are added up from other reports' types and leave here, so neither the
    // limit total nor the remainder formula below runs for them.
    if (code >= 3 && code <= 5) {
        f.sumTypes(t, shown, columns);
        return;
    }
    const TypeClasses types = f.classes();
    // Takes the place of the limit column erased above. It runs only when the report's own type is
    // of a class that summary type 3 takes in.
    if (f.env().planRepl == 1 && summaryClass(3, classOf(types, code)))
        limitTotal(t, rowsOfClasses(
                          t, f.periodOf(id.nkpk), types, [](int cls) { return summaryClass(3, cls); },
                          {"nstr", "sum_lim"}));
    // The remainders (opening + received - spent) on the same copy the roll-up totals.
    const framework::report::BalanceFormula remainder{
        "sum_ostkr", {{"sum_ostn", 1}, {"sum_fin", 1}, {"sum_kas", -1}}, true};
    // One copy serves both steps, so the remainders need not be written to the table first.
    // Opening 1200, received 5000 and spent 4700 leave 1500.
    rollUpCopy(t, shown, columns, id.nkpk, f.env().planRepl, &remainder);
}

// Code 0, the total line, is in the list, while 2240 is not. The identity is unused and is there
// to fit the signature the transfer layout expects of a condition.
bool form2LimitKekv(const db::Record& r, const ReportIdentity&) {
    // The KEKV codes whose approved-for-the-period amount the transfer file hands over.
    constexpr std::array<std::int64_t, 10> kLimitKekv = {2110, 2120, 2220, 2230, 2270,
                                                         2281, 2282, 2700, 0,    5000};
    return std::ranges::find(kLimitKekv, wholeOf(r["kekv"])) != kLimitKekv.end();
}

// An mk of 3 stands for the year.
bool notYearly(const db::Record&, const ReportIdentity& id) { return id.mk != 3; }

// Not every tenth row goes out: 80 and 150, for instance, are left out. The currency form keeps a
// separate list, so a change here does not reach it.
std::vector<std::int64_t> form2ExportRows() {
    return {50,  60,  70,  90,  100, 110, 120, 130, 140, 160, 170, 180, 190, 200, 220,
            230, 250, 260, 280, 290, 300, 320, 330, 340, 350, 380, 400, 410, 430, 440,
            460, 470, 480, 490, 500, 520, 530, 540, 550, 580, 590, 600, 620, 630, 640};
}

namespace {

// Six amounts pair a column with itself; the end balance pairs sum_ostk with sum_ostkr, the
// remainder that form2Totals works out. The limit and the actual expenditure also depend on a
// condition.
transfer::TransferLayout transferFile() {
    transfer::TransferLayout layout = transfer::transferLayout("form2", form2ExportRows(), "F",
                                                               {{"sum_zat", "sum_zat"},
                                                                {"sum_lim", "sum_lim", form2LimitKekv},
                                                                {"sum_ostn", "sum_ostn"},
                                                                {"sum_fin", "sum_fin"},
                                                                {"sum_kas", "sum_kas"},
                                                                {"sum_fak", "sum_fak", notYearly},
                                                                {"sum_ostk", "sum_ostkr"}});
    layout.thousandsAtStart = true;
    layout.cashColumn = "sum_kas";
    return layout;
}

TreasuryLayout declaration() {
    // The same nine columns as in `all`, in another order; a new amount column has to be added to
    // both.
    const Fields sum = {"sum_zat", "sum_ostn", "sum_fin",   "sum_plan", "sum_kas",
                        "sum_fak", "sum_ostk", "sum_ostkr", "sum_lim"};
    const Fields all = {"sum_zat", "sum_lim", "sum_ostn", "sum_fin",  "sum_plan",
                        "sum_kas", "sum_fak", "sum_ostk", "sum_ostkr"};
    Fields merge = all;
    // Drops sum_ostkr, which must therefore stay last in `all`: with another column at the end,
    // that one would silently leave the merge and null lists instead.
    merge.pop_back();
    TreasuryLayout form{{
        .formName = "2_kd",
        .table = std::string(kForm2),
        .c_str_name = "rad2k",
        .columns = withLead(
            kName2, kCode2, kRow2,
            {{"sum_zat", "Затверд- жено на звітний рік -------------------------- 4", 0, 0},
             {"sum_lim", "Затверджено на звітний період (рік) -------------------------- 5", 0, 0},
             {"sum_ostn", "Залишок на початок звітного року ------------------------------------ 6", 0, 0},
             {"sum_fin",
              "Надійшло коштів за звітний період (рік) ----------------------------------------- 7", 0, 0},
             {"sum_kas", "Касові видатки за звітний період (рік) ----------------------------------------- 8",
              0, 0},
             {"sum_fak",
              "Фактичні видатки за звітний період (рік) ------------------------------------------- 9", 0, 0},
             {"sum_ostkr",
              "Залишок на кінець звітного періоду (року) ---------------------------------------- 10", 0,
              0}}),
        .amountFields = framework::report::amountFields(form2()),
        .sumFields = sum,
        .allKpkFields = all,
        .mergeFields = merge,
        .roundFields = all,
        .div1000Fields = all,
        .nullFields = merge,
        .estimateColumns = {"sum_zat", "sum_lim", "", "sum_ostn"},
        .crossMarks = true,
        .sendsToK = true,
        .sendsToParus = true,
        .carryUp =
            framework::report::CarryUp{.policy = framework::report::CarryPolicy::Rebuild, .key = {"nstr"}},
    }};
    form.tableDecl = form2();
    form.windowName = "frm2kd";
    form.caption = "Форма № 2";
    form.totals = form2Totals;
    // The row code and the amounts follow different lists, so a code ending in 0 may be open for
    // one and closed for the other. A code such as 2111 has a ones digit and is open for both.
    // Code 0, the total line, is the one shown as X.
    form.cellRule =
        treasuryCellRule({.kekvShownAsX = [](std::int64_t kekv) { return kekv == 0; },
                          .rowCodeOpen = openInListB,
                          .amountOpen = [](std::int64_t code, std::int64_t) { return openInListA(code); }});
    // The limit named here is the column that form2Totals keeps out of the roll-up under plan
    // replacement; the two have to agree.
    form.prints = {.fields = form2PrintFields(),
                   .replacementLimit = "sum_lim",
                   .keyFields = {"d_m", "oderg", "m_k", "p_adi_tp"},
                   .layout = "_2km_2010",
                   .groupedLayout = "_2km_2010",
                   .groupPrintWithKpkGroup = true,
                   .consolidatedFields = {"sum_plan", "sum_lim", "sum_zat", "sum_kas", "sum_fin", "sum_ostn",
                                          "sum_ostkr", "sum_fak"},
                   .consolidatedLayout = "a2kd",
                   .consolidatedYearly = true,
                   .sheetBlocks = form2SheetBlocks("sum_ostkr")};
    form.transfer = transferFile();
    form.cashFile = true;
    form.vorlen = {.files = 3,
                   .cash = "sum_kas",
                   .actual = "sum_fak",
                   .received = "sum_fin",
                   .expenseSubAccountPage = text::CodePage::Cp866};
    form.kazna = imports::KaznaCells{.financing = "sum_fin", .cash = "sum_kas"};
    return form;
}

}  // namespace

// Built at the first call and kept until the program ends, so callers may hold the reference. It
// is shared by all of them and stays const.
const TreasuryLayout& form2Layout() {
    static const TreasuryLayout form = declaration();
    return form;
}

}  // namespace pelt::reports::treasury
