#include "reports/balance/balance_prints.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "framework/annex/date_words.h"
#include "framework/imports/outside_table.h"
#include "framework/print/heading_words.h"
#include "framework/report/cells.h"
#include "platform/text/trim.h"
#include "reports/balance/balance_launcher.h"
#include "reports/balance/balance_totals.h"
#include "reports/balance/poza_form.h"

namespace pelt::reports::balance {

namespace {

using framework::report::amountOf;
using lotrix::MemoryType;
using lotrix::MemoryValue;

constexpr std::int64_t kLastBudgetRow = 480;

print::PrintColumn money(std::string name, std::string caption, std::string number) {
    return {.name = std::move(name),
            .caption = std::move(caption),
            .number = std::move(number),
            .width = 0,
            .format = "%16.2f",
            .align = print::Align::Right};
}

std::chrono::year_month_day ymdOf(text::Date date) { return framework::imports::ymd(date); }

print::PrintTable titleTable(const BalanceForm& form) {
    const text::Date date = form.identity().ddate;
    BalanceTitle title = balanceTitle(date);
    if (form.identity().naditp != 1) {
        const text::Date next = framework::annex::nextDay(date);
        title.m = next.month;
        title.MyQuarter = print::periodPhrase((next.month + 2) / 3);
    }
    return {.name = "val",
            .fields = {{"MyDay", MemoryType::Text},
                       {"MyMonth", MemoryType::Text},
                       {"MyMonthN", MemoryType::Integer},
                       {"MyYear", MemoryType::Text},
                       {"MyQuarter", MemoryType::Text},
                       {"m", MemoryType::Integer},
                       {"plus_god", MemoryType::Integer}},
            .rows = {{title.MyDay, title.MyMonth, title.MyMonthN, title.MyYear, title.MyQuarter, title.m,
                      title.plus_god}}};
}

bool emptyAmounts(const db::Record& row, bool crossCountsEmpty) {
    for (const std::string_view field : kAmountFields) {
        const db::Decimal v = amountOf(row[field]);
        if (!v.isZero() && !(crossCountsEmpty && v.isCross())) return false;
    }
    return true;
}

// The breakdown's columns over the print table poza, its closing balance in `closing`.
print::TableBand breakdownBand(int year, std::string closing, std::string bold) {
    return {.source = "poza",
            .columns = {{.name = "nstr",
                         .caption = "№ з/п",
                         .number = "1",
                         .width = 0,
                         .format = {},
                         .align = print::Align::Center},
                        {.name = "cname",
                         .caption = "Назва рахунку позабалансового обліку",
                         .number = "2",
                         .width = 100,
                         .format = {},
                         .align = print::Align::Left},
                        money("f1", "Залишок на 01.01." + std::to_string(year), "3"),
                        money("f2", "Надходження", "4"),
                        money("f3", "Вибуття", "5"),
                        money(std::move(closing), "Залишок на кінець звітного періоду (року)", "6")},
            .boldField = std::move(bold)};
}

print::PrintTable listingTable(bool withKpkFields) {
    print::PrintTable table{.name = "listing",
                            .fields = {{"nstr", MemoryType::Integer},
                                       {"cnamestr", MemoryType::Text},
                                       {"cname", MemoryType::Text},
                                       {"beg", MemoryType::Number},
                                       {"end", MemoryType::Number},
                                       {"endr", MemoryType::Number},
                                       {"a_p", MemoryType::Integer}},
                            .rows = {}};
    if (withKpkFields)
        for (const char* name : {"ctype", "p_bal_type"}) table.fields.push_back({name, MemoryType::Text});
    if (withKpkFields)
        for (const char* name : {"is_group", "is_sum", "lbold"})
            table.fields.push_back({name, MemoryType::Logical});
    return table;
}

print::PrintJob listingJob(print::PrintTable listing, const BalanceForm& form, std::string_view typeName) {
    print::PrintJob job{.layout = "a_balance", .tables = {}, .bands = {}, .requisites = {}};
    job.tables.push_back(std::move(listing));
    job.tables.push_back({.name = "val",
                          .fields = {{"_date", MemoryType::Date}, {"_adi_tp", MemoryType::Text}},
                          .rows = {{ymdOf(form.identity().ddate), std::string(typeName)}}});
    job.bands.push_back({.source = "listing",
                         .columns = {{.name = "nstr",
                                      .caption = "Код рядка",
                                      .number = "1",
                                      .width = 0,
                                      .format = {},
                                      .align = print::Align::Center},
                                     {.name = "cnamestr",
                                      .caption = "Найменування рядка",
                                      .number = "2",
                                      .width = 40,
                                      .format = {},
                                      .align = print::Align::Left},
                                     {.name = "cname",
                                      .caption = "Організація / КПК",
                                      .number = "3",
                                      .width = 60,
                                      .format = {},
                                      .align = print::Align::Left},
                                     money("beg", "На початок року", "4"),
                                     money("endr", "На кінець періоду", "5")},
                         .boldField = {}});
    return job;
}

}  // namespace

print::PrintJob balancePrintJob(const BalanceForm& form, std::string_view layout) {
    const bool budget = form.identity().naditp == 1;
    print::PrintTable rows{.name = "balance",
                           .fields = {{"a_p", MemoryType::Integer},
                                      {"ctype", MemoryType::Text},
                                      {"nstr", MemoryType::Integer},
                                      {"p_bal_type", MemoryType::Text},
                                      {"cname", MemoryType::Text},
                                      {"is_group", MemoryType::Logical},
                                      {"beg", MemoryType::Number},
                                      {"end", MemoryType::Number},
                                      {"endr", MemoryType::Number},
                                      {"is_sum", MemoryType::Logical},
                                      {"gr", MemoryType::Integer},
                                      {"d", MemoryType::Date},
                                      {"lbold", MemoryType::Logical}},
                           .rows = {}};
    std::vector<std::pair<std::int64_t, std::vector<MemoryValue>>> ordered;
    for (const db::Record& row : form.rows()) {
        const BookRow* book = form.bookRowOf(row);
        const BookGroup* group = form.groupOf(row);
        if (book == nullptr || group == nullptr || (budget && book->nstr > kLastBudgetRow)) continue;
        ordered.push_back(
            {book->nstr,
             {group->kind, group->name, static_cast<std::int32_t>(book->nstr), book->groupKey, book->name,
              book->isGroup, amountOf(row["beg"]), amountOf(row["end"]), amountOf(row["endr"]),
              row["is_sum"].logical(), 0, ymdOf(form.identity().ddate), book->bold}});
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [nstr, values] : ordered) rows.rows.push_back(std::move(values));
    print::PrintJob job{.layout = layout.empty() ? (budget ? "balance" : "balance_2") : std::string(layout),
                        .tables = {},
                        .bands = {},
                        .requisites = {}};
    job.tables.push_back(std::move(rows));
    job.tables.push_back(titleTable(form));
    job.bands.push_back({.source = "balance",
                         .columns = {{.name = "cname",
                                      .caption = "АКТИВ / ПАСИВ",
                                      .number = "1",
                                      .width = 100,
                                      .format = {},
                                      .align = print::Align::Left},
                                     {.name = "nstr",
                                      .caption = "Код рядка",
                                      .number = "2",
                                      .width = 0,
                                      .format = {},
                                      .align = print::Align::Center},
                                     money("beg", "На початок звітного року", "3"),
                                     money("endr", "На кінець звітного періоду (року)", "4")},
                         .boldField = "lbold"});
    return job;
}

print::PrintTable sheetTable(const BalanceForm& form) {
    std::map<std::int64_t, db::Decimal> endr;
    for (const db::Record& row : form.rows())
        if (const BookRow* book = form.bookRowOf(row)) endr.try_emplace(book->nstr, amountOf(row["endr"]));
    print::PrintTable bbb{.name = "bbb", .fields = {}, .rows = {{}}};
    for (const int number : kSheetRows) {
        bbb.fields.push_back({"r" + std::to_string(number), MemoryType::Number});
        const auto found = endr.find(number);
        const bool filled = number != 690 && number != 750 && found != endr.end();
        bbb.rows.front().push_back(filled ? found->second : db::Decimal());
    }
    return bbb;
}

print::PrintJob sheetPrintJob(const BalanceForm& form) {
    return {
        .layout = "obor13_2", .tables = {sheetTable(form), titleTable(form)}, .bands = {}, .requisites = {}};
}

print::PrintJob subordinatesListingJob(const BalanceForm& form,
                                       const std::vector<SubordinateBalance>& subordinates,
                                       std::string_view typeName, bool keepEmpty) {
    std::vector<std::pair<std::int64_t, std::vector<MemoryValue>>> rows;
    for (const SubordinateBalance& sub : subordinates)
        for (const db::Record& row : sub.rows) {
            const BookRow* book = sub.books.row(row["p_bal_spr"].text());
            if (book == nullptr || book->nstr == 0 || (!keepEmpty && emptyAmounts(row, true))) continue;
            rows.push_back({book->nstr,
                            {static_cast<std::int32_t>(book->nstr), book->name, sub.org.name,
                             amountOf(row["beg"]), amountOf(row["end"]), amountOf(row["endr"]), 0}});
        }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    print::PrintTable listing = listingTable(false);
    for (auto& [nstr, values] : rows) listing.rows.push_back(std::move(values));
    return listingJob(std::move(listing), form, typeName);
}

print::PrintJob kpkListingJob(const BalanceForm& form, const db::Table& kpkBook, std::string_view typeName,
                              bool keepEmpty) {
    std::map<std::int64_t, std::string> names;
    for (const db::Record& k : kpkBook.fetch())
        names.try_emplace(framework::report::wholeOf(k["kpk"]),
                          std::string(text::trimBlanks(k["ckpk"].text())));
    framework::report::ReportCondition taken;
    taken.add("p_adi_tp", form.identity().naditp)
        .add("datvz", db::DateText{text::toStorageText(form.identity().ddate)})
        .add("kpk", 0, framework::report::CompareOp::Gt);
    const bool budget = form.identity().naditp == 1;
    std::vector<std::tuple<std::int64_t, std::int64_t, std::vector<MemoryValue>>> rows;
    for (const db::Record& row : form.table().fetch(taken.toQuery(form.table().decl()))) {
        const std::int64_t kpk = framework::report::wholeOf(row["kpk"]);
        const auto name = names.find(kpk);
        const BookRow* book = form.bookRowOf(row);
        const BookGroup* group = form.groupOf(row);
        if (name == names.end() || book == nullptr || group == nullptr) continue;
        if ((budget && book->nstr > kLastBudgetRow) || (!keepEmpty && emptyAmounts(row, false))) continue;
        rows.emplace_back(
            book->nstr, kpk,
            std::vector<MemoryValue>{
                static_cast<std::int32_t>(book->nstr), book->name, std::to_string(kpk) + " " + name->second,
                amountOf(row["beg"]), amountOf(row["end"]), amountOf(row["endr"]), group->kind, group->name,
                book->groupKey, book->isGroup, row["is_sum"].logical(), row["lbold"].logical()});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    print::PrintTable listing = listingTable(true);
    for (auto& row : rows) listing.rows.push_back(std::move(std::get<2>(row)));
    return listingJob(std::move(listing), form, typeName);
}

LauncherPrint do_rep_bal(const BalanceForm& form, const db::Table& pbalance) {
    const text::Date date = form.identity().ddate;
    LauncherPrint out;
    out.balance = balancePrintJob(form, date.month == 12 && date.day == 31 ? "balance" : "balanceM");
    std::int64_t nMax = 0;
    for (const db::Record& r : pbalance.fetch()) nMax = std::max(nMax, framework::report::wholeOf(r["nstr"]));
    framework::report::ReportCondition report;
    report.add("p_adi_tp", 1)
        .add("datvz", db::DateText{text::toStorageText(date)})
        .add("kpk", form.identity().nkpk);
    print::PrintTable rows{.name = "poza",
                           .fields = {{"cname", MemoryType::Text},
                                      {"datvz", MemoryType::Date},
                                      {"nstr", MemoryType::Integer},
                                      {"f1", MemoryType::Number},
                                      {"f2", MemoryType::Number},
                                      {"f3", MemoryType::Number},
                                      {"f4", MemoryType::Number},
                                      {"f4r", MemoryType::Number},
                                      {"MyDay", MemoryType::Text},
                                      {"MyYear", MemoryType::Text},
                                      {"MyMonth", MemoryType::Text},
                                      {"nMax", MemoryType::Integer},
                                      {"gr", MemoryType::Integer}},
                           .rows = {}};
    for (const db::Record& r : pbalance.fetch(report.toQuery(pbalance.decl(), "nstr")))
        rows.rows.push_back({std::string(text::trimBlanks(r["cname"].text())), ymdOf(date),
                             static_cast<std::int32_t>(framework::report::wholeOf(r["nstr"])),
                             amountOf(r["f1"]), amountOf(r["f2"]), amountOf(r["f3"]), amountOf(r["f4"]),
                             amountOf(r["f4r"]), print::rightAligned10(date.day),
                             print::rightAligned10(date.year), print::genitiveMonth(date.month),
                             static_cast<std::int32_t>(nMax), 0});
    out.breakdownEmpty = rows.rows.empty();
    out.breakdown = {.layout = "obor13_22", .tables = {}, .bands = {}, .requisites = {}};
    out.breakdown.tables.push_back(std::move(rows));
    out.breakdown.tables.push_back(sheetTable(form));
    out.breakdown.tables.push_back(titleTable(form));
    out.breakdown.bands.push_back(breakdownBand(date.year, "f4r", {}));
    return out;
}

std::string nominativeMonth(int month) {
    static const std::array<const char*, 12> names = {"Січень",   "Лютий",   "Березень", "Квітень",
                                                      "Травень",  "Червень", "Липень",   "Серпень",
                                                      "Вересень", "Жовтень", "Листопад", "Грудень"};
    return month >= 1 && month <= 12 ? names[static_cast<std::size_t>(month - 1)] : std::string();
}

print::PrintJob pozaPrintJob(const PozaForm& form) {
    const text::Date date = form.identity().ddate;
    const std::vector<db::Record> shown = form.rows();
    std::int64_t nMax = 0;
    for (const db::Record& row : shown) nMax = std::max(nMax, framework::report::wholeOf(row["nstr"]));
    print::PrintTable rows{.name = "poza",
                           .fields = {{"cname", MemoryType::Text},
                                      {"datvz", MemoryType::Date},
                                      {"nstr", MemoryType::Integer},
                                      {"f1", MemoryType::Number},
                                      {"f2", MemoryType::Number},
                                      {"f3", MemoryType::Number},
                                      {"f4", MemoryType::Number},
                                      {"MyDay", MemoryType::Text},
                                      {"MyYear", MemoryType::Text},
                                      {"MyMonth", MemoryType::Text},
                                      {"nMax", MemoryType::Integer},
                                      {"gr", MemoryType::Integer},
                                      {"lbold", MemoryType::Logical}},
                           .rows = {}};
    for (const db::Record& row : shown) {
        const auto nstr = framework::report::wholeOf(row["nstr"]);
        rows.rows.push_back({std::string(text::trimBlanks(row["cname"].text())), ymdOf(date),
                             static_cast<std::int32_t>(nstr), amountOf(row["f1"]), amountOf(row["f2"]),
                             amountOf(row["f3"]), amountOf(row["f4r"]), print::rightAligned10(date.day),
                             print::rightAligned10(date.year), nominativeMonth(date.month),
                             static_cast<std::int32_t>(nMax), 0, nstr == nMax});
    }
    print::PrintJob job{.layout = "poza_balance", .tables = {}, .bands = {}, .requisites = {}};
    job.tables.push_back(std::move(rows));
    job.bands.push_back(breakdownBand(date.year, "f4", "lbold"));
    return job;
}

const framework::report::FormDeclaration& balanceDeclaration() {
    static const framework::report::FormDeclaration decl{
        .formName = "balance2",
        .table = "balance",
        .columns = {{"beg", "На початок звітного року", 1}, {"endr", "На кінець звітного періоду (року)", 2}},
        .amountFields = {"beg", "endr"}};
    return decl;
}

}  // namespace pelt::reports::balance
