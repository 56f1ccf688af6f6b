#include "reports/treasury/cell_rules.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"

namespace pelt::reports::treasury {

namespace {

// The older window on Form 7.1's table: the live form's cells, totals, prints, import and carry-over,
// with no cross marks of its own, every cell open that is not crossed, "КПК+" in every view, no totals
// of its own accord on closing, and ten rows in its Z1/S1 file.
TreasuryLayout declaration() {
    TreasuryLayout form = form71Layout();
    form.formName = "7_kd_1";
    form.windowName = "frm7km1";
    form.crossMarks = false;
    form.allKpkEveryView = true;
    form.totalsOnClosing = false;
    form.cellRule = treasuryCellRule({.kekvShownAsX = [](std::int64_t kekv) { return kekv == 0; },
                                      .rowCodeOpen = [](std::int64_t) { return false; },
                                      .amountOpen = [](std::int64_t, std::int64_t) { return true; }});
    form.transfer = transfer::transferLayout(
        std::string(kForm7km1), {10, 20, 30, 50, 60, 70, 100, 110, 120, 140}, "Z1",
        {{"dzalr", "f1"}, {"dvid", "f2r"}, {"kzalr", "f3"}, {"kvid", "f4r"}, {"kbdd", "f5"}, {"kind", "f6"}});
    form.transfer.fund = form71Layout().transfer.fund;
    return form;
}

}  // namespace

const TreasuryLayout& form7kd1Layout() {
    static const TreasuryLayout form = declaration();
    return form;
}

}  // namespace pelt::reports::treasury
