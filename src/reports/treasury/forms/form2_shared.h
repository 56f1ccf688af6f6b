#pragma once
// What Form 2 and Form 2 in currency share: the captions of the leading columns, the hryvnia print
// columns and the hryvnia blocks of the consolidated workbook.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelt::reports::treasury {

constexpr std::string_view kName2 =
    "Показники ---------------------------------------------------------------- 1";
constexpr std::string_view kCode2 = "Код економіч- ноЇ класи- фікаціЇ видатків ------------------- 2";
constexpr std::string_view kRow2 = "Код рядка ---------------- 3";

inline std::vector<std::string> form2PrintFields() {
    return {"sum_zat", "sum_plan", "sum_lim",  "sum_ostn", "sum_fin",
            "sum_kas", "sum_fak",  "sum_ostk", "sum_ostkr"};
}

inline std::vector<std::pair<std::string, std::string>> form2SheetBlocks() {
    return {{"sum_zat", "Затверджено кошторисом на рік"},
            {"sum_lim", "Ліміти асигнувань звітного періоду"},
            {"sum_ostn", "Залишок на початок року"},
            {"sum_fin", "Надійшло коштів за звітний період"},
            {"sum_kas", "Касові видатки"},
            {"sum_fak", "Фактичні видатки"},
            {"sum_ostk", "Залишок на кінець звітного періоду"}};
}

}  // namespace pelt::reports::treasury
