#include "framework/report/cells.h"
#include "reports/treasury/forms/form2_captions.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"

namespace pelt::reports::treasury {

using Fields = std::vector<std::string>;

TreasuryLayout form2Layout() {
    const Fields sum = {"sum_zat", "sum_ostn", "sum_fin",   "sum_plan", "sum_kas",
                        "sum_fak", "sum_ostk", "sum_ostkr", "sum_lim"};
    const Fields all = {"sum_zat", "sum_lim", "sum_ostn", "sum_fin",  "sum_plan",
                        "sum_kas", "sum_fak", "sum_ostk", "sum_ostkr"};
    Fields merge = all;
    merge.pop_back();
    return {
        {
            .formName = "2_kd",
            .table = std::string(kForm2),
            .c_str_name = "rad2k",
            .columns = withLead(
                kName2, kCode2, kRow2,
                {{"sum_zat", "Затверд- жено на звітний рік -------------------------- 4", 0, 0},
                 {"sum_lim", "Затверджено на звітний період (рік) -------------------------- 5", 0, 0},
                 {"sum_ostn", "Залишок на початок звітного року ------------------------------------ 6", 0,
                  0},
                 {"sum_fin",
                  "Надійшло коштів за звітний період (рік) ----------------------------------------- 7", 0,
                  0},
                 {"sum_kas",
                  "Касові видатки за звітний період (рік) ----------------------------------------- 8", 0, 0},
                 {"sum_fak",
                  "Фактичні видатки за звітний період (рік) ------------------------------------------- 9", 0,
                  0},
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
            .carryUp = framework::report::CarryUp{.policy = framework::report::CarryPolicy::Rebuild,
                                                  .key = {"nstr"}},
        },
        TreasuryKind::Form2};
}

}  // namespace pelt::reports::treasury
