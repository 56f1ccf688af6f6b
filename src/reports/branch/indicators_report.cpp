/*
 * Joins the stored indicator values of a date with the lines and formulas of the indicator book
 * and with the actuals of a year before. The joined rows live only in memory, and the displayed
 * lines are drawn from the same set, so the two cannot disagree about which rows exist or how they
 * are ordered. Changes such as rounding, scaling and clearing go the other way, through the base
 * class to named value columns.
 */
#include "reports/branch/indicators_report.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/db/transaction.h"
#include "reports/branch/report_dates.h"

namespace pelt::reports::branch {

namespace {

constexpr std::array<std::string_view, 6> kLineFields = {"nstr",  "pkey",          "kod",
                                                         "cname", "vid_marka_spr", "is_sum"};

// Builds the record shape of the joined set: the line's fields, then the value columns, then the
// formula columns. A column without a formula adds only its value field, so no empty field name
// gets in.
std::shared_ptr<const db::Layout> evaluationLayout() {
    std::vector<std::string> fields(kLineFields.begin(), kLineFields.end());
    for (const auto& column : kIndicatorColumns) fields.emplace_back(column.value);
    for (const auto& column : kIndicatorColumns)
        if (!column.formula.empty()) fields.emplace_back(column.formula);
    return std::make_shared<const db::Layout>("tep_zvit", std::move(fields));
}

struct Facts {
    db::Decimal fact;
    db::Decimal share;
};

// The values rounding keeps to whole amounts and zeroing clears (the balance only rounded).
constexpr std::array<std::string_view, 5> kRounded = {"sum_plan", "ppyt_vaga", "sum_zvit", "zpyt_vaga",
                                                      "zal"};
// Leaves out "zal", which is why clearing the report keeps the balance although rounding changes
// it.
constexpr std::array<std::string_view, 4> kZeroed = {"sum_plan", "ppyt_vaga", "sum_zvit", "zpyt_vaga"};

}  // namespace

// An empty date stays empty. 29 February has no counterpart in a common year and becomes the 28th:
// 29 February 2024 gives 28 February 2023.
text::Date yearBefore(text::Date date) {
    if (date.isEmpty()) return date;
    text::Date before{date.year - 1, date.month, date.day};
    if (before.month == 2 && before.day == 29 && !text::isLeapYear(before.year)) before.day = 28;
    return before;
}

IndicatorsReport::IndicatorsReport(db::Container& branch, text::Date date)
    : LetterMapReport(branch, date, *findPullForm("tep_zvit"), kIndicatorColumns),
      book_(db::Table::stored(branch, "tep_spr")) {}

std::vector<db::Record> IndicatorsReport::evaluationSet() const {
    std::map<std::string, db::Record, std::less<>> book;
    for (auto& row : book_.fetch()) book.emplace(std::string(row["pkey"].text()), row);
    // Last year's reported sum and share by indicator key. Several rows of one indicator are added
    // together, so 30 and 20 give 50, whatever brand they carry.
    std::map<std::string, Facts, std::less<>> lastYear;
    for (const auto& row : report_.fetch(rowsOfDate(yearBefore(date_)))) {
        auto& facts = lastYear[std::string(row["tep_spr"].text())];
        facts.fact += row["sum_zvit"].decimal();
        facts.share += row["zpyt_vaga"].decimal();
    }
    // One layout is shared by all rows of the set instead of being built for each.
    const auto layout = evaluationLayout();
    std::vector<db::Record> rows;
    for (const auto& value : report_.fetch(rowsOfDate(date_))) {
        const auto found = book.find(value["tep_spr"].text());
        // A value whose indicator is no longer in the book has no formulas or name to show, so it
        // is left out of the evaluation and of the displayed lines.
        if (found == book.end()) continue;
        const auto& line = found->second;
        db::Record row(layout);
        row["nstr"] = rowNumber(value);
        row["pkey"] = value["pkey"];
        row["kod"] = line["kod"];
        row["cname"] = line["cname"];
        row["vid_marka_spr"] = value["vid_marka_spr"];
        row["is_sum"] = value["is_sum"];
        const auto facts = lastYear.find(value["tep_spr"].text());
        for (const auto& column : kIndicatorColumns) {
            // Columns without a formula are not copied from the stored row.
            if (column.formula.empty()) continue;
            row[column.value] = value[column.value].decimal();
            row[column.formula] = line[column.formula];
        }
        // Set after the loop, so last year's figures stand in these two fields whatever the loop
        // put there; an indicator without rows last year gets zeros.
        row["sum_fakt"] = facts == lastYear.end() ? db::Decimal() : facts->second.fact;
        row["fpyt_vaga"] = facts == lastYear.end() ? db::Decimal() : facts->second.share;
        rows.push_back(std::move(row));
    }
    sortByRowNumber(rows);
    return rows;
}

// Copies the evaluation set in its sorted order. The values array follows the order of
// kIndicatorColumns, so an index means the same column in both.
std::vector<IndicatorLine> IndicatorsReport::lines() const {
    std::vector<IndicatorLine> lines;
    for (const auto& row : evaluationSet()) {
        IndicatorLine line{.nstr = static_cast<int>(row["nstr"].integer()),
                           .kod = std::string(row["kod"].text()),
                           .cname = std::string(row["cname"].text()),
                           .brand = std::string(row["vid_marka_spr"].text()),
                           .isSum = row["is_sum"].logical(),
                           .pkey = std::string(row["pkey"].text())};
        for (std::size_t i = 0; i < kIndicatorColumns.size(); ++i)
            line.values[i] = row[kIndicatorColumns[i].value].decimal();
        lines.push_back(std::move(line));
    }
    return lines;
}

// The column list is static: it is worked out on the first call and reused by later ones.
SumSteps IndicatorsReport::sumSteps() const {
    static const std::vector<std::string_view> weighed = computedValues(kIndicatorColumns);
    return {.weightedRows = kIndicatorRows, .weighed = weighed};
}

int IndicatorsReport::addFromBook() { return branch::addFromBook(report_, book_, date_, "tep_spr", "pkey"); }

bool IndicatorsReport::setBrand(std::string_view pkey, std::string_view brand) {
    return writeText(pkey, "vid_marka_spr", brand);
}

// Applies to the listed amount columns, the balance included, and leaves the others as they are.
void IndicatorsReport::round(int decimals) {
    changeValues(kRounded, [decimals](const db::Decimal& v) { return v.rounded(decimals); });
}

void IndicatorsReport::divideBy1000() { changeValues(computedValues(kIndicatorColumns), perThousandth); }

void IndicatorsReport::setNull() {
    changeValues(kZeroed, [](const db::Decimal&) { return db::Decimal(); });
}

}  // namespace pelt::reports::branch
