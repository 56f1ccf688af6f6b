/*
 * Joins the date's rows of marka_vuz to their brand rows, adds the previous-year figures and has
 * the letter map's formulas computed over the result. lines() does the join for both
 * evaluationSet() and evaluate(), and evaluate() commits the results together with the corrected
 * row numbers. lines() and brandSetRecord() use the same record layout, and lines() writes some of
 * its fields by position. The weighting pairs made from one column table serve both the
 * previous-year figures and the summing over subordinates.
 */
#include "reports/branch/brand_report.h"

#include <algorithm>
#include <memory>

#include "platform/db/container.h"
#include "platform/db/transaction.h"
#include "reports/branch/brand_map.h"
#include "reports/branch/period_figures.h"
#include "reports/branch/report_dates.h"
#include "reports/branch/weighted_quality.h"

namespace pelt::reports::branch {

namespace {

using framework::consolidation::Combine;

// How the brand report's columns combine over organisations and over the dates of a period: the
// qualities, the calorific value and the price of a tonne are the means weighted by their group's volume;
// every other column is added, and the shares and deviations the book computes are computed again.
constexpr std::array<framework::consolidation::CombineRule<std::string_view>, 38> kBrandColumns = {{
    {"v_p_zol", Combine::WeightedBy, "v_p_obsyag"},     {"v_p_sirka", Combine::WeightedBy, "v_p_obsyag"},
    {"v_p_vol", Combine::WeightedBy, "v_p_obsyag"},     {"v_f_zol", Combine::WeightedBy, "v_f_obsyag"},
    {"v_f_sirka", Combine::WeightedBy, "v_f_obsyag"},   {"v_f_vol", Combine::WeightedBy, "v_f_obsyag"},
    {"p_p_zol", Combine::WeightedBy, "p_p_obsyag"},     {"p_p_sirka", Combine::WeightedBy, "p_p_obsyag"},
    {"p_p_vol", Combine::WeightedBy, "p_p_obsyag"},     {"p_f_zol", Combine::WeightedBy, "p_f_obsyag"},
    {"p_f_sirka", Combine::WeightedBy, "p_f_obsyag"},   {"p_f_vol", Combine::WeightedBy, "p_f_obsyag"},
    {"g_p_zol", Combine::WeightedBy, "g_p_obsyag"},     {"g_p_sirka", Combine::WeightedBy, "g_p_obsyag"},
    {"g_p_vol", Combine::WeightedBy, "g_p_obsyag"},     {"g_f_zol", Combine::WeightedBy, "g_f_obsyag"},
    {"g_f_sirka", Combine::WeightedBy, "g_f_obsyag"},   {"g_f_vol", Combine::WeightedBy, "g_f_obsyag"},
    {"t_p_zol", Combine::WeightedBy, "t_p_obsyag"},     {"t_p_sirka", Combine::WeightedBy, "t_p_obsyag"},
    {"t_p_vol", Combine::WeightedBy, "t_p_obsyag"},     {"t_f_zol", Combine::WeightedBy, "t_f_obsyag"},
    {"t_f_sirka", Combine::WeightedBy, "t_f_obsyag"},   {"t_f_vol", Combine::WeightedBy, "t_f_obsyag"},
    {"t_p_kal", Combine::WeightedBy, "t_p_obsyag"},     {"t_f_kal", Combine::WeightedBy, "t_f_obsyag"},
    {"t_p_cin", Combine::WeightedBy, "t_p_obsyag"},     {"t_f_cin", Combine::WeightedBy, "t_f_obsyag"},
    {"g_p_cin", Combine::WeightedBy, "g_p_obsyag"},     {"g_f_cin", Combine::WeightedBy, "g_f_obsyag"},
    {"vtv_p_cin", Combine::WeightedBy, "vtv_p_obsyag"}, {"vtv_f_cin", Combine::WeightedBy, "vtv_f_obsyag"},
    {"vtv_p_zol", Combine::WeightedBy, "vtv_p_obsyag"}, {"vtv_p_sirka", Combine::WeightedBy, "vtv_p_obsyag"},
    {"vtv_p_vol", Combine::WeightedBy, "vtv_p_obsyag"}, {"vtv_f_zol", Combine::WeightedBy, "vtv_f_obsyag"},
    {"vtv_f_sirka", Combine::WeightedBy, "vtv_f_obsyag"}, {"vtv_f_vol", Combine::WeightedBy, "vtv_f_obsyag"},
}};

constexpr std::array<std::string_view, 4> kLineFields = {"nstr", "pkey", "cname", "is_sum"};

// Keeps the first column of each input name, in column order. Two codes that share a name read one
// field of the set, so a second entry would sum the same fact again and put a duplicate name in
// the layout.
std::vector<InputSum> distinctInputs() {
    std::vector<InputSum> sums;
    for (const auto& input : brandInputs())
        if (std::none_of(sums.begin(), sums.end(), [&](const InputSum& s) { return s.name == input.name; }))
            sums.push_back({input.summed, input.name});
    return sums;
}

// Positions run 0-3 for the line fields, 4-157 for the 154 values, 158-185 for the 28 inputs and
// 186-339 for the formulas. lines() finds the inputs by counting, so moving a block here means
// changing firstInput there.
std::shared_ptr<const db::Layout> evaluationLayout() {
    std::vector<std::string> fields(kLineFields.begin(), kLineFields.end());
    for (const auto& value : brandValues()) fields.emplace_back(value.field);
    for (const auto& input : brandInputSums()) fields.emplace_back(input.name);
    for (const auto& value : brandValues()) fields.push_back("@" + std::string(value.field));
    return std::make_shared<const db::Layout>("marka_vuz", std::move(fields));
}

db::Query rowsWithin(DateRange range) {
    return {.where = "datvz >= :first AND datvz <= :last",
            .params = {{"first", db::DateText{text::toStorageText(range.first)}, "datvz"},
                       {"last", db::DateText{text::toStorageText(range.last)}, "datvz"}}};
}

}  // namespace

// Integer division takes the month back to the start of its quarter: month 8 gives 7 / 3 * 3 + 1 =
// 7, so the range runs from the first of month 7 to the last day of month 9 in the year before.
// The day of `date` plays no part.
DateRange quarterYearBefore(text::Date date) {
    const int firstMonth = (date.month - 1) / 3 * 3 + 1;
    return {{date.year - 1, firstMonth, 1}, text::lastDayOfMonth({date.year - 1, firstMonth + 2, 1})};
}

framework::formula::RowPlan brandPlan(int passes) {
    framework::formula::RowPlan plan = planOf("marka_vuz", brandLetterMap());
    plan.passes = passes;
    plan.roundCells = true;
    plan.writeBack = true;
    const auto map = brandLetterMap();
    // The set number in an alias is the column's place in the map counted from 1, so these names
    // are right only while the map stays in column-number order.
    for (std::size_t k = 0; k < map.size(); ++k)
        plan.aliases.emplace_back("lc" + std::to_string(k + 1) + "." + std::string(map[k].code),
                                  std::string(map[k].code));
    return plan;
}

std::vector<std::string_view> brandValueFields() { return computedValues(brandLetterMap()); }

std::span<const InputSum> brandInputSums() {
    static const auto sums = distinctInputs();
    return sums;
}

// Groups the range's rows by brand and has periodFigures combine each group. A brand with no rows
// in the range gets no entry, which lines() turns into zeros.
std::map<std::string, std::vector<db::Decimal>, std::less<>> previousYearFigures(
    const db::Table& report, DateRange range, const std::map<std::string, db::Record, std::less<>>& book) {
    std::map<std::string, std::vector<db::Record>, std::less<>> dated;
    // Rows whose brand is not in `book` are dropped here, which is why book.find() below can be
    // dereferenced without a test.
    for (auto& row : report.fetch(rowsWithin(range)))
        if (book.contains(row["marka_spr"].text()))
            dated[std::string(row["marka_spr"].text())].push_back(std::move(row));
    std::vector<std::string_view> fields;
    for (const auto& input : brandInputSums()) fields.push_back(input.summed);
    std::map<std::string, std::vector<db::Decimal>, std::less<>> figures;
    for (const auto& [key, rows] : dated)
        figures.emplace(key, periodFigures(rows, fields, {brandQualityPairs(), qualityRanges()},
                                           rowNumber(book.find(key)->second)));
    return figures;
}

BrandReport::BrandReport(db::Container& branch, text::Date date)
    : LetterMapReport(branch, date, *findPullForm("marka_zvit"), brandLetterMap()),
      book_(db::Table::stored(branch, "marka_spr")) {}

std::vector<db::Record> BrandReport::evaluationSet() const { return lines(nullptr); }

// Gives one record for each row of the date that has a brand row, numbered by the brand row and
// not by the number stored in the report. Rows whose stored number differs are only noted in
// `renumbered`; nothing is written here, so evaluationSet() can pass null and share the work.
std::vector<db::Record> BrandReport::lines(std::vector<Renumbered>* renumbered) const {
    std::map<std::string, db::Record, std::less<>> book;
    for (auto& row : book_.fetch()) book.emplace(std::string(row["pkey"].text()), std::move(row));
    const auto lastYear = previousYearFigures(report_, quarterYearBefore(date_), book);
    const auto inputs = brandInputSums();
    static const auto layout = evaluationLayout();
    const auto values = brandValues();
    // The fields by position, looked up once: a value in the report row and in the set, its memo in the
    // brand row and in the set; the inputs follow the values in the set.
    struct Place {
        std::size_t report, set, memo, formula;
    };
    std::vector<Place> places;
    const std::size_t firstInput = kLineFields.size() + values.size();
    std::vector<db::Record> rows;
    for (const auto& value : report_.fetch(rowsOfDate(date_))) {
        const auto found = book.find(value["marka_spr"].text());
        if (found == book.end()) continue;
        const auto& line = found->second;
        if (renumbered != nullptr && !(value["nstr"] == db::Value(rowNumber(line))))
            renumbered->push_back({value.recno(), rowNumber(line)});
        // The positions need the layouts of a report row and a brand row, so the first matched
        // pair fills the table and the later rows rely on having the same layouts.
        if (places.empty())
            for (const auto& column : values)
                places.push_back({value.layout().at(column.field), layout->at(column.field),
                                  line.layout().at(column.memo),
                                  layout->at("@" + std::string(column.field))});
        db::Record row(layout);
        row["nstr"] = rowNumber(line);
        row["pkey"] = value["pkey"];
        row["cname"] = line["cname"];
        row["is_sum"] = value["is_sum"];
        for (const Place& place : places) {
            row.at(place.set) = value.at(place.report).decimal();
            row.at(place.formula) = line.at(place.memo);
        }
        // The figures stand in the order of brandInputSums(), as the inputs do in the layout, so
        // one index serves both sides.
        const auto sums = lastYear.find(value["marka_spr"].text());
        for (std::size_t i = 0; i < inputs.size(); ++i)
            row.at(firstInput + i) = sums == lastYear.end() ? db::Decimal() : sums->second[i];
        rows.push_back(std::move(row));
    }
    // The passes visit rows in this order and formulas see results already placed in their cells,
    // so the order can change what is computed.
    sortByRowNumber(rows);
    return rows;
}

// lines() runs while the arguments of runPlan are made, so `renumbered` is complete before the
// loop reads it. The commit comes after both the results and the row numbers. It does not depend
// on failures reported in `result`; the caller has to look at them.
framework::formula::RunResult BrandReport::evaluate() {
    static const auto plan = brandPlan();
    db::Transaction transaction(branch_);
    std::vector<Renumbered> renumbered;
    auto result = framework::formula::runPlan(plan, report_, lines(&renumbered), &parsed_);
    for (const auto& row : renumbered) report_.update(row.recno, {{"nstr", row.nstr}});
    transaction.commit();
    return result;
}

std::span<const QualityPair> brandQualityPairs() {
    static const std::vector<QualityPair> pairs = weightedPairs(kBrandColumns);
    return pairs;
}

SumSteps BrandReport::sumSteps() const {
    return {.book = "marka_spr",
            .link = "marka_spr",
            .qualities = QualityRows{brandQualityPairs(), qualityRanges()}};
}

db::Record brandSetRecord() {
    static const auto layout = evaluationLayout();
    return db::Record(layout);
}

framework::formula::RunResult evaluateOnce(db::Table& report, std::vector<db::Record>& rows) {
    static const auto plan = brandPlan(0);
    return framework::formula::computePlan(plan, report, rows);
}

// The qualifier is needed: without it the name would resolve to this member, which takes no
// arguments.
int BrandReport::addFromBook() { return branch::addFromBook(report_, book_, date_, "marka_spr", "nstr"); }

// Looks only at the report's rows, so a row whose brand is hidden counts as well. The date
// condition is bracketed so that the AND applies to the whole of it.
bool BrandReport::hasLine(std::string_view brandKey) const {
    auto query = rowsOfDate(date_);
    query.where = "marka_spr = :brand AND (" + query.where + ")";
    query.params.push_back({"brand", db::Value(brandKey), "marka_spr"});
    return report_.count(query) > 0;
}

}  // namespace pelt::reports::branch
