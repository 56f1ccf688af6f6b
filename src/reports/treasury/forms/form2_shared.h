#pragma once
// What Form 2, Form 2 in currency and Form 4-5 share: the captions of the leading columns, the hryvnia print
// columns and the hryvnia blocks of the consolidated workbook.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::reports::treasury {

class TreasuryForm;

// The totals of Form 2, which Form 4-5 keeps too: the summary types, the limit total with plan
// replacement, the end balances and the roll-up of the layout's sum fields.
void form2Totals(TreasuryForm& f, db::Table& t, const framework::report::ReportCondition& shown);
// The transfer file's export rows and the codes whose limit it hands over.
std::vector<std::int64_t> form2ExportRows();
bool form2LimitKekv(const db::Record& r, const framework::report::ReportIdentity& id);
// The actual expenditure goes out for every period but the year.
bool notYearly(const db::Record& r, const framework::report::ReportIdentity& id);

constexpr std::string_view kName2 =
    "Показники ---------------------------------------------------------------- 1";
constexpr std::string_view kCode2 = "Код економіч- ноЇ класи- фікаціЇ видатків ------------------- 2";
constexpr std::string_view kRow2 = "Код рядка ---------------- 3";

inline std::vector<std::string> form2PrintFields() {
    return {"sum_zat", "sum_plan", "sum_lim",  "sum_ostn", "sum_fin",
            "sum_kas", "sum_fak",  "sum_ostk", "sum_ostkr"};
}

inline std::vector<std::pair<std::string, std::string>> form2SheetBlocks(std::string endBalance) {
    return {{"sum_zat", "Затверджено кошторисом на рік"},
            {"sum_lim", "Ліміти асигнувань звітного періоду"},
            {"sum_ostn", "Залишок на початок року"},
            {"sum_fin", "Надійшло коштів за звітний період"},
            {"sum_kas", "Касові видатки"},
            {"sum_fak", "Фактичні видатки"},
            {std::move(endBalance), "Залишок на кінець звітного періоду"}};
}

}  // namespace pelt::reports::treasury
