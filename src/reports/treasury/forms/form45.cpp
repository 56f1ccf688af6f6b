/*
 * Describes Form 4-5 by combining its own columns and captions with the headings, export rows,
 * totals and limit rule it shares with Form 2. declaration assembles the layout, transferFile
 * supplies the export that goes into it, and form45Layout hands out the one finished object. The
 * calculation runs in form2Totals, stored here as the totals hook, so a change to that function
 * reaches this form as well.
 */
#include "framework/report/cells.h"
#include "reports/treasury/cell_rules.h"
#include "reports/treasury/forms/form2_shared.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"

namespace pelt::reports::treasury {

using Fields = std::vector<std::string>;

namespace {

// F: Form 2's file name, rows and limit rule, without the opening balance.
transfer::TransferLayout transferFile() {
    // Each entry names the field of the file and then the cell it is read from. The two names
    // agree except for sum_ostk, which is read from sum_ostkr.
    return transfer::transferLayout(std::string(kForm45), form2ExportRows(), "F",
                                    {{"sum_zat", "sum_zat"},
                                     {"sum_lim", "sum_lim", form2LimitKekv},
                                     {"sum_fin", "sum_fin"},
                                     {"sum_kas", "sum_kas"},
                                     {"sum_fak", "sum_fak", notYearly},
                                     {"sum_ostk", "sum_ostkr"}});
}

TreasuryLayout declaration() {
    // Seven field lists below use this order. sumFields is spelled out separately with the same
    // six cells but sum_lim last, so a cell added here has to be added there too if it is to be
    // summed.
    const Fields six = {"sum_zat", "sum_lim", "sum_fin", "sum_kas", "sum_fak", "sum_ostkr"};
    TreasuryLayout form{{
        .formName = "4_5_kd",
        .table = std::string(kForm45),
        .c_str_name = "rad45k",
        .columns = withLead(
            kName2, kCode2, kRow2,
            {{"sum_zat", "Затверд- жено на звітний рік -------------------------- 4", 0, 0},
             {"sum_lim", "Затверджено на звітний період (рік) -------------------------- 5", 0, 0},
             {"sum_fin",
              "Надійшло коштів за звітний період (рік) ----------------------------------------- 6", 0, 0},
             {"sum_kas", "Касові видатки за звітний період (рік) ----------------------------------------- 7",
              0, 0},
             {"sum_fak",
              "Фактичні видатки за звітний період (рік) ------------------------------------------- 8", 0, 0},
             {"sum_ostkr",
              "Залишок на кінець звітного періоду (року) ---------------------------------------- 9", 0, 0}}),
        .amountFields = framework::report::amountFields(form45()),
        .sumFields = {"sum_zat", "sum_fin", "sum_kas", "sum_fak", "sum_ostkr", "sum_lim"},
        .allKpkFields = six,
        .mergeFields = six,
        .roundFields = six,
        .div1000Fields = six,
        .nullFields = six,
        .estimateColumns = {"sum_zat", "sum_lim", "", "sum_ostn"},
        .crossMarks = true,
        .sendsToK = true,
        .sendsToParus = true,
        .carryUp =
            framework::report::CarryUp{.policy = framework::report::CarryPolicy::Rebuild, .key = {"nstr"}},
    }};
    form.tableDecl = form45();
    form.windowName = "frm45kd";
    form.caption = "Форма № 4-5";
    form.materialKind = 1;
    form.totals = form2Totals;
    // Whether an amount is open depends on the row's code alone. The lambda ignores the row
    // number, so no row gets an exception by number as row 10 does in Form 7.
    form.cellRule =
        treasuryCellRule({.kekvShownAsX = [](std::int64_t kekv) { return kekv == 0; },
                          .rowCodeOpen = [](std::int64_t) { return false; },
                          .amountOpen = [](std::int64_t code, std::int64_t) { return openInListA(code); }});
    form.prints = {.fields = six,
                   .replacementLimit = "sum_lim",
                   .keyFields = {"d_m", "oderg", "m_k", "p_adi_tp"},
                   .layout = "_4_5km_2010",
                   .groupedLayout = "_4_5km_2010",
                   .groupPrintWithKpkGroup = true,
                   .consolidatedFields = six,
                   .consolidatedLayout = "a4_5kd",
                   .consolidatedYearly = true,
                   .sheetBlocks = form2SheetBlocks("sum_ostkr"),
                   .sheetTitle = "Форма № 4-5",
                   .sheetYearly = true};
    form.transfer = transferFile();
    form.vorlen = {.files = 3, .cash = "sum_kas", .actual = "sum_fak", .received = "sum_fin"};
    return form;
}

}  // namespace

const TreasuryLayout& form45Layout() {
    // A function-local static, so declaration runs once, at the first call, and later calls return
    // the same object.
    static const TreasuryLayout form = declaration();
    return form;
}

}  // namespace pelt::reports::treasury
