#include <algorithm>

#include "framework/report/cells.h"
#include "reports/treasury/forms/form2_captions.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"

namespace pelt::reports::treasury {

using Fields = std::vector<std::string>;

TreasuryLayout form2vLayout() {
    const Fields list = {"sum_zat",    "sum_lim",   "sum_ostn",  "sum_fin",    "sum_plan",   "sum_kas",
                         "sum_fak",    "sum_ostk",  "sum_zat_v", "sum_lim_v",  "sum_ostn_v", "sum_fin_v",
                         "sum_plan_v", "sum_kas_v", "sum_fak_v", "sum_ostk_v", "sum_kur"};
    Fields merge = list;
    merge.push_back("sum_ostkr");
    Fields round = list;
    std::replace(round.begin(), round.end(), std::string("sum_ostk"), std::string("sum_ostkr"));
    Fields div = round;
    div.push_back("sum_ostk");
    return {
        {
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
            .carryUp = framework::report::CarryUp{.policy = framework::report::CarryPolicy::Rebuild,
                                                  .key = {"nstr"}},
        },
        TreasuryKind::Form2V};
}

}  // namespace pelt::reports::treasury
