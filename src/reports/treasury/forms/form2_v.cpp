/*
 * Declares the currency version of Form 2, where amounts stand side by side in foreign currency
 * and in hryvnias. The layout is assembled once by declaration() from the column lists, prints and
 * transfer settings, and it names totals() as the step that sums a report. Two hryvnia end
 * balances exist: sum_ostkr, derived after the roll-up, and sum_ostk, which is rolled up like any
 * other amount. Much of the difference between the column lists comes from which of the two they
 * take. Captions, hryvnia print columns and sheet blocks are shared with Form 2.
 */
#include <algorithm>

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

namespace {

void totals(TreasuryForm& f, db::Table& t, const ReportCondition& shown) {
    const framework::report::ReportIdentity& id = f.identity();
    // A reference is enough, as no column is taken out here, with or without plan replacement.
    const Fields& columns = f.layout().sumFields;
    // Type 3 alone is handled as a summary in this form; types 4 and 5, which form2Totals also
    // sums from other types, go through the ordinary roll-up here. The return skips both balance
    // steps.
    if (id.naditp == 3) {
        f.sumSummary(
            t, shown, f.typesPeriod(), [](int cls) { return summaryClass(3, cls); }, columns);
        return;
    }
    // Must come before the roll-up: sum_ostk_v is among the summed columns, so the rows need their
    // balances before the groups are totalled from them.
    framework::report::seterest(t, shown, "sum_ostn_v", "sum_fin_v", "sum_kas_v", "sum_ostk_v", 2, "sum_kur");
    rollUpCopy(t, shown, columns, id.nkpk, f.env().planRepl);
    // The hryvnia remainder is not rolled up: the code rows take it from their rolled-up amounts.
    framework::report::seterest(t, shown, "sum_ostn", "sum_fin", "sum_kas", "sum_ostkr", 0);
}

constexpr const char* kCurrencyFields[] = {"sum_zat_v", "sum_plan_v", "sum_lim_v",  "sum_ostn_v", "sum_fin_v",
                                           "sum_kas_v", "sum_fak_v",  "sum_ostk_v", "sum_kur"};

// Starts from the nine hryvnia columns shared with Form 2 and appends the nine currency ones,
// eighteen print fields in all. The order is hryvnia first, then currency.
TreasuryPrints prints() {
    TreasuryPrints p{.fields = form2PrintFields(),
                     .replacedFields = 9,
                     .keyFields = {"d_m", "m_k", "oderg", "p_adi_tp"},
                     .layout = "_2kd_v",
                     .groupedLayout = "2kd_v",
                     .yearlyHeadingOnReportDate = true,
                     .consolidatedFields = {"sum_plan", "sum_lim", "sum_zat", "sum_kas", "sum_fin",
                                            "sum_ostn", "sum_ostk", "sum_ostkr", "sum_fak"},
                     .consolidatedLayout = "a2kd",
                     .consolidatedInCurrency = true,
                     .sheetBlocks = form2SheetBlocks("sum_ostk")};
    for (const char* f : kCurrencyFields) p.fields.emplace_back(f);
    // Eight currency blocks follow the seven hryvnia ones. sum_plan_v is printed but has no block
    // here, just as sum_plan has none among the shared blocks.
    for (const char* f : {"sum_zat_v", "sum_lim_v", "sum_ostn_v", "sum_fin_v", "sum_kas_v", "sum_fak_v",
                          "sum_ostk_v", "sum_kur"})
        p.sheetBlocks.emplace_back(f, "");
    return p;
}

// Hands over seventeen amounts, each under its own column name and without a condition, so unlike
// in Form 2 the limit and the yearly actual expenditure are not held back. The end balance is
// sum_ostk; sum_ostkr does not go out.
transfer::TransferLayout transferFile() {
    std::vector<framework::transfer::TransferAmount> amounts;
    for (const char* f : {"sum_zat", "sum_lim", "sum_plan", "sum_ostn", "sum_fin", "sum_kas", "sum_fak",
                          "sum_ostk", "sum_zat_v", "sum_lim_v", "sum_plan_v", "sum_ostn_v", "sum_fin_v",
                          "sum_kas_v", "sum_fak_v", "sum_ostk_v", "sum_kur"})
        amounts.push_back({f, f});
    // The rows are this form's own and differ from form2ExportRows: they begin at 40 where Form 2
    // begins at 50, and a new row has to be entered in each list separately. `amounts` is moved
    // from and must not be used afterwards.
    transfer::TransferLayout layout = transfer::transferLayout(
        "form2_v", {40,  50,  60,  80,  90,  100, 110, 120, 130, 140, 150, 160, 170, 180, 200, 210, 220,
                    230, 240, 250, 270, 280, 290, 310, 320, 340, 350, 360, 370, 400, 420, 430, 440, 460,
                    470, 480, 500, 510, 520, 530, 540, 550, 570, 580, 590, 600, 620, 640, 650},
        "F", std::move(amounts));
    layout.thousandsAtStart = true;
    layout.divides = true;
    return layout;
}

TreasuryLayout declaration() {
    // Seventeen columns, without sum_ostkr. As this is also the list of summed fields, adding it
    // here would roll up a balance that totals() derives from amounts already rolled up.
    const Fields list = {"sum_zat",    "sum_lim",   "sum_ostn",  "sum_fin",    "sum_plan",   "sum_kas",
                         "sum_fak",    "sum_ostk",  "sum_zat_v", "sum_lim_v",  "sum_ostn_v", "sum_fin_v",
                         "sum_plan_v", "sum_kas_v", "sum_fak_v", "sum_ostk_v", "sum_kur"};
    // Merging takes sum_ostkr in as well, eighteen columns, whereas Form 2 leaves it out of its
    // merge list.
    Fields merge = list;
    merge.push_back("sum_ostkr");
    Fields round = list;
    // Rounding takes sum_ostkr in place of sum_ostk, the balance whose caption shows kopecks as
    // well. Whole names are compared, so sum_ostk_v is not touched.
    std::replace(round.begin(), round.end(), std::string("sum_ostk"), std::string("sum_ostkr"));
    Fields div = round;
    // Dividing by a thousand needs both balances, otherwise one of them would stay in another unit
    // than the rest of the row.
    div.push_back("sum_ostk");
    TreasuryLayout form{{
        .formName = "2_kd_v",
        .table = std::string(kForm2V),
        .c_str_name = "rad2k_v",
        .columns = withLead(
            kName2, kCode2, kRow2,
            {{"sum_zat", "Затверд- жено коштори- сом на рік -------------------------- 4", 0, 0},
             {"sum_lim", "Ліміти асигнувань звітного періоду ----------------------------- 5", 0, 0},
             {"sum_ostn_v",
              "Залишок на початок року ------------------------------------ ін. валюьна "
              "---------------------- 6",
              0, 0},
             {"sum_ostn",
              "Залишок на початок року ------------------------------------ грн. ---------------------- "
              "7",
              0, 0},
             {"sum_fin_v",
              "Надійшло коштів за звітний період ----------------------------------------- ін. валютна "
              "----------------------- 8",
              0, 0},
             {"sum_fin",
              "Надійшло коштів за звітний період ----------------------------------------- грн. "
              "------------------------- 9",
              0, 0},
             {"sum_kur",
              "Курсова різниця -------------------------------- грн. "
              "-------------------------------------- "
              "10",
              0, 0},
             {"sum_kas_v",
              "Касові видатки ------------------------------- ін. валюта "
              "--------------------------------------------- 11",
              0, 0},
             {"sum_kas",
              "Касові видатки ----------------------------------------- грн. "
              "------------------------------  "
              "12",
              0, 0},
             {"sum_fak_v",
              "Фактичні видатки ------------------------------------------ ін. валюта "
              "------------------------------ 13",
              0, 0},
             {"sum_fak",
              "Фактичні видатки ------------------------------------------- грн. "
              "----------------------------------------  14",
              0, 0},
             {"sum_ostk_v",
              "Залишок на цінець звітного періоду -------------------------------------- ін. валюта "
              "--------------------------- 15",
              0, 0},
             {"sum_ostkr",
              "Залишок на кінець звітного періоду ---------------------------------------- грн. "
              "----------------------------------------- 16",
              0, 0},
             {"sum_ostk",
              "Залишок на кінець звітного періоду ---------------------------------------- грн.коп. "
              "----------------------------------------- 17",
              0, 0}}),
        .amountFields = framework::report::amountFields(form2_v()),
        .sumFields = list,
        .allKpkFields = list,
        .mergeFields = merge,
        .roundFields = round,
        .div1000Fields = div,
        .nullFields = list,
        .estimateColumns = {"sum_zat", "sum_plan", "sum_lim", "sum_ostn"},
        .crossMarks = true,
        .sendsToK = true,
        .sendsToParus = true,
        .carryUp =
            framework::report::CarryUp{.policy = framework::report::CarryPolicy::Rebuild, .key = {"nstr"}},
    }};
    form.tableDecl = form2_v();
    // The same window name as Form 2 uses, so it does not tell the two forms apart; formName and
    // table do.
    form.windowName = "frm2kd";
    form.caption = "Форма № 2 - валютна";
    form.yearlyTitle = false;
    form.totals = totals;
    // Row code and amounts both follow list B, while Form 2 opens its amounts by list A. No code
    // is shown as X, since kekvShownAsX keeps its default. With crossTestOnEnter off, the cross is
    // tested on the value at the event, so a cell crossed or uncrossed while being edited is
    // judged by its new state.
    form.cellRule =
        treasuryCellRule({.rowCodeOpen = openInListB,
                          .amountOpen = [](std::int64_t code, std::int64_t) { return openInListB(code); },
                          .totalsOnRowCodeLeave = true,
                          .crossClosesRowCode = true,
                          .crossTestOnEnter = false});
    form.prints = prints();
    form.transfer = transferFile();
    form.vorlen = {
        .files = 2, .cash = "sum_kas", .actual = "sum_fak", .received = "sum_fin", .currency = true};
    return form;
}

}  // namespace

// Built once at the first call and shared as const, so the reference stays valid until the program
// ends.
const TreasuryLayout& form2vLayout() {
    static const TreasuryLayout form = declaration();
    return form;
}

}  // namespace pelt::reports::treasury
