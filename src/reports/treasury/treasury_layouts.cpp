#include <algorithm>
#include <array>

#include "framework/report/cells.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"

namespace pelt::reports::treasury {
namespace {

using Fields = std::vector<std::string>;

// The leading three grid columns, the same in every form but for the captions.
std::vector<TreasuryColumn> withLead(std::string_view nameCaption, std::string_view codeCaption,
                                     std::string_view rowCaption, std::vector<TreasuryColumn> amounts) {
    std::vector<TreasuryColumn> columns = {{"cname", std::string(nameCaption), 1, 40},
                                           {"kekv", std::string(codeCaption), 2, 8},
                                           {"nstr", std::string(rowCaption), 3, 6}};
    for (TreasuryColumn& c : amounts) {
        c.number = static_cast<int>(columns.size()) + 1;
        c.width = 14;
        columns.push_back(std::move(c));
    }
    return columns;
}

constexpr std::string_view kName2 =
    "Показники ---------------------------------------------------------------- 1";
constexpr std::string_view kCode2 = "Код економіч- ноЇ класи- фікаціЇ видатків ------------------- 2";
constexpr std::string_view kRow2 = "Код рядка ---------------- 3";

TreasuryLayout form2Layout() {
    const Fields sum = {"sum_zat", "sum_ostn", "sum_fin",   "sum_plan", "sum_kas",
                        "sum_fak", "sum_ostk", "sum_ostkr", "sum_lim"};
    const Fields all = {"sum_zat", "sum_lim", "sum_ostn", "sum_fin",  "sum_plan",
                        "sum_kas", "sum_fak", "sum_ostk", "sum_ostkr"};
    Fields merge = all;
    merge.pop_back();
    return {
        .kind = TreasuryKind::Form2,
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
    };
}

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
        .kind = TreasuryKind::Form2V,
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
              "Залишок на початок року ------------------------------------ грн. ---------------------- 7", 0,
              0},
             {"sum_fin_v",
              "Надійшло коштів за звітний період ----------------------------------------- ін. валютна "
              "----------------------- 8",
              0, 0},
             {"sum_fin",
              "Надійшло коштів за звітний період ----------------------------------------- грн. "
              "------------------------- 9",
              0, 0},
             {"sum_kur",
              "Курсова різниця -------------------------------- грн. -------------------------------------- "
              "10",
              0, 0},
             {"sum_kas_v",
              "Касові видатки ------------------------------- ін. валюта "
              "--------------------------------------------- 11",
              0, 0},
             {"sum_kas",
              "Касові видатки ----------------------------------------- грн. ------------------------------  "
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
    };
}

TreasuryLayout form41Layout() {
    const Fields all = {"zat", "ostn", "pzal", "ndoch", "finans", "rasx",
                        "zal", "kvpz", "fakt", "faktz", "ostkr",  "ostk"};
    const Fields round(all.begin(), all.begin() + 10);
    constexpr std::string_view kTail = " ------------------------------------------------------ ";
    auto caption = [&](std::string_view text, int n) {
        return std::string(text) + std::string(kTail) + std::to_string(n);
    };
    return {
        .kind = TreasuryKind::Form41,
        .formName = "4_1_kd",
        .table = std::string(kForm41),
        .c_str_name = "rad41k",
        .columns = withLead(
            caption("Показники", 1), caption("КЕКВ", 2), caption("Код рядка", 3),
            {{"zat", caption("Затверджено кошторисом на рік", 4), 0, 0},
             {"ostn", caption("Залишок на початок року", 5), 0, 0},
             {"pzal", caption("Перераховано залишок", 6), 0, 0},
             {"zal", "Отримано залишок  ---------------------------------   7", 0, 0},
             {"ndoch", caption("Нараховано доходів", 8), 0, 0},
             {"finans", caption("Надійшло коштів", 9), 0, 0},
             {"rasx", caption("Касові видатки -------------------- усього", 10), 0, 0},
             {"kvpz",
              caption(
                  "Касові видатки -------------------- направлено на погашення заборгова- ності загального "
                  "фонду",
                  11),
              0, 0},
             {"fakt", caption("Фактичні видатки ------------------ усього", 12), 0, 0},
             {"faktz",
              caption("Фактичні видатки -------------------- проведені за видатками загального фонду", 13), 0,
              0},
             {"ostkr", caption("Залишок на кінець звітного періоду", 14), 0, 0}}),
        .amountFields = framework::report::amountFields(form41()),
        .sumFields = all,
        .allKpkFields = all,
        .mergeFields = all,
        .roundFields = round,
        .div1000Fields = all,
        .nullFields = all,
    };
}

const std::array<TreasuryLayout, 3>& layouts() {
    static const std::array<TreasuryLayout, 3> all = {form2Layout(), form2vLayout(), form41Layout()};
    return all;
}

}  // namespace

const TreasuryLayout& treasuryLayout(TreasuryKind kind) { return layouts()[static_cast<std::size_t>(kind)]; }

std::optional<TreasuryKind> treasuryKindOf(std::string_view formName) {
    for (const TreasuryLayout& l : layouts())
        if (l.formName == formName) return l.kind;
    return std::nullopt;
}

framework::report::ReportFormDecl treasuryDecl(TreasuryKind kind) {
    const TreasuryLayout& s = treasuryLayout(kind);
    framework::report::ReportFormDecl decl{
        .formName = s.formName, .vuz_name = s.table, .c_str_name = s.c_str_name};
    switch (kind) {
        case TreasuryKind::Form2:
            decl.c_koshto = {"sum_zat", "sum_lim", "", "sum_ostn"};
            break;
        case TreasuryKind::Form2V:
            decl.c_koshto = {"sum_zat", "sum_plan", "sum_lim", "sum_ostn"};
            break;
        case TreasuryKind::Form41:
            decl.c_koshto = {"zat", "", "", "ostn"};
            break;
    }
    decl.carryUp =
        framework::report::CarryUp{.policy = framework::report::CarryPolicy::Rebuild, .key = {"nstr"}};
    decl.l_corr_for_x = true;
    decl.l_set_null = true;
    decl.is_send_to_k = true;
    decl.is_to_parus = kind != TreasuryKind::Form41;
    return decl;
}

}  // namespace pelt::reports::treasury
